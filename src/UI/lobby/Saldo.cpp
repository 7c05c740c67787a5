/*
 * Shows the user's balance beside a coin and an add button. registerSaldo ties the view to the
 * current player and fills the label; from then on each player update goes through alActualizar,
 * which compares the new balance with the label's text, may play a sound and rewrites it. The
 * label is thus the one record of the previous balance. The button just dispatches
 * EVENT_OBTENER_CREDITOS and leaves the rest to whoever listens.
 */
#include "UI/lobby/Saldo.h"

#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/formatAmount.h"
#include "platform/DeviceFacts.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"

#include <QPainter>
#include <cmath>

namespace E = platform::ViewEvents;

namespace {
// The gradient's centre is moved 3 up and left to look lit from there. In the 24 pixel box used
// here the sign is 14 pixels high, 14.4 cut.
void moneda(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(r.center() - QPointF(3, 3), r.width() * 0.7);
    g.setColorAt(0, PaletaUI::ambarClaro());
    g.setColorAt(1, PaletaUI::ambarOscuro());
    p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont f;
    f.setPixelSize(int(r.height() * 0.6));
    f.setBold(true);
    p.setFont(f);
    p.setPen(PaletaUI::textoOscuro());
    p.drawText(r, Qt::AlignCenter, QStringLiteral("$"));
}

// The add button: a plus on an amber disc, lit when hovered, sunk when pressed.
void dibujarMas(QPainter& p, const QRectF& r, VisualBoton visual)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Pressed, the disc is 2 smaller each way and its centre drops by 1: in a 28 box it is 24
    // wide, centred at (14, 15). The plus is measured from the disc, so it sinks along with it.
    const QRectF disco =
        visual == VisualBoton::Presionado ? r.adjusted(2, 3, -2, -1) : r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(PaletaUI::ambarOscuro(), 1.2));
    p.setBrush(visual == VisualBoton::Encima ? PaletaUI::ambarClaro() : PaletaUI::ambar());
    p.drawEllipse(disco);
    p.setPen(QPen(PaletaUI::textoOscuro(), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disco.center();
    const double d = disco.width() * 0.26;
    p.drawLine(QPointF(c.x() - d, c.y()), QPointF(c.x() + d, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - d), QPointF(c.x(), c.y() + d));
}

std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}
} // namespace

Saldo::Saldo(platform::View* parent) : platform::View(QStringLiteral("saldo"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("saldo/fondo"), [caja](QPainter& p) {
        DibujoUI::campo(p, caja.adjusted(0, 4, 0, -4), 14);
        moneda(p, QRectF(6, 8, 24, 24));
    });
    TextoUI::Formato f;
    f.tamanio = 17;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    // Ends at ANCHO - 40, leaving 6 before the button.
    etiqueta_ = TextoUI::crear(QStringLiteral("etiquetaSaldo"), this, QRectF(36, 0, ANCHO - 76, ALTO), f);
    agregar_ = new BotonSimple(QStringLiteral("botonAgregar"), QRectF(0, 0, 28, 28),
                               QStringLiteral("saldo/agregar"), &dibujarMas, this);
    agregar_->setPos(ANCHO - 34, 6);
    agregar_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        // In the web build a full screen is left first, then the shell goes to credits.
        if (!Opciones::isApp() && platform::Services::device().fullScreen())
            platform::Services::device().setFullScreen(false);
        dispatchEvent(platform::Event(QString::fromLatin1(EVENT_OBTENER_CREDITOS)));
    });
}

// Call again whenever the user changes: the old player is let go first, so its updates no longer
// reach this label. With no user the label stays as it is.
void Saldo::registerSaldo()
{
    if (jugador_)
        jugador_->removeListenersOf(this);
    jugador_ = Usuario::configurado() ? Usuario::jugador() : nullptr;
    if (!jugador_)
        return;
    jugador_->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                               [this](const platform::Event&) { alActualizar(); });
    // Written directly instead of through alActualizar, so the first balance makes no sound.
    const double saldo = Usuario::saldo();
    if (std::isfinite(saldo))
        etiqueta_->setText(QString::number(saldo, 'f', 0));
}

void Saldo::alActualizar()
{
    // NAN stands for "no user", letting one test cover that and a balance that is not finite.
    const double saldo = Usuario::configurado() ? Usuario::saldo() : NAN;
    if (!std::isfinite(saldo))
        return; // the label keeps what it showed
    // Must be read before setText overwrites it. From 500 to 800 the sound plays; an equal or
    // lower balance, or a label that is not a number, stays silent.
    const std::optional<double> antes = numero(etiqueta_->text());
    if (antes && *antes < saldo && Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(SONIDO_COBRO));
    etiqueta_->setText(formatAmount(saldo));
}
