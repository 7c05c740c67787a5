/*
 * Drives a clip from the scheduler's frame tick, turning the frame number into a fraction for the
 * subclass to draw. With 63 frames, frame 32 gives 31/62, or 0.5. The tick id doubles as the
 * playing flag, so a second start is ignored.
 */
#include "trickgame/AnimacionEventoCopas.h"

#include "platform/Services.h"

#include <algorithm>

AnimacionEventoCopas::AnimacionEventoCopas(const QString& name, int ultimoCuadro, platform::View* parent)
    : platform::View(name, parent), ultimo_(std::max(1, ultimoCuadro))
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

AnimacionEventoCopas::~AnimacionEventoCopas()
{
    platform::Services::scheduler().cancel(tick_);
}

void AnimacionEventoCopas::play()
{
    if (tick_ || terminada_)
        return;
    cuadro_ = 1;
    dibujarCuadro(0);
    tick_ = platform::Services::scheduler().onFrame([this] { avanzar(); }, this);
}

void AnimacionEventoCopas::irACuadro(int n)
{
    cuadro_ = std::clamp(n, 1, ultimo_);
    dibujarCuadro(ultimo_ > 1 ? double(cuadro_ - 1) / (ultimo_ - 1) : 1.0);
}

void AnimacionEventoCopas::avanzar()
{
    // Checked before advancing, so the last frame stays up until the following tick.
    if (cuadro_ >= ultimo_) {
        platform::Services::scheduler().cancel(tick_);
        tick_ = 0;
        terminada_ = true;
        removeFromParent();
        deleteLater();
        return;
    }
    ++cuadro_;
    dibujarCuadro(ultimo_ > 1 ? double(cuadro_ - 1) / (ultimo_ - 1) : 1.0);
}

double AnimacionEventoCopas::tramo(double t, double desde, double hasta)
{
    // The two bounds must differ, as their difference is the divisor.
    return std::clamp((t - desde) / (hasta - desde), 0.0, 1.0);
}
