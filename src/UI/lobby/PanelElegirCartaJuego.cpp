/*
 * Builds the options panel once, in the constructor, and wires each control's click either to a
 * write in Configuracion or Usuario or to one of the shell's callbacks. Values come back by
 * another road: registrarUsuario listens for the player's update event, and seguirJugador then
 * sets the chat and profile switches from the player. The other two switches stay out of that
 * loop: audio is set in its own click handler, double click through marcarSwitchDobleClick. Writes
 * to Usuario are skipped while no user is configured, so the panel also works before there is one.
 */
#include "UI/lobby/PanelElegirCartaJuego.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::View;
namespace E = platform::ViewEvents;

namespace {
// Four rows from 122 in steps of 42 put the last at 248, and its 32 high label ends at 280, just
// above the logout button at 330 - 44 = 286. Another row needs a taller panel.
constexpr double LADO_SWATCH = 40;
constexpr double Y_SWATCHES = 66;
constexpr double Y_FILAS = 122;
constexpr double PASO_FILA = 42;

// The swatches in their order, each a colour name.
const QStringList& coloresBotones()
{
    // Order matters: the first entry is the fallback in marcarBotonElegido, and the index sets
    // both a swatch's place and its view name.
    static const QStringList c{QStringLiteral("verde"), QStringLiteral("azul"), QStringLiteral("rojo"),
                               QStringLiteral("beige"), QStringLiteral("gris")};
    return c;
}

// A colour swatch (`BotonColorMesa`): the felt of that colour under its selection frame
// "cuadroSeleccionado", opaque when selected, half shown under the pointer otherwise.
View* crearSwatch(View* padre, const QString& color, int i)
{
    // View names count from 1, so "verde" at index 0 is "boton1".
    auto* v = new View(QStringLiteral("boton%1").arg(i + 1), padre);
    const QRectF caja(0, 0, LADO_SWATCH, LADO_SWATCH);
    const TonosMesa tonos = PaletaUI::tonosMesa(color);
    // The colour is part of the key because the felt differs by colour; the frame below looks the
    // same on every swatch and has one fixed key.
    ArteUI::pintar(v, caja, QStringLiteral("PanelElegirCartaJuego.swatch.") + color,
                   [caja, tonos](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       const QRectF c = caja.adjusted(4, 4, -4, -4);
                       QRadialGradient g(c.center(), c.width() / 2);
                       g.setColorAt(0, tonos.arriba);
                       g.setColorAt(1, tonos.abajo);
                       p.setBrush(g);
                       p.setPen(QPen(tonos.borde, 1.5));
                       p.drawEllipse(c);
                   });
    // The frame is a child of its own so that hovering and choosing change just its alpha, with no
    // repainting of the felt.
    auto* cuadro = v->add(new View(QStringLiteral("cuadroSeleccionado")));
    ArteUI::pintar(cuadro, caja, QStringLiteral("PanelElegirCartaJuego.cuadro"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(PaletaUI::ambarClaro(), 3));
        p.drawEllipse(caja.adjusted(1.5, 1.5, -1.5, -1.5));
    });
    cuadro->setAlpha(0);
    // Shared state: marcarBotonElegido writes this property and the two hover handlers read it, so
    // the pointer never dims or hides the frame of the chosen swatch.
    v->setProperty("seleccionado", false);
    v->setMouseChildren(false);
    v->setHandCursor(true);
    v->addEventListener(E::ROLL_OVER, v, [v, cuadro](const platform::Event&) {
        if (!v->property("seleccionado").toBool())
            cuadro->setAlpha(0.5);
    });
    v->addEventListener(E::ROLL_OUT, v, [v, cuadro](const platform::Event&) {
        if (!v->property("seleccionado").toBool())
            cuadro->setAlpha(0);
    });
    // A pitch of 58 from 24 gives x = 24, 82, 140, 198 and 256; the fifth ends at 296, inside the
    // 330 wide panel.
    v->setPos(24 + i * (LADO_SWATCH + 18), Y_SWATCHES);
    return v;
}

