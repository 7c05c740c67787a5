/*
 * Lays out all parts of a seat at construction and later switches, fills or replaces them. Seating
 * a new player moves the update listener to him and asks for his data; each update event then
 * rewrites name, photo and chat mark from the player. Name and data button also depend on the
 * incognito flag, so one method writes both. The small card backs sit in guarded pointers because
 * they can be replaced or deleted for good, and code that uses them has to expect null. Big cards
 * and the turn clock are passed on to their own child views.
 */
#include "UI/mesa/PuestoJugador.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/MarcasPuesto.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "config/Opciones.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/SuitPaths.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::View;

namespace {

// Seat coordinates start at the photo's top left corner, so parts to the left or above are
// negative. The plate runs from -24 to 106 across and from -6 to 78 down, which takes in the photo
// and the name line under it.
const QRectF FOTO(0, 0, 50, 50);
const QRectF PLACA(-24, -6, 130, 84);
const QRectF NOMBRE(-20, 52, 120, 20);
constexpr double Y_NOMBRE = 52;
const QRectF CANT(56, 4, 44, 22);
const QPointF SITIO_BOTON(-20, 32);
const QPointF SITIO_TURNO(58, 24);
constexpr double ESCALA_TURNO = 0.42;
const QPointF SITIO_CARTAS_GRANDES(52, -34);

bool modoVintage()
{
    // Before the options are configured the mode can't be read, and the seat keeps the normal
    // layout.
    if (!Opciones::configurado())
        return false;
    const QString m = Opciones::modalidad();
    return m == QLatin1String("congavintage") || m == QLatin1String("chinchonvintage");
}

} // namespace

QColor PuestoJugador::colorMembrete(const QString& estado)
{
    if (estado == QLatin1String("rojo"))
        return QColor(0xC8, 0x32, 0x32);
    if (estado == QLatin1String("verde"))
        return QColor(0x2E, 0x9E, 0x4A);
    if (estado == QLatin1String("violeta"))
        return QColor(0x7E, 0x3F, 0xC0);
    // "azul" and any unknown state end up here, so a misspelt state gives blue and no error.
    return QColor(0x2A, 0x6C, 0xD6);
}

PuestoJugador::PuestoJugador(const QString& name, View* parent) : View(name, parent)
{
    construir();
}

PuestoJugador::~PuestoJugador()
{
    // The listener's callback captures this seat, so it must be gone before the seat is. The
    // guarded pointer is null if the player was destroyed first.
    if (jugador_)
        jugador_->removeListenersOf(this);
}

