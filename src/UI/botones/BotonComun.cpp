/*
 * Builds a button from an optional shadow, a face with three drawn states and a label, then lets
 * pointer events switch the face and the shadow. The face listeners are set in the constructor,
 * the shadow ones on first arrival on the stage. Two switches share aplicar(): setEnabled()
 * records the state that the shadow obeys, while activar() changes only input and look.
 */
#include "UI/botones/BotonComun.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;
using platform::Event;

BotonComun::BotonComun(const QString& name, const QSizeF& tamanio, EstiloBoton estilo, bool conSombra,
                       platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(QPointF(0, 0), tamanio);
    if (conSombra) {
        sombra_ = new platform::View(QStringLiteral("sombra"), this);
        // The halo reaches 8 beyond the button on each side: for the default 130 x 38 it covers
        // 146 x 54, starting at (-8, -8).
        const QRectF halo = caja.adjusted(-8, -8, 8, 8);
        ArteUI::pintar(sombra_, halo, QStringLiteral("comun/sombra"),
                       [caja](QPainter& p) { DibujoUI::halo(p, caja, QColor(0xFF, 0xE8, 0x8A), 8); });
        sombra_->setVisible(false);
    }
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    const std::pair<const char*, VisualBoton> caras[] = {{"normal", VisualBoton::Normal},
                                                         {"encima", VisualBoton::Encima},
                                                         {"presionado", VisualBoton::Presionado}};
    for (const auto& [nombre, visual] : caras)
        ArteUI::estado(
            fondo_, QString::fromLatin1(nombre), caja,
            QStringLiteral("comun/%1/%2").arg(int(estilo)).arg(int(visual)),
            [caja, estilo, visual = visual](QPainter& p) { DibujoUI::cara(p, caja, estilo, visual); });
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_BOTON;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    // The principal style takes dark text without a shadow; the other styles take light text with
    // one.
    f.color = estilo == EstiloBoton::Principal ? PaletaUI::textoOscuro() : PaletaUI::textoClaro();
    f.sombra = estilo != EstiloBoton::Principal;
    // The insets leave 118 x 35 of a 130 x 38 button for the text.
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, caja.adjusted(6, 0, -6, -3), f);
    etiqueta_->setMouseEnabled(false);
    setHandCursor(true);

    // The face follows the pointer; it only gets it while the button takes the mouse.
    addEventListener(E::ROLL_OVER, this,
                     [this](const Event&) { fondo_->gotoState(QStringLiteral("encima")); });
    addEventListener(E::ROLL_OUT, this,
                     [this](const Event&) { fondo_->gotoState(QStringLiteral("normal")); });
    addEventListener(E::MOUSE_DOWN, this,
                     [this](const Event&) { fondo_->gotoState(QStringLiteral("presionado")); });
    // A release over the button leaves the pointer on it, so the face returns to the hover look
    // and not to normal.
    addEventListener(E::MOUSE_UP, this,
                     [this](const Event&) { fondo_->gotoState(QStringLiteral("encima")); });
    addEventListener(E::ADDED_TO_STAGE, this, [this](const Event&) { alPonerseEnPantalla(); });
}

void BotonComun::etiquetar(const QString& texto)
{
    etiqueta_->setHtmlText(texto);
}

void BotonComun::setEnabled(bool on)
{
    estado_ = on;
    aplicar(on);
    // The shadow has to be hidden here: once estado_ is false, the roll-out listener no longer
    // touches it.
    if (!on && sombra_)
        sombra_->setVisible(false);
}

void BotonComun::activar(bool on)
{
    aplicar(on);
    // With the mouse switched off the face can't count on a roll-out to reset it, so it is put
    // back to normal here.
    if (!on)
        fondo_->gotoState(QStringLiteral("normal"));
}

void BotonComun::aplicar(bool on)
{
    setMouseEnabled(on);
    setHandCursor(on);
    setAlpha(on ? ConstantesControles::ALPHA_HABILITADO : ConstantesControles::ALPHA_DESHABILITADO);
}

void BotonComun::alPonerseEnPantalla()
{
    // The view can be put on the stage more than once; the flag keeps the shadow listeners from
    // being added again.
    if (mostrado_)
        return;
    mostrado_ = true;
    if (sombra_)
        sombra_->setVisible(false);
    setMouseChildren(false);
    // Tests the recorded state and not the mouse switch, so activar(false) does not stop a
    // roll-out from hiding the shadow.
    auto sombraSegun = [this](bool visible) {
        if (sombra_ && estado_)
            sombra_->setVisible(visible);
    };
    addEventListener(
        E::ROLL_OVER, this, [sombraSegun](const Event&) { sombraSegun(true); }, platform::Hold::Weak,
        "sombra");
    addEventListener(
        E::ROLL_OUT, this, [sombraSegun](const Event&) { sombraSegun(false); }, platform::Hold::Weak,
        "sombra");
}
