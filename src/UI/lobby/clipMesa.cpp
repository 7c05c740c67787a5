/*
 * Shows one table as a lobby tile that is reused for table after table. Every seat layout is a
 * state with its own layer of named parts; setup() picks the state, fills the parts by name and
 * then follows the table's join and leave events. mostrar() decides between refilling in place and
 * a full dispose(), and retirar() only stops following. Clicks on a free seat or on the flag end
 * in pedirIngreso(), directly or by way of the password panel, with posicionElegida_ keeping the
 * seat meanwhile.
 */
#include "UI/lobby/clipMesa.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonEspectador.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/ArteLobby.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/DatosMesaBuraco.h"
#include "UI/lobby/InsigniaConga.h"
#include "UI/ventanas/Ventana.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "event/JugadorPosEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/formatAmount.h"
#include "platform/Log.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;
using platform::View;
namespace E = platform::ViewEvents;

namespace {

// One seat layout: its seats, the seats before the versus gap (0: none) and its badges.
struct Disposicion {
    const char* nombre;
    int asientos;
    int antesVs;
    bool buraco;
    bool conga;
};

// disposicion() falls back on the names of the form modoNJug, so there has to be one for each seat
// count from 2 to MAX_ASIENTOS.
constexpr Disposicion DISPOSICIONES[] = {
    {"modo2Jug", 2, 1, true, false},        {"modo3Jug", 3, 0, false, false},
    {"modo4Jug", 4, 2, true, false},        {"modo5Jug", 5, 0, false, false},
    {"modo6Jug", 6, 0, false, false},       {"modo3JugDatos", 3, 0, false, true},
    {"modo4JugDatos", 4, 0, false, true},   {"modo4jugadoresVersus", 4, 2, false, false},
    {"modo5Jugadores", 5, 0, false, false}, {"modo6JugadoresVersus", 6, 3, false, false},
};

constexpr double X_ASIENTOS = 144;
constexpr double PASO_ASIENTO = 54;
// Equal to the step between seats, so the frames of neighbours touch.
constexpr double LADO_RECUADRO = 54;
constexpr double HUECO_VS = 24;
constexpr double Y_ASIENTO = 5;
// These letters are also the state names of the flag and the seat frames, which is why a level
// letter can be passed straight to gotoState().
constexpr const char* NIVELES[] = {"A", "B", "C", "D", "E"};
constexpr auto SIN_NIVEL = "-";
constexpr auto RECUADRO_LIBRE = "default";
// The listener key of a holder's seat action.
const QByteArray CLAVE_ASIENTO("asiento");

// The seat number is appended to these prefixes, as in "portaFoto0". The builders and the code
// that fills the parts meet only through such names, so a change has to reach both.
const QString ASIENTO = QStringLiteral("portaFoto");
const QString CUBIERTA = QStringLiteral("portaFotoAnon");
const QString NOMBRE = QStringLiteral("nombreJugador");

TextField* texto(const QString& nombre, View* padre, const QRectF& caja, int tamanio, bool negrita,
                 const QColor& color, Qt::Alignment alineacion = Qt::AlignLeft)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    f.alineacion = alineacion;
    return TextoUI::crear(nombre, padre, caja, f);
}

View* marca(const QString& nombre, View* padre, const QRectF& caja, const QString& clave,
            void (*dibujo)(QPainter&, const QRectF&))
{
    auto* v = new View(nombre, padre);
    // The drawing works from the origin; the place in the tile is given by setPos() alone.
    const QRectF propio(QPointF(0, 0), caja.size());
    ArteUI::pintar(v, propio, QStringLiteral("clipMesa/") + clave,
                   [propio, dibujo](QPainter& p) { dibujo(p, propio); });
    v->setPos(caja.topLeft());
    return v;
}

View* crearBandera(View* padre)
{
    auto* b = new View(QStringLiteral("banderaNivel"), padre);
    const QRectF caja(0, 0, 26, 32);
    // The state without a level draws the flag with an empty letter.
    ArteUI::estado(b, QString::fromLatin1(SIN_NIVEL), caja, QStringLiteral("clipMesa/bandera-"),
                   [caja](QPainter& p) { ArteLobby::bandera(p, caja, {}); });
    for (const char* letra : NIVELES) {
        const QString l = QString::fromLatin1(letra);
        ArteUI::estado(b, l, caja, QStringLiteral("clipMesa/bandera") + l,
                       [caja, l](QPainter& p) { ArteLobby::bandera(p, caja, l); });
    }
    b->setPos(104, 40);
    b->setHandCursor(true);
    b->setMouseChildren(false);
    return b;
}