void PuestoJugador::construir()
{
    ArteUI::pintar(this, PLACA, QStringLiteral("puesto/placa"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 45), 1));
        p.setBrush(QColor(0x0B, 0x10, 0x16, 170));
        p.drawRoundedRect(PLACA.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    });
    portaFoto_ = new PortaThumb(QStringLiteral("portaFoto"), this);

    iconoAnonimo_ = new View(QStringLiteral("iconoAnonimo"), this);
    ArteUI::pintar(iconoAnonimo_, FOTO, QStringLiteral("puesto/anonimo"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x39, 0x44, 0x52));
        p.drawRoundedRect(FOTO, 4, 4);
        p.setBrush(QColor(0x8C, 0x98, 0xA8));
        p.drawEllipse(QRectF(16, 8, 18, 18));
        // Qt counts angles in sixteenths of a degree, so this is a half turn from the right over
        // the top: the shoulders, from y 28 down to 45.
        p.drawPie(QRectF(8, 28, 34, 34), 0, 180 * 16);
        p.setBrush(QColor(0x1B, 0x22, 0x2C));
        p.drawRoundedRect(QRectF(13, 13, 24, 6), 3, 3); // the mask over the eyes
    });

    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    campoNombre_ = TextoUI::crear(QStringLiteral("nombreCorto"), this, NOMBRE, f);

    membrete_ = new View(QStringLiteral("membrete"), this);
    // One drawing per state, all of the same size; ponerMembrete later picks one by this name.
    for (const QString& estado : {QStringLiteral("azul"), QStringLiteral("rojo"), QStringLiteral("verde"),
                                  QStringLiteral("violeta")}) {
        const QColor color = colorMembrete(estado);
        ArteUI::estado(membrete_, estado, QRectF(0, 0, 120, 20), QStringLiteral("puesto/membrete/") + estado,
                       [color](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           p.setPen(Qt::NoPen);
                           p.setBrush(color);
                           p.drawRoundedRect(QRectF(0, 0, 120, 20), 9, 9);
                       });
    }
    membrete_->setPos(NOMBRE.left(), Y_NOMBRE);
    // The label lies under the name.
    addChildAt(membrete_, childIndex(campoNombre_));

    botonDatos_ = new View(QStringLiteral("botonDatos"), this);
    ArteUI::pintar(botonDatos_, QRectF(0, 0, 18, 18), QStringLiteral("puesto/botonDatos"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
        p.setBrush(PaletaUI::ambar());
        p.drawEllipse(QRectF(1, 1, 16, 16));
        p.setPen(QPen(PaletaUI::textoOscuro(), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 8), QPointF(9, 13));
        p.drawPoint(QPointF(9, 5));
    });
    botonDatos_->setPos(SITIO_BOTON);
    botonDatos_->setHandCursor(true);
    botonDatos_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                  [this](const platform::Event&) { pulsarDatos(); });

    // The format is reused from the name field: bold and shadow carry over, only size and
    // alignment change.
    f.tamanio = 16;
    f.alineacion = Qt::AlignLeft;
    txtCantCartas_ = TextoUI::crear(QStringLiteral("txtCantCartas"), this, CANT, f);

    for (int i = 0; i < 3; ++i) {
        CartaJuego* c = CartaJuego::deLaFamilia();
        c->setName(QStringLiteral("carta%1").arg(i + 1));
        c->setScaleXY(ESCALA_CARTAS);
        c->setRotationDeg(GIRO_CARTAS[i]);
        c->setPos(SITIO_CARTAS[i]);
        c->setVisible(false);
        addChild(c);
        cartas_[i] = c;
    }

    cartasGrandes_ = new CartasGrandesPuesto(QStringLiteral("cartasGrandes"), this);
    cartasGrandes_->setPos(SITIO_CARTAS_GRANDES);
    // The small backs go for good: a later seating renews none.
    cartasGrandes_->setQuitarCartasChicas([this] {
        // Deleting a view clears its guarded pointer, so later counts, resets and renewals skip
        // these places. Deleting a null pointer does nothing, which makes a second call harmless.
        for (auto& c : cartas_)
            delete c.data();
    });

    turno_ = new TurnoJugador(QStringLiteral("turno"), this);
    turno_->setScaleXY(ESCALA_TURNO);
    turno_->setPos(SITIO_TURNO);
    // At the seat's size one count in the dial reads best.
    turno_->contadorEtiqueta2()->setVisible(false);

    indicadorChatOff_ = new View(QStringLiteral("indicadorChatOff"), this);
    ArteUI::pintar(indicadorChatOff_, QRectF(0, 0, 18, 16), QStringLiteral("puesto/chatOff"),
                   [](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(QColor(255, 255, 255), 1.4));
                       p.setBrush(QColor(0x50, 0x5A, 0x66));
                       p.drawRoundedRect(QRectF(1, 1, 16, 11), 3, 3);
                       p.setPen(QPen(PaletaUI::peligro(), 2, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(2, 14), QPointF(16, 0.5));
                   });
    indicadorChatOff_->setPos(-20, 8);

    corona_ = new View(QStringLiteral("corona"), this);
    MarcasPuesto::pintarCorona(corona_);
    corona_->setPos(-30, -22);

    // The cast gives the list one common element type. These marks start hidden until a turn, an
    // update or another caller shows them.
    for (View* v : {static_cast<View*>(turno_), indicadorChatOff_, iconoAnonimo_, corona_, membrete_})
        v->setVisible(false);
}

CartaJuego* PuestoJugador::carta(int i) const
{
    // Counts from 1, while the array counts from 0: carta(3) is cartas_[2]. It is also null after
    // the backs have been deleted.
    return i >= 1 && i <= 3 ? cartas_[i - 1].data() : nullptr;
}

void PuestoJugador::setIndice(int indice)
{
    indice_ = indice;
    // Only the horizontal places change: the button goes from -20 to 45, the count from 56 to -55
    // and the first back from 56 to -48. Heights and turns stay. Other seats keep the layout made
    // at construction.
    if (indice != 3 || !modoVintage())
        return;
    botonDatos_->setX(45);
    txtCantCartas_->setX(-55);
    const double xs[3] = {-48, -50, -50.5};
    for (int i = 0; i < 3; ++i)
        if (cartas_[i])
            cartas_[i]->setX(xs[i]);
}

void PuestoJugador::registrarDatos(Jugador* jugador)
{
    if (!jugador)
        return;
    // The same player seated again keeps his listener, photo and count; just the backs are renewed
    // below.
    if (jugador != jugador_) {
        // Without this the previous player's updates would still reach the seat and redraw it.
        if (jugador_)
            jugador_->removeListenersOf(this);
        jugador_ = jugador;
        jugador->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                                  [this](const platform::Event& e) { mostrarJugador(e); });
        // The newcomer's name at once and no photo: the previous player's stay no longer.
        nombreCorto_ = jugador->primerNombre();
        escribirNombre();
        portaFoto_->ocultarDatosJugador();
        portaFoto_->setUrlFoto({});
        portaFoto_->setDatosJugador(jugador);
        portaFoto_->setUrlPerfil({});
        indicadorChatOff_->setVisible(false);
        // Asked for after the listener is in place, so that the answer can reach mostrarJugador.
        jugador->update();
        setCantCartas(0);
    }
    renovarCartas();
}

