/*
 * Shows a large notice in one of two forms: a pause with a countdown while a player tries to
 * reconnect, or a chat suspension with an icon and a close button. The constructor creates the
 * parts of both and hides those that differ; setearTipoVentana then writes the three texts and
 * reveals the parts for its type. The pause closes itself by a delayed call, the suspension by its
 * button, and both end in cerrarVentana, which stops the clock and defers the deletion.
 */
#include "UI/ventanas/VentanaGrande.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "UI/ventanas/Aparicion.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
void dibujarFondo(QPainter& p, const QRectF& r)
{
    DibujoUI::panelOscuro(p, r, 18);
    // An amber band along the top edge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip cuts the band to the panel's rounded corners; a plain rectangle would stick out at
    // both ends.
    p.setClipPath(DibujoUI::redondeado(r, 18));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0xF2, 0xA2, 0x26, 0));
    g.setColorAt(0.5, PaletaUI::ambarClaro());
    g.setColorAt(1, QColor(0xF2, 0xA2, 0x26, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 4), g);
    p.restore();
}
} // namespace

QRectF VentanaGrande::panel()
{
    return QRectF(100, 50, 520, 300);
}

VentanaGrande::VentanaGrande(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF p = panel();
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    ArteUI::pintar(fondo_, p, QStringLiteral("aviso/fondo"),
                   [p](QPainter& pintor) { dibujarFondo(pintor, p); });
    TextoUI::Formato f;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    f.tamanio = TextoUI::TAMANIO_TITULO;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this,
                             QRectF(p.left() + 30, p.top() + 26, p.width() - 60, 34), f);
    // The format is carried on from the title, so the subtitle stays bold and shadowed; only the
    // footer below turns bold off.
    f.tamanio = 16;
    f.color = PaletaUI::textoClaro();
    f.multilinea = true;
    subtitulo_ = TextoUI::crear(QStringLiteral("subtitulo"), this,
                                QRectF(p.left() + 40, p.top() + 78, p.width() - 80, 50), f);
    f.tamanio = TextoUI::TAMANIO_DESCRIPCION;
    f.negrita = false;
    f.color = PaletaUI::textoTenue();
    pie_ = TextoUI::crear(QStringLiteral("pie"), this,
                          QRectF(p.left() + 40, p.bottom() - 70, p.width() - 80, 48), f);

    countdown_ = new TurnoJugador(QStringLiteral("countdown"), this);
    // Centred by half the clock's side. It takes nearly the same place as the icon further down,
    // so the two must not be shown together; both start hidden and each type reveals one.
    countdown_->setPos(p.center().x() - TimerTurno::LADO / 2, p.top() + 138);
    countdown_->contadorEtiqueta2()->setVisible(false);
    countdown_->setVisible(false);
    icono_ = new platform::View(QStringLiteral("iconoChatSuspendido"), this);
    const QRectF rIcono(p.center().x() - 32, p.top() + 136, 64, 64);
    ArteUI::pintar(icono_, rIcono, QStringLiteral("aviso/chatSuspendido"), [rIcono](QPainter& pintor) {
        DibujoUI::icono(pintor, rIcono, Icono::ChatSuspendido, PaletaUI::textoClaro());
    });
    icono_->setVisible(false);
    botonCerrar_ =
        BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(p.right() - 42, p.top() + 14, 28, 28),
                              Icono::Cerrar, FormaBoton::Circulo, this);
    botonCerrar_->setVisible(false);
    Aparicion::preparar(this);
}

// The meaning of n depends on the type: seconds left for the disconnection, days left for the
// suspension. Any other type is stored but shows and writes nothing.
void VentanaGrande::setearTipoVentana(int tipo, const QString& nick, int n)
{
    tipoVentana_ = tipo;
    if (tipo == DESCONEXION_JUGADOR_MESA) {
        titulo_->setText(Idioma::getEtiqueta("juegoEnPausa"));
        // The nickname is another player's text: plain.
        subtitulo_->setText(nick + QLatin1Char(' ') + Idioma::getEtiqueta("estaTratandoReconectarse"));
        pie_->setText(Idioma::getEtiqueta("siSeAgotaElTiempo"));
        // One limited value feeds both the clock and the closing delay, so they cover the same
        // time. A negative n becomes 0.
        const int segundos = std::clamp(n, 0, LimitesMesa::MAX_SEGUNDOS_RELOJ);
        countdown_->timer()->setearTimer(segundos);
        // The closing does not wait for the clock to report its end; it is a call of its own,
        // after 30000 ms for 30 seconds.
        platform::Services::scheduler().callLater(
            segundos * 1000, [this] { cerrarVentana(); }, this);
        countdown_->setVisible(true);
    } else if (tipo == AVISO_CHAT_SUSPENDIDO) {
        titulo_->setText(Idioma::getEtiqueta("chatSuspendido"));
        subtitulo_->setText(Idioma::getEtiqueta("noPuedesEscribirChat"));
        pie_->setText(Idioma::getEtiqueta("suspensionAunTiene") + QString::number(n) + QLatin1Char(' ') +
                      Idioma::getEtiqueta("diasRestantes"));
        icono_->setVisible(true);
        botonCerrar_->setVisible(true);
        botonCerrar_->addOnceListener(platform::ViewEvents::MOUSE_DOWN, this,
                                      [this](const platform::Event&) { cerrarVentana(); });
    }
}

void VentanaGrande::cerrarVentana()
{
    // Stopped before the check, so the clock also falls silent when the opener has already taken
    // the window off its view.
    countdown_->timer()->detenerReloj();
    if (cerrada_ || (!parentView() && !scene()))
        return;
    cerrada_ = true;
    removeFromParent();
    // Deferred because the close button, a child of this window, may be the one whose handler is
    // running.
    deleteLater();
}