View* crearAsiento(int s, View* padre, double x)
{
    // The thumb and the frame live inside the holder, while the cover and the name are its
    // siblings in the layer. Lookups have to follow the same split: the first two through the
    // holder, the others through the layer.
    auto* holder = new View(ASIENTO + QString::number(s), padre);
    holder->setPos(x, Y_ASIENTO);
    auto* thumb = new PortaThumb(QStringLiteral("portaThumb"), holder);
    thumb->setPos(2, 2);
    auto* recuadro = new View(QStringLiteral("recuadro"), holder);
    const QRectF caja(0, 0, LADO_RECUADRO, LADO_RECUADRO);
    ArteUI::estado(recuadro, QString::fromLatin1(RECUADRO_LIBRE), caja, QStringLiteral("clipMesa/recuadro-"),
                   [caja](QPainter& p) { ArteLobby::recuadro(p, caja, {}); });
    for (const char* letra : NIVELES) {
        const QString l = QString::fromLatin1(letra);
        ArteUI::estado(recuadro, l, caja, QStringLiteral("clipMesa/recuadro") + l,
                       [caja, l](QPainter& p) { ArteLobby::recuadro(p, caja, l); });
    }
    // A click anywhere on the thumb or the frame counts as one on the holder, which carries the
    // seat's listener.
    holder->setMouseChildren(false);
    auto* cubierta =
        marca(CUBIERTA + QString::number(s), padre, QRectF(x, Y_ASIENTO, LADO_RECUADRO, LADO_RECUADRO),
              QStringLiteral("cubierta"), &ArteLobby::cubiertaAnonima);
    // The cover lies over the holder and must let the mouse through to it.
    cubierta->setMouseEnabled(false);
    cubierta->setVisible(false);
    texto(NOMBRE + QString::number(s), padre, QRectF(x - 4, 62, LADO_RECUADRO + 8, 16), 11, true,
          PaletaUI::textoClaro(), Qt::AlignHCenter);
    return holder;
}

void construirDisposicion(View& capa, const Disposicion& d)
{
    texto(QStringLiteral("etiquetaMesa"), &capa, QRectF(8, 4, 100, 15), 11, false, PaletaUI::textoTenue());
    texto(QStringLiteral("campoNombre"), &capa, QRectF(8, 18, 110, 20), 14, true, PaletaUI::textoClaro());
    marca(QStringLiteral("candado"), &capa, QRectF(118, 8, 13, 17), QStringLiteral("candado"),
          &ArteLobby::candado)
        ->setVisible(false);
    texto(QStringLiteral("campoApuesta"), &capa, QRectF(8, 40, 92, 20), 16, true, PaletaUI::ambarClaro());
    texto(QStringLiteral("campoPuntos"), &capa, QRectF(8, 60, 72, 16), 12, false, PaletaUI::textoTenue());
    marca(QStringLiteral("flor"), &capa, QRectF(82, 61, 15, 15), QStringLiteral("flor"), &ArteLobby::flor)
        ->setVisible(false);
    marca(QStringLiteral("iconoComodines"), &capa, QRectF(84, 60, 12, 16), QStringLiteral("comodin"),
          &ArteLobby::comodin)
        ->setVisible(false);
    auto* espectador = new BotonEspectador(QStringLiteral("botonEspectador"), &capa);
    espectador->setPos(74, 42);
    espectador->setVisible(false);
    crearBandera(&capa);
    // Seats go from left to right, and the versus gap pushes the rest along. In "modo4Jug" the
    // seats stand at 144 and 198, VS at 252, then seats at 276 and 330, which leaves x at 384 and
    // the badge at 392.
    double x = X_ASIENTOS;
    for (int s = 0; s < d.asientos; ++s) {
        if (d.antesVs > 0 && s == d.antesVs) {
            texto(QStringLiteral("etiquetaVs"), &capa, QRectF(x, 22, HUECO_VS, 18), 12, true,
                  PaletaUI::ambar(), Qt::AlignHCenter)
                ->setText(QStringLiteral("VS"));
            x += HUECO_VS;
        }
        crearAsiento(s, &capa, x);
        x += PASO_ASIENTO;
    }
    if (d.buraco) {
        // Hidden until a table brings data for it; setup() hides it again for each table.
        auto* badge = new DatosMesaBuraco(QStringLiteral("datosBuraco"), &capa);
        badge->setPos(x + 8, 12);
        badge->setVisible(false);
    }
    if (d.conga) {
        auto* badge = new View(QStringLiteral("datosConga"), &capa);
        badge->setPos(x + 8, 12);
        badge->setVisible(false);
    }
}

