/*
 * Builds a two-question window and turns its tick boxes and buttons into a single answer. The
 * constructor only places the parts; cargarDatos then fills in the texts and connects the buttons,
 * so it must run before the window can answer. Accept and cancel both end in anunciar, which sets
 * respondida_ to block a second answer and dispatches the event. Because a listener may remove the
 * window during that dispatch, no member is used after it.
 */
#include "truco/UI/VentanaPerrosEchados.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/CheckboxCustom.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "core/ChatManager.h"
#include "platform/TextField.h"
#include "truco/TrucoRespuestaEvent.h"

#include <QPainter>

namespace E = platform::ViewEvents;
using platform::Event;
using platform::TextField;
using platform::View;

namespace {

// The phrases the table reads in the chat: fixed Spanish in every language.
const QString FRASE_CANCELAR = QStringLiteral("En Ley se pasa y se pasa");

// Makes a white, wrapping text field whose parent is the given view. The mouse is turned off so
// that the field doesn't take presses meant for the window.
TextField* texto(const char* nombre, View* padre, const QRectF& caja, int tamanio, Qt::Alignment a)
{
    auto* t = new TextField(QString::fromLatin1(nombre), padre);
    t->setFontSize(tamanio);
    t->setTextColor(Qt::white);
    t->setAlign(a);
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setSize(caja.width(), caja.height());
    t->setPos(caja.topLeft());
    t->setMouseEnabled(false);
    return t;
}

} // namespace

VentanaPerrosEchados::VentanaPerrosEchados(View* parent) : View(QStringLiteral("ventanaPerros"), parent)
{
    fondo_ = new View(QStringLiteral("fondo"), this);
    fondo_->setPainter(QRectF(-6, -6, ANCHO + 14, ALTO + 14), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // A soft shadow, then the panel in the table's dark tone with an amber rim.
        for (int i = 6; i > 0; --i) {
            // Six translucent layers, the widest drawn first: they overlap most near the panel, so
            // the shadow fades outwards.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 14));
            p.drawRoundedRect(QRectF(4 - i, 6 - i, ANCHO + 2 * i, ALTO + 2 * i), 14 + i, 14 + i);
        }
        DibujoUI::panelOscuro(p, QRectF(0, 0, ANCHO, ALTO));
        p.setPen(QPen(PaletaUI::ambar(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, 1, ANCHO - 2, ALTO - 2), 13, 13);
    });
    // The window stops the pointer from reaching the table under it.
    fondo_->setHitArea(QRectF(0, 0, ANCHO, ALTO));

    titulo_ = texto("titulo", this, QRectF(12, 12, ANCHO - 24, 24), 16, Qt::AlignHCenter);
    titulo_->setTextColor(PaletaUI::ambarClaro());
    // Both questions are 220 wide and end at x 240, which leaves a gap before the tick boxes at x
    // 252.
    texto1_ = texto("texto1", this, QRectF(20, 50, ANCHO - 80, 38), 13, Qt::AlignLeft);
    texto2_ = texto("texto2", this, QRectF(20, 96, ANCHO - 80, 38), 13, Qt::AlignLeft);
    checkbox1_ = new CheckboxCustom(QStringLiteral("checkbox1"), 0, this);
    checkbox1_->setPos(ANCHO - 48, 58);
    checkbox2_ = new CheckboxCustom(QStringLiteral("checkbox2"), 0, this);
    checkbox2_->setPos(ANCHO - 48, 104);
    botonAceptar_ =
        new BotonComun(QStringLiteral("botonAceptar"), {120, 34}, EstiloBoton::Principal, true, this);
    // The buttons run from x 22 to 142 and from 158 to 278, which centres the pair with a gap of
    // 16 and equal margins of 22.
    botonAceptar_->setPos(ANCHO / 2 - 128, ALTO - 48);
    botonCancelar_ =
        new BotonComun(QStringLiteral("botonCancelar"), {120, 34}, EstiloBoton::Secundario, true, this);
    botonCancelar_->setPos(ANCHO / 2 + 8, ALTO - 48);
}

