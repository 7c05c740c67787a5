/*
 * Builds a message window once with all the fields and buttons it may need, then lets a row of a
 * constant table decide which of them show and what they say. Choosing a type takes two passes:
 * aplicarTipo sets buttons and handlers straight away, while etiquetar, registered with the
 * language service, fills in the texts and may run again later. Layout follows by signals: a
 * button shown or hidden realigns the pair, a changed text restacks the two fields, and a new
 * background state recolours them. Once cerrada_ is set, neither pass touches the window again.
 */
#include "UI/ventanas/Ventana.h"

#include "UI/ConstantesControles.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/ventanas/Aparicion.h"
#include "UI/ventanas/ColorMesa.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "platform/DisplayConstants.h"
#include "platform/TextField.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace E = platform::ViewEvents;
using platform::Event;
using Seccion = TextosIdioma::Seccion;

namespace {

// What a type does with one text field.
enum class Campo { SinCambio, Vaciado, Texto };

// The defaults describe a field the type leaves alone; seccion, id and markup count only when
// campo is Texto.
struct TextoFila {
    Campo campo = Campo::SinCambio;
    Seccion seccion = Seccion::Etiquetas;
    const char* id = nullptr;
    bool markup = false;
};

// One window type. The four flags follow the order of the buttons in aplicarTipo, and
// etiquetaGrande must name a text wherever grande is true, since etiquetar looks it up there; the
// other rows leave it null.
struct Fila {
    bool aceptar, cancelar, grande, salir;
    TextoFila mensaje;
    TextoFila descripcion;
    const char* etiquetaGrande;
    bool colorMesa;
};

constexpr TextoFila SIN_CAMBIO{};
constexpr TextoFila VACIADO{Campo::Vaciado};
constexpr TextoFila L(const char* id, bool markup = false)
{
    return {Campo::Texto, Seccion::Etiquetas, id, markup};
}
// Error texts are written as plain text, with no markup option as L has.
constexpr TextoFila ERR(const char* id)
{
    return {Campo::Texto, Seccion::Errores, id, false};
}

// The rows of the window types, by number. Buttons: Accept, Cancel, wide, close.
// idioma: etiquetas deseaAbandonar seraPenalizadoDobleApuesta mensajeSuficientesJugadores obtenerCreditos
// idioma: etiquetas deseaReengancharse reconectar claveIncorrecta rewardads version_nueva version download
// idioma: errores duenoCierraMesa errorConexion conexionCerradaServidor creditosInsuficientes
// idioma: errores nivelInsuficiente mesaRepetida
constexpr Fila FILAS[Ventana::CANTIDAD_TIPOS] = {
    /* 0 */ {false, false, false, true, ERR("duenoCierraMesa"), SIN_CAMBIO, nullptr, false},
    /* 1 */
    {true, true, false, false, L("deseaAbandonar", true), L("seraPenalizadoDobleApuesta"), nullptr, true},
    /* 2 */ {true, true, false, true, L("deseaAbandonar"), SIN_CAMBIO, nullptr, false},
    /* 3 */ {true, true, false, true, L("mensajeSuficientesJugadores"), SIN_CAMBIO, nullptr, false},
    /* 4 */ {true, false, false, false, ERR("errorConexion"), SIN_CAMBIO, nullptr, false},
    /* 5 */ {true, false, false, false, ERR("errorConexion"), SIN_CAMBIO, nullptr, false},
    /* 6 */ {true, false, false, false, ERR("conexionCerradaServidor"), SIN_CAMBIO, nullptr, false},
    /* 7 */ {false, false, true, false, ERR("creditosInsuficientes"), SIN_CAMBIO, "obtenerCreditos", false},
    /* 8 */ {true, true, false, false, L("deseaReengancharse"), SIN_CAMBIO, nullptr, false},
    /* 9 */ {false, false, true, false, ERR("conexionCerradaServidor"), SIN_CAMBIO, "reconectar", false},
    /* 10 */ {true, false, false, false, SIN_CAMBIO, SIN_CAMBIO, nullptr, false},
    /* 11 */ {true, false, false, false, VACIADO, ERR("nivelInsuficiente"), nullptr, false},
    /* 12 */ {true, false, false, false, VACIADO, ERR("mesaRepetida"), nullptr, false},
    /* 13 */ {true, false, false, false, SIN_CAMBIO, L("claveIncorrecta"), nullptr, false},
    /* 14 */ {true, true, false, false, SIN_CAMBIO, L("rewardads"), nullptr, false},
    /* 15 */ {false, false, true, false, L("version_nueva"), L("version"), "download", false},
    /* 16 */ {true, true, false, false, L("deseaAbandonar", true), VACIADO, nullptr, true},
    /* 17 */ {true, false, false, false, L("version_nueva", true), VACIADO, nullptr, false},
};

// Puts one table entry into a field. SinCambio returns before touching it, so what the opener
// wrote survives each new labelling, while Vaciado wipes it every time.
void escribir(platform::TextField* campo, const TextoFila& t)
{
    switch (t.campo) {
    case Campo::SinCambio:
        return;
    case Campo::Vaciado:
        campo->setText({});
        return;
    case Campo::Texto: {
        const QString texto = Idioma::buscar(t.seccion, QString::fromLatin1(t.id));
        if (t.markup)
            campo->setHtmlText(texto);
        else
            campo->setText(texto);
        return;
    }
    }
}

// A medallion with a spade on the panel's upper edge: the client's mark on every window.
constexpr double RADIO_EMBLEMA = 21;
void emblema(QPainter& p, const QPointF& centro)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(centro.x() - RADIO_EMBLEMA, centro.y() - RADIO_EMBLEMA, 2 * RADIO_EMBLEMA,
                   2 * RADIO_EMBLEMA);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same circle two units lower, painted first so that the medallion covers
    // all but its lower rim.
    p.drawEllipse(r.translated(0, 2));
    // The light centre sits up and to the left of the middle, which makes the disc look lit from
    // that side.
    QRadialGradient g(r.center() - QPointF(6, 8), RADIO_EMBLEMA * 1.7);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0xC2));
    g.setColorAt(0.45, PaletaUI::ambarClaro());
    g.setColorAt(1, PaletaUI::ambar());
    p.setBrush(g);
    p.setPen(QPen(PaletaUI::ambarOscuro(), 1.5));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(PaletaUI::textoOscuro());
    p.drawText(r.translated(0, 1), Qt::AlignCenter, QString(QChar(0x2660)));
    p.restore();
}