// A text set only when it changes: a tile is set up again and again as the list scrolls, and
// laying out an unchanged text is most of that work.
void poner(TextField* t, const QString& texto)
{
    if (t && t->text() != texto)
        t->setText(texto);
}

// Seat s of a layer (or of the tile's current state) free and empty again; false when the
// layout has no holder for it.
bool liberarAsiento(View* capa, int s)
{
    // Seats are numbered from 0 without gaps, so callers take the first false as the end of the
    // layout and leave their loop.
    View* holder = capa->child(ASIENTO + QString::number(s));
    if (!holder)
        return false;
    if (auto* thumb = holder->child<PortaThumb>(QStringLiteral("portaThumb"))) {
        // Without this a reused tile would show the last player's picture on a free seat.
        if (View* foto = thumb->lastFoto())
            delete foto;
        thumb->setUrlFoto({});
        thumb->etiqueta()->setVisible(true);
    }
    // A free seat can be clicked; llenarAsiento() turns this off for a taken one.
    holder->setMouseEnabled(true);
    holder->setHandCursor(true);
    if (View* r = holder->child(QStringLiteral("recuadro")))
        r->gotoState(QString::fromLatin1(RECUADRO_LIBRE));
    if (View* c = capa->child(CUBIERTA + QString::number(s)))
        c->setVisible(false);
    poner(capa->child<TextField>(NOMBRE + QString::number(s)), {});
    return true;
}

// The view that holds the lobby shell (the client's root), else the tree's top.
View* raizCliente(View* desde)
{
    // Climbs until it meets the view named "lobby" and returns its parent. Without one it ends at
    // the topmost view, and the result is null only for a null start.
    View* v = desde;
    while (v && v->parentView()) {
        if (v->name() == QLatin1String("lobby"))
            return v->parentView();
        v = v->parentView();
    }
    return v;
}

} // namespace

clipMesa::clipMesa(View* parent) : View(QStringLiteral("clipMesa"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("clipMesa/fondo"),
                   [caja](QPainter& p) { ArteLobby::fondoTile(p, caja); });
    // The states have to exist before setup() can choose one; until then the tile stays hidden.
    construirEstados();
    setVisible(false);
    Idioma::registrar(this, &clipMesa::etiquetar);
}

void clipMesa::construirEstados()
{
    // An empty state for a tile that shows no table; dispose() goes there.
    addState(QString::fromLatin1(LIMPIAR), [](View&) {});
    for (const Disposicion& d : DISPOSICIONES)
        addState(QString::fromLatin1(d.nombre), [this, d](View& capa) {
            // The listeners are attached to the layer being built, not to the tile's current
            // parts. Each one holds its own copy of the seat number, which is how clickAsiento()
            // learns the seat.
            construirDisposicion(capa, d);
            for (int s = 0; s < d.asientos; ++s)
                if (View* holder = capa.child(ASIENTO + QString::number(s)))
                    holder->addEventListener(
                        E::CLICK, this, [this, s](const platform::Event&) { clickAsiento(s); },
                        platform::Hold::Weak, CLAVE_ASIENTO);
            if (View* bandera = capa.child(QStringLiteral("banderaNivel")))
                bandera->addEventListener(E::CLICK, this, [this](const platform::Event&) { clickBandera(); });
        });
}

View* clipMesa::parte(const QString& nombre) const
{
    // Logs a part that is not there. Code that expects some layouts to lack a part, such as the
    // badges, calls child() instead.
    View* v = child(nombre);
    if (!v)
        qCDebug(lcLobby) << "tile part missing on" << currentState() << ":" << nombre;
    return v;
}

ContenedorMesas* clipMesa::owner() const
{
    // The list need not be the direct parent, so the search goes all the way up. It gives null for
    // a tile outside any list.
    for (View* v = parentView(); v; v = v->parentView())
        if (auto* c = dynamic_cast<ContenedorMesas*>(v))
            return c;
    return nullptr;
}

