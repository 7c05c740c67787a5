/*
 * Runs a plain once-a-second countdown into a label. The timer id doubles as the running flag:
 * zero means stopped, and only then does setearTimer start a new timer.
 */
#include "UI/mesa/TimerTurnoPropio.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/DibujoMesa.h"
#include "UI/mesa/LimitesMesa.h"
#include "config/Configuracion.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"

namespace L = LimitesMesa;

TimerTurnoPropio::TimerTurnoPropio(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    DibujoMesa::pintarPlaca(this, caja, QStringLiteral("timerPropio/fondo"), 10);
    TextoUI::Formato f;
    f.tamanio = 24;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    f.alineacion = Qt::AlignHCenter;
    etiqueta_ = TextoUI::crear(QStringLiteral("contadorEtiqueta"), this, caja, f);
    setMouseEnabled(false);
}

void TimerTurnoPropio::setearTimer(int segundos)
{
    contador_ = std::clamp(segundos, -L::MAX_SEGUNDOS_RELOJ, L::MAX_SEGUNDOS_RELOJ);
    etiqueta_->setText(QString::number(contador_));
    // A timer already running is kept, so after a restart the first tick may come in less than a
    // full period.
    if (!intervaloContador_)
        intervaloContador_ = platform::Services::scheduler().every(
            L::PERIODO_CUENTA_MS, [this] { cuentaAtras(); }, this);
}

void TimerTurnoPropio::detener()
{
    if (intervaloContador_)
        platform::Services::scheduler().cancel(intervaloContador_);
    intervaloContador_ = 0;
    if (canal_)
        canal_->stop();
    // Dropping the channel leaves a second call with nothing to stop.
    canal_.reset();
}

void TimerTurnoPropio::cuentaAtras()
{
    --contador_;
    if (contador_ < L::SEGUNDOS_TIC && Configuracion::SONIDO_ON())
        canal_ = platform::Services::sound().play(QString::fromLatin1(SONIDO_TIC));
    // Started at 2, the label shows 2, 1, 0 and the timer ends with the 0. The last tick sound is
    // left to play out unless detener cuts it.
    if (contador_ < 1) {
        platform::Services::scheduler().cancel(intervaloContador_);
        intervaloContador_ = 0;
    }
    etiqueta_->setText(QString::number(contador_));
}