platform::TextField* rotulo(View* padre, const QString& nombre, const QRectF& caja)
{
    TextoUI::Formato f;
    f.color = PaletaUI::textoTenue();
    return TextoUI::crear(nombre, padre, caja, f);
}
} // namespace

PanelElegirCartaJuego::PanelElegirCartaJuego(View* parent) : View(QStringLiteral("panelOpciones"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(
        this, caja, QStringLiteral("PanelElegirCartaJuego.fondo.%1").arg(ALTO),
        [caja](QPainter& p) { DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("azul")), 14); });
    // The panel keeps the pointer: nothing under it reacts.
    setHitArea(caja);
    TextoUI::Formato f;
    f.tamanio = 18;
    f.negrita = true;
    f.sombra = true;
    f.alineacion = Qt::AlignHCenter;
    titulo_ = TextoUI::crear(QStringLiteral("etiquetaConfiguracion"), this, QRectF(20, 8, ANCHO - 40, 28), f);
    rotulo(this, QStringLiteral("etiquetaMesa"), QRectF(24, 40, ANCHO - 48, 22));
    const QStringList& colores = coloresBotones();
    for (int i = 0; i < colores.size(); ++i) {
        View* s = crearSwatch(this, colores[i], i);
        swatches_.insert(colores[i], s);
        const QString color = colores[i];
        // The callback runs before the mark, so even if it marks another swatch the clicked one
        // ends up chosen. Without a callback the mark still moves.
        s->addEventListener(E::CLICK, this, [this, color](const platform::Event&) {
            if (alElegirColor)
                alElegirColor(color);
            marcarBotonElegido(color);
        });
    }
    switchAudio_ = fila(QStringLiteral("etiquetaAudio"), QStringLiteral("switchAudio"), Y_FILAS);
    switchChat_ = fila(QStringLiteral("etiquetaChatMesa"), QStringLiteral("switchChat"), Y_FILAS + PASO_FILA);
    switchUrlPerfil_ =
        fila(QStringLiteral("etiquetaUrlPerfil"), QStringLiteral("switchUrlPerfil"), Y_FILAS + 2 * PASO_FILA);
    switchDobleClick_ = fila(QStringLiteral("etiquetaDobleClick"), QStringLiteral("switchDobleClick"),
                             Y_FILAS + 3 * PASO_FILA);
    // The sound turns over whichever half was pressed: the switch follows the sound.
    switchAudio_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        // The new value is the opposite of the stored setting, not the switch's own state, so
        // setIsON is needed to bring the switch into line. With the sound on, a press on either
        // half stores false and the meta "0". The sound changes without a user too; just the meta
        // needs one.
        const bool on = !Configuracion::SONIDO_ON();
        Configuracion::setSONIDO_ON(on);
        switchAudio_->setIsON(on);
        if (Usuario::configurado())
            Usuario::setMeta(QString::fromLatin1(Usuario::META_AUDIO),
                             on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Unlike audio, this and the next two handlers send the state the switch holds at the click.
    switchChat_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        if (Usuario::configurado())
            Usuario::setChatEnabled(switchChat_->isON());
    });
    switchUrlPerfil_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        if (Usuario::configurado())
            Usuario::setMostrarPerfil(switchUrlPerfil_->isON());
    });
    switchDobleClick_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        if (Usuario::configurado())
            Usuario::setMeta(QString::fromLatin1(Usuario::META_DOBLE_CLICK),
                             switchDobleClick_->isON() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(0, 0, 26, 26), Icono::Cerrar,
                                         FormaBoton::Circulo, this);
    botonCerrar_->setPos(ANCHO - 34, 8);
    botonCerrar_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        // Hidden, not destroyed: the shell can show the same panel again, and alCerrar already
        // finds it invisible.
        setVisible(false);
        if (alCerrar)
            alCerrar();
    });
    auto* salir = add(new BotonComun(QStringLiteral("botonFacebook"), {160, 32}, EstiloBoton::Alerta));
    salir->setPos((ANCHO - 160) / 2, ALTO - 44);
    salir->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        if (alSalir)
            alSalir();
    });
    // The button exists outside the app as well, merely hidden, so etiquetar can label it without
    // a test.
    salir->setVisible(Opciones::isApp());
    botonFacebook_ = salir;
    // Kept last because etiquetar uses the title, the row labels and botonFacebook_, which must
    // all exist by then.
    Idioma::registrar(this, &PanelElegirCartaJuego::etiquetar);
}