void clipMesa::setup(Mesa* mesa)
{
    // With no table the tile is only hidden and lets go of its pointer. Listeners on the earlier
    // table are not removed here; mostrar() has dispose() do that first.
    if (!mesa) {
        setVisible(false);
        mesa_ = nullptr;
        return;
    }
    const MesaRules* reglas = MesaRules::registradas() ? &MesaRules::instance() : nullptr;
    // Has to come before the parts are filled, because child() and parte() look in the layout on
    // show. The state number is noted so that limpiarCapas() knows which layers to clean.
    gotoState(disposicion(*mesa));
    estadosUsados_.insert(currentStateNumber());
    setVisible(true);
    // A tile set up again in place stops following the table it showed.
    if (mesa_ && mesa_ != mesa)
        mesa_->removeListenersOf(this);
    mesa_ = mesa;

    // A reused layout may still show the badge of its last table.
    for (const char* nombre : {"datosBuraco", "datosConga"})
        if (View* v = child(QString::fromLatin1(nombre)))
            v->setVisible(false);
    if (View* v = parte(QStringLiteral("botonEspectador")))
        v->setVisible(false);

    mesa->addEventListener(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), this,
                           [this](const platform::Event& e) { alEntrar(e); });
    mesa->addEventListener(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), this,
                           [this](const platform::Event& e) { alSalir(e); });

    // A table name is another player's text: plain.
    poner(parte<TextField>(QStringLiteral("campoNombre")), mesa->nombre());
    poner(parte<TextField>(QStringLiteral("campoApuesta")), formatAmount(mesa->apuesta()));
    if (View* v = parte(QStringLiteral("candado")))
        v->setVisible(mesa->esPrivada());
    // The second parameter is read by index below, so a shorter list must not get there. Without
    // registered rules the raw parameter is shown as it came.
    if (mesa->params().size() >= 2) {
        poner(parte<TextField>(QStringLiteral("campoPuntos")),
              reglas ? reglas->textoTipoMesa(mesa->params().at(1)) : mesa->params().at(1));
        llenarInsignias();
    }
    for (const char* nombre : {"flor", "iconoComodines"})
        if (View* v = parte(QString::fromLatin1(nombre)))
            v->setVisible(false);
    if (View* bandera = parte(QStringLiteral("banderaNivel"))) {
        // A table without a level has an empty letter, which is no state name; "-" stands in for
        // it.
        const QString letra = mesa->letraNivel();
        bandera->gotoState(letra.isEmpty() ? QString::fromLatin1(SIN_NIVEL) : letra);
    }

    const bool anonima = mesa->esAnonima();
    // Free seats get the thumb state too, so that a later arrival finds it set. Seats beyond those
    // of the layout are skipped.
    for (int s = 0; s < mesa->maxJugadores(); ++s) {
        View* holder = parte(ASIENTO + QString::number(s));
        if (!holder)
            continue;
        if (View* t = holder->child(QStringLiteral("portaThumb")))
            t->gotoState(QString::fromLatin1(anonima ? PortaThumb::ANONIMO : PortaThumb::COMUN));
    }
    // Every seat of the layout shows its player or stands free and empty; a seat is set once, so
    // that a tile set up again in place lays out only the names that change.
    for (int s = 0; s < MAX_ASIENTOS; ++s) {
        // Runs past the table's own seats on purpose. A table for 7 in a layout of 6 stops at the
        // first missing holder; a table for 3 in a layout of 4 gives null for seat 3, which is
        // then cleared of its last player.
        Jugador* j = s < mesa->maxJugadores() ? mesa->jugadorAt(s) : nullptr;
        if (j && child(ASIENTO + QString::number(s)))
            llenarAsiento(s, j);
        else if (!liberarAsiento(this, s))
            break;
    }
    etiquetar();
    setupInterface();
}

void clipMesa::llenarInsignias()
{
    const QStringList& p = mesa_->params();
    const MesaRules* reglas = MesaRules::registradas() ? &MesaRules::instance() : nullptr;
    if (!reglas)
        return;
    if (reglas->hayParamsParticularesRummy()) {
        // value() gives an empty text past the end, and that converts to 0, so missing flags read
        // as false. The last number is 1 when absent: a list of only two parameters loads false,
        // false, false and 1.
        if (auto* badge = child<DatosMesaBuraco>(QStringLiteral("datosBuraco")))
            badge->cargarDatos(p.value(2).toInt() == 1, p.value(3).toInt() == 1, p.value(4).toInt() == 1,
                               p.size() > 5 ? p.at(5).toInt() : 1);
        else
            qCDebug(lcLobby) << "no rummy badge on" << currentState();
    }
    if (reglas->hayParamsParticularesConga()) {
        if (auto* badge = dynamic_cast<InsigniaConga*>(child(QStringLiteral("datosConga"))))
            badge->cargarDatos(p.value(2) == QLatin1String("1"), p.value(3).toInt());
        else
            qCDebug(lcLobby) << "no Conga badge on" << currentState();
    }
}

