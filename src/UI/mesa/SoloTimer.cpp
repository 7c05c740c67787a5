/*
 * Passes a hand's waiting time to the one countdown this table holds, and leaves the rest of the
 * result aside.
 */
#include "UI/mesa/SoloTimer.h"

#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/CountdownSiguienteMano.h"

#include <algorithm>

SoloTimer::SoloTimer(platform::View* parent) : TablaPuntaje(parent)
{
    avisoTimerMano_ = new CountdownSiguienteMano(this);
    avisoTimerMano_->setName(QStringLiteral("avisoTimerMano"));
    avisoTimerMano_->setPos(ConstantesPaneles::SOLO_TIMER_X, ConstantesPaneles::SOLO_TIMER_Y);
    avisoTimerMano_->setTimer(0);
}

void SoloTimer::cargarDatos(int ms, int, const QVariantList&)
{
    // Held to range first, then cut to whole seconds: 4999 ms gives 4.
    avisoTimerMano_->setTimer(std::clamp(ms, 0, ConstantesPaneles::MAX_MS) / 1000);
}

void SoloTimer::ocultar()
{
    setVisible(true);
}