// Label and switch share the same top `y`; the switch is placed from the right edge, leaving the
// same margin of 24 that the label has on the left.
SwitchOnOff* PanelElegirCartaJuego::fila(const QString& etiqueta, const QString& nombre, double y)
{
    rotulo(this, etiqueta, QRectF(24, y, 190, 32));
    auto* s = add(new SwitchOnOff(nombre));
    s->setPos(ANCHO - 24 - SwitchOnOff::ANCHO, y);
    return s;
}

// idioma: etiquetas configuracion Mesa audio chatMesa urlPerfil dobleClickTirar cerrarSesion
void PanelElegirCartaJuego::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("configuracion"));
    // Each pair is a field's view name and its text id. The names must match those given to rotulo
    // and fila, since the fields are found by name and used at once.
    const std::pair<const char*, const char*> rotulos[] = {{"etiquetaMesa", "Mesa"},
                                                           {"etiquetaAudio", "audio"},
                                                           {"etiquetaChatMesa", "chatMesa"},
                                                           {"etiquetaUrlPerfil", "urlPerfil"},
                                                           {"etiquetaDobleClick", "dobleClickTirar"}};
    for (const auto& [campo, id] : rotulos)
        child<platform::TextField>(QString::fromLatin1(campo))
            ->setText(Idioma::getEtiqueta(QString::fromLatin1(id)) + QLatin1Char(':'));
    // The cast holds because the constructor stores a BotonComun in this plain View pointer;
    // change both together.
    static_cast<BotonComun*>(botonFacebook_)->etiquetar(Idioma::getEtiqueta("cerrarSesion"));
}

// The flag records that the call was made, even with no user, in which case no listener is added.
// The switches are not set here: they first follow the player at its next update.
void PanelElegirCartaJuego::registrarUsuario()
{
    registrado_ = true;
    if (!Usuario::configurado())
        return;
    Jugador* j = Usuario::jugador();
    // Dropping this panel's listeners first keeps a repeated call from stacking a second one.
    j->removeListenersOf(this);
    j->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                        [this](const platform::Event&) { seguirJugador(); });
}

// The user is checked again because it may no longer be configured when the event arrives.
void PanelElegirCartaJuego::seguirJugador()
{
    if (!Usuario::configurado())
        return;
    switchChat_->setIsON(Usuario::jugador()->chatEnabled());
    switchUrlPerfil_->setIsON(Usuario::jugador()->mostrarPerfil());
}

void PanelElegirCartaJuego::marcarBotonElegido(const QString& color)
{
    // Any name but the other four marks the green one.
    const QString elegido = swatches_.contains(color) ? color : coloresBotones().first();
    // Holds the resolved name, so after asking for "morado" colorMarcado() gives "verde".
    marcado_ = elegido;
    for (auto it = swatches_.cbegin(); it != swatches_.cend(); ++it) {
        // One pass sets the chosen swatch and clears the others, so exactly one is selected; it
        // also wipes a half shown hover frame.
        const bool si = it.key() == elegido;
        it.value()->setProperty("seleccionado", si);
        it.value()->child(QStringLiteral("cuadroSeleccionado"))->setAlpha(si ? 1 : 0);
    }
}

// Moves just the switch; the user's meta is written by the click handler.
void PanelElegirCartaJuego::marcarSwitchDobleClick(bool on)
{
    switchDobleClick_->setIsON(on);
}