void PuestoJugador::renovarCartas()
{
    // Each new back takes over name, place, scale and turn from the old one, so the mirrored
    // places set by setIndice survive. A place whose back was deleted stays empty.
    for (int i = 0; i < 3; ++i) {
        CartaJuego* vieja = cartas_[i];
        if (!vieja)
            continue;
        CartaJuego* nueva = CartaJuego::deLaFamilia();
        nueva->setName(vieja->name());
        nueva->setPos(vieja->pos());
        nueva->setScaleX(vieja->scaleX());
        nueva->setScaleY(vieja->scaleY());
        nueva->setRotationDeg(vieja->rotationDeg());
        // Inserted at the old back's index while that one is still a child; once it is deleted,
        // the fan keeps its stacking order.
        addChildAt(nueva, childIndex(vieja));
        cartas_[i] = nueva;
        delete vieja;
    }
}

void PuestoJugador::mostrarJugador(const platform::Event&)
{
    // The guarded pointer turns null when the player is destroyed.
    if (!jugador_)
        return;
    nombreCorto_ = jugador_->primerNombre();
    escribirNombre();
    portaFoto_->setUrlPerfil(jugador_->perfil());
    portaFoto_->fotoJugador(jugador_);
    portaFoto_->setDatosJugador(jugador_);
    indicadorChatOff_->setVisible(!jugador_->chatEnabled());
}

void PuestoJugador::escribirNombre()
{
    // The stored short name is kept while incognito, so switching the flag off can write it back
    // without new data.
    campoNombre_->setText(incognito_ ? QString() : nombreCorto_);
    campoNombre_->setVisible(!incognito_);
    botonDatos_->setVisible(!incognito_);
}

void PuestoJugador::pulsarDatos()
{
    // The button is hidden while incognito; this check also covers a press that still gets
    // through.
    if (!incognito_)
        portaFoto_->mostrarDatosJugador();
}

void PuestoJugador::setIncognito(bool incognito)
{
    incognito_ = incognito;
    iconoAnonimo_->setVisible(incognito);
    // A data card already open would give the player away, so it is closed as the mark goes on.
    if (incognito)
        portaFoto_->ocultarDatosJugador();
    escribirNombre();
}

void PuestoJugador::turnoJugador(int segundos)
{
    // The clock is set before the dial appears, so a new turn doesn't show the last one's count.
    turno_->timer()->setearTimer(segundos);
    turno_->setVisible(true);
}

void PuestoJugador::terminoTurnoJugador()
{
    turno_->timer()->detenerReloj();
    turno_->setVisible(false);
}

void PuestoJugador::repartirCartasGrandes()
{
    cartasGrandes_->repartirCartasGrandes();
}

void PuestoJugador::asignarValoresCartas(const QList<std::optional<Carta>>& cartas)
{
    cartasGrandes_->asignarValoresCartas(cartas);
}

void PuestoJugador::mostrarCartasGrandes(const std::optional<Carta>& c1, const std::optional<Carta>& c2,
                                         const std::optional<Carta>& c3, bool restaurar)
{
    cartasGrandes_->mostrarCartasGrandes(c1, c2, c3, restaurar);
}

void PuestoJugador::sacarCartaGrande(const std::optional<Carta>& carta)
{
    cartasGrandes_->sacarCartaGrande(carta);
}

void PuestoJugador::cantCartasGrandes(int n)
{
    cartasGrandes_->setCantCartasGrandes(n);
}

int PuestoJugador::cantCartasGrandes() const
{
    return cartasGrandes_->cantCartasGrandes();
}

void PuestoJugador::resetCartasGrandes()
{
    cartasGrandes_->resetCartasGrandes();
}

void PuestoJugador::setCantCartas(int n)
{
    cantCartas_ = n;
    txtCantCartas_->setText(n == 0 ? QString() : QString::number(n));
    // At most three backs stand for any count: 7 writes "7" and shows three, 2 shows the first
    // two, and 0 shows none and clears the text.
    const int mostradas = n >= 3 ? 3 : (n == 2 || n == 1 ? n : 0);
    for (int i = 0; i < 3; ++i)
        if (cartas_[i])
            cartas_[i]->setVisible(i < mostradas);
}

void PuestoJugador::resetCartas()
{
    for (auto& c : cartas_)
        if (c)
            c->setVisible(false);
    // The text is emptied directly and the count set to 0, the same state that setCantCartas(0)
    // leaves.
    txtCantCartas_->setText({});
    cantCartas_ = 0;
}

void PuestoJugador::ponerMembrete(const QString& estado)
{
    // The label lies under the name on the plate's name line: over the plate's top edge the
    // seat's card backs (and a three-card game's cards) would stand on it.
    membrete_->gotoState(estado);
    membrete_->setY(Y_NOMBRE);
    membrete_->setVisible(true);
    // Hides the backs but leaves the count and its text alone; a later setCantCartas above 0 shows
    // them again.
    for (auto& c : cartas_)
        if (c)
            c->setVisible(false);
}