void clipMesa::llenarAsiento(int s, Jugador* j)
{
    View* holder = child(ASIENTO + QString::number(s));
    if (!holder || !j)
        return; // a seat this layout has no holder for
    auto* thumb = holder->child<PortaThumb>(QStringLiteral("portaThumb"));
    if (thumb) {
        thumb->fotoJugador(j);
        thumb->etiqueta()->setVisible(false);
    }
    // A taken seat does not react to the mouse; liberarAsiento() restores it when the player
    // leaves.
    holder->setMouseEnabled(false);
    holder->setHandCursor(false);
    if (View* r = holder->child(QStringLiteral("recuadro"))) {
        // As with the flag, an empty letter needs a state of its own, here the frame of a free
        // seat.
        const QString letra = j->letraNivel();
        r->gotoState(letra.isEmpty() ? QString::fromLatin1(RECUADRO_LIBRE) : letra);
    }
    auto* nombre = child<TextField>(NOMBRE + QString::number(s));
    // At an anonymous table the name is replaced by dashes and the cover is laid over the seat,
    // though the thumb still receives the player.
    const bool anonima = mesa_ && mesa_->esAnonima();
    poner(nombre, anonima ? QStringLiteral("---") : j->primerNombre());
    if (View* c = child(CUBIERTA + QString::number(s)))
        c->setVisible(anonima);
}

void clipMesa::vaciarAsiento(int s)
{
    liberarAsiento(this, s);
}

void clipMesa::alEntrar(const platform::Event& e)
{
    const auto* p = e.as<JugadorPosEvent>();
    // The cast gives null for another kind of event, and the position is checked against the table
    // before it is used as a seat. A valid seat that the layout lacks is dropped inside
    // llenarAsiento().
    if (p && p->jugador && mesa_ && p->pos >= 0 && p->pos < mesa_->maxJugadores())
        llenarAsiento(p->pos, p->jugador);
}

void clipMesa::alSalir(const platform::Event& e)
{
    const auto* p = e.as<JugadorPosEvent>();
    // Only the position matters here, so unlike in alEntrar() the event may come without a player.
    if (p && mesa_ && p->pos >= 0 && p->pos < mesa_->maxJugadores())
        vaciarAsiento(p->pos);
}

QString clipMesa::disposicion(const Mesa& mesa) const
{
    const MesaRules* reglas = MesaRules::registradas() ? &MesaRules::instance() : nullptr;
    // Without rules the name is empty, no state matches, and the fallback is taken without a log
    // line.
    const QString modo = reglas ? reglas->clipMesaMode(mesa) : QString();
    if (hasState(modo))
        return modo;
    // A seat count the tile has no layout for: the nearest one it has.
    const QString cercano = QStringLiteral("modo%1Jug").arg(std::clamp(mesa.maxJugadores(), 2, MAX_ASIENTOS));
    if (reglas)
        qCDebug(lcLobby) << "no tile layout" << modo << "for" << mesa.maxJugadores() << "seats; using"
                         << cercano;
    return cercano;
}

void clipMesa::mostrar(Mesa* mesa)
{
    // The short way needs another table with the same layout as the one on show: setup() then
    // changes only what differs. The same table again, a new layout, a cleared tile or no table at
    // all goes through the full reset.
    if (mesa && mesa_ != mesa && currentState() != QLatin1String(LIMPIAR) &&
        currentState() == disposicion(*mesa)) {
        setup(mesa);
        return;
    }
    dispose();
    setup(mesa);
}

void clipMesa::retirar()
{
    // The tile keeps its looks and visibility. With mesa_ null, later clicks and events find no
    // table and do nothing.
    if (mesa_)
        mesa_->removeListenersOf(this);
    mesa_ = nullptr;
}

void clipMesa::dispose()
{
    if (mesa_) {
        setVisible(false);
        // mesa_ itself is kept; the setup() that follows in mostrar() replaces or clears it.
        mesa_->removeListenersOf(this);
    }
    // The tile leaves its layout before the layers are cleaned, so the cleaning reaches them
    // through stateLayer() and not through the current parts.
    gotoState(QString::fromLatin1(LIMPIAR));
    limpiarCapas();
}