VentanaPerrosEchados::~VentanaPerrosEchados() = default;

void VentanaPerrosEchados::cargarDatos(const QString& opcion)
{
    opcion_ = opcion;
    // The title is set as markup for the bold tag, so the translated text is escaped to keep its
    // own special characters literal.
    titulo_->setHtmlText(
        QStringLiteral("<b>%1</b>")
            .arg(TextField::escapeMarkup(Idioma::getAccion(QStringLiteral("echaronPerros")))));
    if (opcion == QLatin1String("CF"))
        texto1_->setText(Idioma::getAccion(QStringLiteral("deseaContraflorResto")));
    else if (opcion == QLatin1String("FE"))
        texto1_->setText(Idioma::getAccion(QStringLiteral("deseaFaltaEnvido")));
    texto2_->setText(Idioma::getAccion(QStringLiteral("deseaTruco")));
    botonAceptar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("Aceptar")));
    botonCancelar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("cancelar")));
    botonAceptar_->addEventListener(E::MOUSE_DOWN, this, [this](const Event&) { aceptar(); });
    botonCancelar_->addEventListener(E::MOUSE_DOWN, this, [this](const Event&) { cancelar(); });
}

// Joins the option's half of the phrase to the truco's half. "CF" with the option taken and the
// truco refused gives "En Ley se quiere y se pasa." An option other than "CF" or "FE" has no first
// half, so only the truco's ending comes back.
QString VentanaPerrosEchados::fraseAceptar(const QString& opcion, bool opcionAceptada, bool trucoAceptado)
{
    QString frase;
    if (opcion == QLatin1String("CF"))
        frase = opcionAceptada ? QStringLiteral("En Ley se quiere") : QStringLiteral("En Ley se pasa");
    else if (opcion == QLatin1String("FE"))
        frase = opcionAceptada ? QStringLiteral("A Punto se quiere") : QStringLiteral("A Punto se pasa");
    return frase + (trucoAceptado ? QStringLiteral(" y se quiere.") : QStringLiteral(" y se pasa."));
}

// The option's answer comes first and the truco's second: true and false give "Q|NQ".
QString VentanaPerrosEchados::respuestaAceptar(bool opcionAceptada, bool trucoAceptado)
{
    return QStringLiteral("%1|%2").arg(opcionAceptada ? "Q" : "NQ", trucoAceptado ? "Q" : "NQ");
}

void VentanaPerrosEchados::aceptar()
{
    if (respondida_)
        return;
    const bool opcion = checkbox1_->checked();
    const bool truco = checkbox2_->checked();
    // The chat line goes out before the announcement, while opcion_ is still sure to exist.
    ChatManager::sendChatMsg(nullptr, fraseAceptar(opcion_, opcion, truco), ChatManager::CHANNEL_MESA);
    anunciar(respuestaAceptar(opcion, truco));
}

void VentanaPerrosEchados::cancelar()
{
    if (respondida_)
        return;
    // Cancelling refuses both questions whatever the boxes show.
    anunciar(QStringLiteral("NQ|NQ"));
    // The listener may have taken the window down by now: only the chat hub is used.
    ChatManager::sendChatMsg(nullptr, FRASE_CANCELAR, ChatManager::CHANNEL_MESA);
}

void VentanaPerrosEchados::anunciar(const QString& respuesta)
{
    // One answer per window: a second press before the area removes it sends nothing more.
    respondida_ = true;
    botonAceptar_->activar(false);
    botonCancelar_->activar(false);
    // This must stay the last statement: the flag and the buttons belong to the window, which the
    // listener may remove during the call.
    dispatchEvent(TrucoRespuestaEvent(QString::fromLatin1(TrucoRespuestaEvent::RESPUESTA_PERROS), respuesta));
}
