/*
 * Keeps a toggle's chosen state apart from the frame on show: estado_ changes only through
 * seleccionar() and deseleccionar(), while hovering moves the frame alone. Each change of frame
 * leads to reescribir(), which picks the label colour that suits the face. Hover listeners are
 * added on first arrival on the stage, unless the code runs as the installed app or the owner
 * called sacarListeners() before.
 */
#include "UI/botones/BotonPresionable.h"

#include "UI/ConstantesControles.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Opciones.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;
using platform::Event;

namespace {
// The listeners are added and removed under this same key, so sacarListeners() can name just the
// hover ones.
constexpr auto CLAVE_HOVER = "hover";
constexpr double LADO_CERRAR = 16;
} // namespace

BotonPresionable::BotonPresionable(const QString& name, const QSizeF& tamanio, bool conEtiqueta,
                                   bool conBotonCerrar, platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(QPointF(0, 0), tamanio);
    const std::pair<const char*, VisualBoton> cuadros[] = {
        {NORMAL, VisualBoton::Normal}, {ROLL_OVER, VisualBoton::Encima}, {PRESSED, VisualBoton::Presionado}};
    for (const auto& [nombre, visual] : cuadros)
        ArteUI::estado(
            this, QString::fromLatin1(nombre), caja, QStringLiteral("presionable/%1").arg(int(visual)),
            [caja, visual = visual](QPainter& p) { DibujoUI::caraConmutable(p, caja, visual, false); });
    // Room kept for the close button: 16 + 6 = 22. A label in the default 110 width is then 76
    // wide instead of 98.
    const double derecha = conBotonCerrar ? LADO_CERRAR + 6 : 0;
    if (conEtiqueta) {
        TextoUI::Formato f;
        f.tamanio = TextoUI::TAMANIO_CONTROL;
        f.negrita = true;
        f.alineacion = Qt::AlignHCenter;
        f.sombra = true;
        etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, caja.adjusted(6, 0, -6 - derecha, 0), f);
    }
    if (conBotonCerrar) {
        // Centred vertically and 5 from the right edge: in a 110 x 30 button it starts at (89, 7)
        // and ends at x = 105.
        const QRectF r(caja.right() - LADO_CERRAR - 5, caja.center().y() - LADO_CERRAR / 2, LADO_CERRAR,
                       LADO_CERRAR);
        botonCerrar_ =
            BotonSimple::conIcono(QStringLiteral("botonCerrar"), r, Icono::Cerrar, FormaBoton::Circulo, this);
    }
    // The parts do not take the mouse on their own; the close button, when there is one, does.
    setHandCursor(true);
    // Hover changes reach the label through this event, as the hover listeners themselves only
    // switch the frame.
    addEventListener(E::STATE_CHANGED, this, [this](const Event&) { reescribir(); });
    addEventListener(E::ADDED_TO_STAGE, this, [this](const Event&) { alPonerseEnPantalla(); });
}

void BotonPresionable::seleccionar()
{
    // Set before the frame changes, so that a listener to the state change already sees
    // isSeleccionado() as true.
    estado_ = QString::fromLatin1(PRESSED);
    gotoState(estado_);
    // The direct call rewrites the label without depending on gotoState() raising an event, as
    // when the frame is already "pressed".
    reescribir();
}

void BotonPresionable::deseleccionar()
{
    estado_ = QString::fromLatin1(NORMAL);
    gotoState(estado_);
    reescribir();
}

void BotonPresionable::etiquetar(const QString& texto)
{
    textoEtiqueta_ = texto;
    reescribir();
}

void BotonPresionable::reescribir()
{
    if (!etiqueta_)
        return;
    // The pressed face is amber: dark text on it, light text elsewhere.
    etiqueta_->setTextColor(currentState() == QLatin1String(PRESSED) ? PaletaUI::textoOscuro()
                                                                     : PaletaUI::textoClaro());
    etiqueta_->setHtmlText(textoEtiqueta_);
}

void BotonPresionable::activar(bool on)
{
    // Selection and frame are left alone: a chosen button that is switched off stays chosen.
    setMouseEnabled(on);
    setHandCursor(on);
    setAlpha(on ? ConstantesControles::ALPHA_HABILITADO : ConstantesControles::ALPHA_DESHABILITADO);
}

void BotonPresionable::sacarListeners()
{
    // The flag covers a call made before the button reaches the stage, when there is nothing to
    // remove yet; the removals cover a later call.
    sinListeners_ = true;
    removeEventListener(E::ROLL_OVER, this, CLAVE_HOVER);
    removeEventListener(E::ROLL_OUT, this, CLAVE_HOVER);
}

void BotonPresionable::alPonerseEnPantalla()
{
    if (mostrado_)
        return;
    mostrado_ = true;
    // The installed app has no hover frames.
    if (Opciones::isApp() || sinListeners_)
        return;
    auto hover = [this](const char* cuadro) {
        return [this, cuadro](const Event&) {
            // Checked when the event comes, so one pair of listeners serves through any number of
            // selections.
            if (!isSeleccionado())
                gotoState(QString::fromLatin1(cuadro));
        };
    };
    addEventListener(E::ROLL_OVER, this, hover(ROLL_OVER), platform::Hold::Weak, CLAVE_HOVER);
    addEventListener(E::ROLL_OUT, this, hover(NORMAL), platform::Hold::Weak, CLAVE_HOVER);
}
