/*
 * Assembles a dial, a clock and two labels into one indicator, then hands start and stop to the
 * clock. The clock writes the count itself, finding the labels by name in its parent.
 */
#include "UI/mesa/TurnoJugador.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/TimerTurno.h"
#include "platform/TextField.h"

#include <QPainter>

TurnoJugador::TurnoJugador(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF caja(0, 0, TimerTurno::LADO, TimerTurno::LADO);
    // The dial under the ring, which the clock's colour does not tint.
    ArteUI::pintar(this, caja, QStringLiteral("cuenta/esfera"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0B, 0x10, 0x16, 200));
        p.drawEllipse(caja.adjusted(2, 2, -2, -2));
    });
    timer_ = new TimerTurno(QStringLiteral("timer"), this);
    TextoUI::Formato f;
    f.tamanio = 22;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    // Both labels must be direct children of this view under these exact names, or TimerTurno
    // would skip them without a word.
    etiqueta2_ = TextoUI::crear(QStringLiteral("contadorEtiqueta2"), this, caja.translated(0, 18), f);
    etiqueta_ = TextoUI::crear(QStringLiteral("contadorEtiqueta"), this, caja, f);
    setMouseEnabled(false);
}

void TurnoJugador::startGlower(int segundos)
{
    timer_->setearTimer(segundos);
}

void TurnoJugador::stopGlower()
{
    // The ring, colour and count stay as they were; only the timers and the sound end.
    timer_->detenerReloj();
}