// Keys under which the lambda listeners are added. A lambda cannot be named again later, so
// cerrarVentana uses the key to remove the click handler.
constexpr auto CLAVE_CERRAR = "cerrarVentana";
constexpr auto CLAVE_UPGRADE = "upgrade";
constexpr double SEPARACION_BOTONES = 20;
constexpr double ALCANCE_VELO = 1000;

} // namespace

// Spans x 150 to 570 and y 80 to 320, with its centre at (360, 200). The texts, buttons, rule and
// backdrop are all placed from it.
QRectF Ventana::panel()
{
    return QRectF(150, 80, 420, 240);
}

Ventana::Ventana(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    const QRectF p = panel();
    fondoNegro_ = new platform::View(QStringLiteral("fondoNegro"), this);
    // Twice the stage's size around the panel, so it dims everything also while the window grows
    // from half size.
    const QRectF velo(p.center().x() - ALCANCE_VELO, p.center().y() - ALCANCE_VELO, 2 * ALCANCE_VELO,
                      2 * ALCANCE_VELO);
    fondoNegro_->setPainter(velo,
                            [velo](QPainter& pintor) { pintor.fillRect(velo, PaletaUI::fondoNegro()); });
    construirFondo();

    // The same format object serves both fields; size and weight are changed between the two
    // calls, while wrapping and centring carry over.
    TextoUI::Formato f;
    f.multilinea = true;
    f.alineacion = Qt::AlignHCenter;
    f.tamanio = TextoUI::TAMANIO_MENSAJE;
    f.negrita = true;
    mensaje_ = TextoUI::crear(QStringLiteral("mensaje"), this, zonaTextos(), f);
    f.tamanio = TextoUI::TAMANIO_DESCRIPCION;
    f.negrita = false;
    descripcion_ = TextoUI::crear(QStringLiteral("descripcion"), this, zonaTextos(), f);

    const double yBotones = p.bottom() - 22 - BotonComun::ALTO;
    botonAceptar_ = new BotonComun(QStringLiteral("botonAceptar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                   EstiloBoton::Principal, true, this);
    botonCancelar_ = new BotonComun(QStringLiteral("botonCancelar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonGrande_ = new BotonComun(QStringLiteral("botonGrande"), {240, BotonComun::ALTO + 2},
                                  EstiloBoton::Principal, true, this);
    botonAceptar_->setY(yBotones);
    botonCancelar_->setY(yBotones);
    // Half of its 240 width to the left centres the wide button. It is 2 taller than the others,
    // so starting 1 higher puts it on the same middle line.
    botonGrande_->setPos(p.center().x() - 120, yBotones - 1);
    // Enter closes some windows while their Accept button has the focus.
    botonAceptar_->setFocusable(true);
    botonSalir_ =
        BotonSimple::conIcono(QStringLiteral("botonSalir"), QRectF(p.right() - 38, p.top() + 12, 26, 26),
                              Icono::Cerrar, FormaBoton::Circulo, this);
    // Any code that shows or hides one of the two buttons gets them realigned without calling
    // anything else.
    for (BotonComun* b : {botonAceptar_, botonCancelar_})
        connect(b, &QGraphicsObject::visibleChanged, this, &Ventana::ordenarBotones);
    // The signals report changes only, so the starting positions have to be set once by hand.
    ordenarBotones();
    // The text colours depend on the background's state, so they are tied to its change event and
    // not to the places that switch it. The call below covers the state the background already
    // has.
    fondo_->addEventListener(E::STATE_CHANGED, this, [this](const Event&) { colorearTextos(); });
    colorearTextos();
    ordenarTextos();
    // The block is centred on what the fields hold, so whoever writes them (a type, an opener,
    // before or after the window is shown) gets the two texts stacked, never one over the other.
    for (platform::TextField* t : {mensaje_, descripcion_})
        connect(t, &platform::TextField::contentChanged, this, &Ventana::ordenarTextos);
    Aparicion::preparar(this);
}

// The area left for text under the medallion and above the buttons: x 180 to 540, y 109 to 234.
// The rule drawn by construirFondo lies at y 246, so the texts end 12 above it.
QRectF Ventana::zonaTextos()
{
    const QRectF p = panel();
    return QRectF(p.left() + 30, p.top() + RADIO_EMBLEMA + 8, p.width() - 60,
                  p.height() - RADIO_EMBLEMA - 94);
}

void Ventana::ordenarTextos()
{
    // The main text and the description, as one block centred in the space above the buttons.
    constexpr double ENTRE = 8;
    const QRectF zona = zonaTextos();
    // An empty field counts as no height at all, gutters included, so a single text is centred as
    // if the other field did not exist.
    auto alto = [](platform::TextField* t) {
        return t->text().isEmpty() ? 0.0 : t->textHeight() + 2 * platform::display::TEXT_GUTTER;
    };
    const double hm = alto(mensaje_);
    const double hd = alto(descripcion_);
    // With heights 40 and 20 the block is 40 + 20 + 8 = 68. In the 125 high zone it starts 28.5
    // down, at y 137.5, and the description follows at 185.5.
    const double bloque = hm + hd + (hm > 0 && hd > 0 ? ENTRE : 0);
    // A block taller than the zone starts at the zone's top and runs over downwards, never up into
    // the medallion.
    const double arriba = zona.top() + std::max(0.0, (zona.height() - bloque) / 2);
    mensaje_->setY(arriba);
    descripcion_->setY(arriba + hm + (hm > 0 ? ENTRE : 0));
    for (platform::TextField* t : {mensaje_, descripcion_})
        t->setSize(zona.width(), std::max(0.0, zona.bottom() - t->y()));
}

void Ventana::construirFondo()
{
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    const QRectF p = panel();
    // Half of the medallion stands above the panel, so the drawing area is extended upwards by its
    // radius; with the bare panel as bounds that half would fall outside them.
    const QRectF conEmblema = p.adjusted(0, -RADIO_EMBLEMA, 0, 0);
    // Each table colour becomes a state of the background named after the colour itself. That is
    // why gotoState takes a colour name and colorearTextos can read the tones back from
    // currentState().
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        ArteUI::estado(fondo_, color, conEmblema, QStringLiteral("ventana/") + color,
                       [p, tonos](QPainter& pintor) {
                           DibujoUI::panel(pintor, p, tonos);
                           emblema(pintor, QPointF(p.center().x(), p.top()));
                           // A faint rule over the buttons' row.
                           const double y = p.bottom() - 74;
                           QLinearGradient g(p.left() + 30, y, p.right() - 30, y);
                           // One colour with alpha 0, 110 and 0 makes the rule fade out at both
                           // ends without shifting its hue.
                           QColor linea = tonos.borde;
                           linea.setAlpha(0);
                           g.setColorAt(0, linea);
                           linea.setAlpha(110);
                           g.setColorAt(0.5, linea);
                           linea.setAlpha(0);
                           g.setColorAt(1, linea);
                           pintor.setPen(QPen(QBrush(g), 1));
                           pintor.drawLine(QPointF(p.left() + 30, y), QPointF(p.right() - 30, y));
                       });
    }
    platform::DropShadowFilter sombra;
    sombra.distance = Configuracion::DISTANCE_POPUP;
    sombra.angle = Configuracion::ANGLE_POPUP;
    sombra.color = QColor::fromRgb(Configuracion::COLOR_POPUP);
    sombra.alpha = Configuracion::ALPHA_POPUP;
    sombra.blurX = Configuracion::BLURX_POPUP;
    sombra.blurY = Configuracion::BLURY_POPUP;
    sombra.strength = Configuracion::STRENGTH_POPUP;
    sombra.inner = Configuracion::INNER_POPUP;
    sombra.knockout = Configuracion::KNOCKOUT_POPUP;
    fondo_->setFilters({sombra});
}

// Shown together, Accept ends 10 left of the centre and Cancel starts 10 right of it, at x 350 and
// 370. Otherwise both get the same centred place, which cannot overlap as at most one of them is
// visible.
void Ventana::ordenarBotones()
{
    const double centro = panel().center().x();
    const bool ambos = botonAceptar_->isVisible() && botonCancelar_->isVisible();
    if (ambos) {
        botonAceptar_->setX(centro - SEPARACION_BOTONES / 2 - BotonComun::ANCHO);
        botonCancelar_->setX(centro + SEPARACION_BOTONES / 2);
        return;
    }
    botonAceptar_->setX(centro - BotonComun::ANCHO / 2);
    botonCancelar_->setX(centro - BotonComun::ANCHO / 2);
}

void Ventana::colorearTextos()
{
    const TonosMesa tonos = PaletaUI::tonosMesa(fondo_->currentState());
    mensaje_->setTextColor(tonos.texto);
    descripcion_->setTextColor(tonos.textoSuave);
    // Light text gets a faint shadow; the dark text of the light background does not need one.
    const bool claro = tonos.texto.lightness() > 128;
    for (platform::TextField* t : {mensaje_, descripcion_})
        if (claro)
            TextoUI::sombrear(t);
        else
            t->clearFilters();
}

void Ventana::setearTipoVentana(int tipo)
{
    tipoVentana_ = tipo;
    // The reset must come before the labelling. Registering may run etiquetar at once, and that
    // may switch to the table colour, which a later reset would undo.
    fondo_->gotoState(QStringLiteral("verde"));
    aplicarTipo();
    Idioma::registrar(this, &Ventana::etiquetar);
}

// The buttons and their behaviour follow the type alone, so a window works before any language
// file has arrived; the texts come with each labelling.
void Ventana::aplicarTipo()
{
    // SIN_TIPO is -1 and falls out here, so an untyped window keeps the buttons its opener chose.
    // The check also protects the table index below.
    if (tipoVentana_ < 0 || tipoVentana_ >= CANTIDAD_TIPOS || cerrada_)
        return;
    const Fila& fila = FILAS[tipoVentana_];
    botonAceptar_->setVisible(fila.aceptar);
    botonCancelar_->setVisible(fila.cancelar);
    botonGrande_->setVisible(fila.grande);
    botonSalir_->setVisible(fila.salir);
    // Bound here and not in etiquetar, which is repeated on every language load and would attach
    // the handlers each time.
    enlazarComportamiento();
    ordenarTextos();
}

void Ventana::etiquetar()
{
    if (tipoVentana_ < 0 || tipoVentana_ >= CANTIDAD_TIPOS || cerrada_)
        return;
    // Works only from the stored type, so it can be repeated at any time and gives the texts of
    // the language loaded by then.
    const Fila& fila = FILAS[tipoVentana_];
    escribir(mensaje_, fila.mensaje);
    escribir(descripcion_, fila.descripcion);
    if (fila.aceptar)
        botonAceptar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    if (fila.cancelar)
        botonCancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
    // Only rows with the wide button carry a label id for it; the others hold null.
    if (fila.grande)
        botonGrande_->etiquetar(Idioma::buscar(Seccion::Etiquetas, QString::fromLatin1(fila.etiquetaGrande)));
    if (fila.colorMesa)
        fondoDeMesa();
    ordenarTextos();
}

void Ventana::fondoDeMesa()
{
    // The lookup asks the server when the colour is not held yet; a later labelling shows it.
    const std::optional<QString> color = ColorMesa::consultar();
    // A colour outside the known list has no drawing among the background's states, so the window
    // then stays as it is.
    if (color && PaletaUI::coloresMesa().contains(*color))
        fondo_->gotoState(*color);
}

// Attaches the built-in behaviour of a few types. Types 10 to 13 close from Accept by click or
// Enter, 14 closes from Cancel, and 15 starts the upgrade but leaves the window open. For the
// rest, the opener attaches what the buttons do.
void Ventana::enlazarComportamiento()
{
    switch (tipoVentana_) {
    case OTRO_ERROR:
    case ERROR_NIVEL_INSUFICIENTE:
    case ERROR_NOMBRE_MESA_YA_EXISTE:
    case ERROR_PASSWORD_INVALIDO:
        botonAceptar_->addEventListener(
            E::CLICK, this, [this](const Event&) { cerrarVentana(); }, platform::Hold::Weak, CLAVE_CERRAR);
        botonAceptar_->addEventListener(E::KEY_DOWN, this, &Ventana::keyDownCerrar);
        break;
    case CONSULTA_VER_AD:
        botonCancelar_->addEventListener(
            E::MOUSE_DOWN, this, [this](const Event&) { cerrarVentana(); }, platform::Hold::Weak,
            CLAVE_CERRAR);
        break;
    case NUEVA_VERSION:
        botonGrande_->addEventListener(
            E::CLICK, this, [](const Event&) { Opciones::Upgrade(); }, platform::Hold::Weak, CLAVE_UPGRADE);
        break;
    default:
        break;
    }
}

void Ventana::keyDownCerrar(const platform::KeyboardEvent& e)
{
    if (e.charCode != ConstantesControles::CODIGO_ENTER)
        return;
    // Taken off before closing, because the window lives on until its deferred deletion and
    // another Enter could otherwise come in here.
    botonAceptar_->removeEventListener(E::KEY_DOWN, this, &Ventana::keyDownCerrar);
    cerrarVentana();
}

void Ventana::cerrarVentana()
{
    botonAceptar_->removeEventListener(E::CLICK, this, CLAVE_CERRAR);
    // A window in no view is its opener's: nothing to close.
    if (cerrada_ || (!parentView() && !scene()))
        return;
    // Set before the window is detached, so a call that comes back in during removal stops at the
    // check above.
    cerrada_ = true;
    // The object outlives this call for a while. Still registered, it would be labelled by a
    // language load that arrived in between.
    Idioma::desregistrarTodo(this);
    removeFromParent();
    // This usually runs inside a handler of one of the window's own buttons. Deleting at once
    // would destroy that button while it is still delivering the event.
    deleteLater();
}