// What "limpiar" stands for: every layout shown since the last pass starts again free and empty.
void clipMesa::limpiarCapas()
{
    // The set is emptied in the same step as it is read. Layers not shown since the last pass are
    // still clean, and skipping them saves walking through every layout.
    const QSet<int> usados = std::exchange(estadosUsados_, {});
    for (int numero : usados) {
        View* capa = stateLayer(numero);
        if (!capa)
            continue;
        for (int s = 0; s < MAX_ASIENTOS; ++s)
            if (!liberarAsiento(capa, s))
                break;
        // The flag is the one part besides the seats that is reset here; setup() writes the others
        // anew.
        if (View* bandera = capa->child(QStringLiteral("banderaNivel")))
            bandera->gotoState(QString::fromLatin1(SIN_NIVEL));
    }
}

void clipMesa::etiquetar()
{
    // Also runs when a language is loaded, perhaps while the tile is in the empty state. Then
    // child() finds nothing, poner() accepts the null and the loop below ends at once.
    poner(child<TextField>(QStringLiteral("etiquetaMesa")),
          Idioma::getEtiqueta("Mesa") + QStringLiteral(": "));
    // Seats need a readable label even before the language texts have arrived.
    const QString entrar = Idioma::isReady() ? Idioma::getEtiqueta("entrar") : QStringLiteral("Entrar");
    for (int s = 0; s < MAX_ASIENTOS; ++s) {
        View* holder = child(ASIENTO + QString::number(s));
        if (!holder)
            break;
        if (auto* thumb = holder->child<PortaThumb>(QStringLiteral("portaThumb")))
            poner(thumb->etiqueta(), entrar);
    }
}

void clipMesa::clickAsiento(int asiento)
{
    if (!mesa_)
        return;
    if (!mesa_->esPrivada()) {
        // An empty password is sent, which is not the same as none: the null pointer used
        // elsewhere becomes an absent value in pedirIngreso().
        const QString vacia(QLatin1String(""));
        pedirIngreso(this, mesa_, asiento, &vacia);
        return;
    }
    // A user who already sits at a table will be refused, so the password is not asked for;
    // pedirIngreso() shows the error.
    if (Usuario::configurado() && Usuario::mesa()) {
        pedirIngreso(this, mesa_, asiento, nullptr);
        return;
    }
    // Kept for solicitarIngresarMesaPrivada(), which receives only the password once the panel is
    // filled in.
    posicionElegida_ = asiento;
    if (ContenedorMesas* lista = owner())
        lista->mostrarPanelPassword(this);
}

void clipMesa::clickBandera()
{
    if (!mesa_)
        return;
    // The flag asks to watch, marked by seat -1. The panel opens only for a private table and a
    // user who is not at one already.
    if (!mesa_->esPrivada() || (Usuario::configurado() && Usuario::mesa())) {
        pedirIngreso(this, mesa_, -1, nullptr);
        return;
    }
    posicionElegida_ = -1;
    if (ContenedorMesas* lista = owner())
        lista->mostrarPanelPassword(this);
}

void clipMesa::solicitarIngresarMesaPrivada(const QString& password)
{
    // The tile may have been retired while the panel was open; pedirIngreso() then gets a null
    // table and returns.
    pedirIngreso(this, mesa_, posicionElegida_, &password);
}

void clipMesa::pedirIngreso(View* desde, Mesa* mesa, int asiento, const QString* password)
{
    if (!mesa)
        return;
    // This check comes before both joining and watching, so one table at a time holds for either.
    if (Usuario::configurado() && Usuario::mesa()) {
        // Created without a parent, so it must either be added to the root or be deleted here.
        auto* ventana = new Ventana();
        ventana->setearTipoVentana(Ventana::OTRO_ERROR);
        ventana->mensaje()->setText(Idioma::getError("yaIntegrado"));
        ventana->ordenarTextos();
        if (View* raiz = raizCliente(desde))
            raiz->addChild(ventana);
        else
            delete ventana;
        return;
    }
    // The pointer becomes an optional so that no password and an empty password stay apart on the
    // way to Usuario.
    const std::optional<QString> clave = password ? std::optional<QString>(*password) : std::nullopt;
    // Seat 0 is a real seat, hence the test against 0 inclusive; only a negative number means
    // watching.
    if (asiento >= 0)
        Usuario::joinMesa(mesa, clave, asiento);
    else
        Usuario::watchMesa(mesa, clave);
}
