// The rummy table scene between the dealer and the family's views, and the factory's products by
// game mode.
#include "ClienteConfigurado.h"
#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "VistaLobbyNula.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/mesa/VistaMesa.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/View.h"
#include "rumy/CanastaMesaScene.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyFactory.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/UI/BuracoClipMesa.h"
#include "rumy/UI/RumyClipMesa.h"
#include "rumy/VistaRumy.h"
#include "rumy/VornMesaScene.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// The user's id as jugar configures it, so a message that names 100 is about the user and one that
// names 201 is about the opponent.
const QString YO = QStringLiteral("100");

// Cards are joined with no separator, since toString already brackets each one, as in [5|P|0].
QString textoCartas(const QList<Carta>& cs)
{
    QString t;
    for (const Carta& c : cs)
        t += c.toString();
    return t;
}

// The own hand, the table area and the frame as the rummy scene reaches them, writing every call.
class ManoGrabadora : public ManoRumy {
public:
    // Points at the log of the Shell, which sets it in its constructor. The methods use it
    // unchecked, so it must be set before the scene can reach this hand.
    QStringList* log = nullptr;
    // Kept as a value and not logged: the scene reads it back to work out the next delay, and a
    // test compares it directly.
    qint64 delay = 0;
    void agregarCartasBaza(const QList<Carta>& c) override { *log << "agregarCartasBaza:" + textoCartas(c); }
    void jugadorRobaPozo(Jugador* j, const QList<Carta>& c) override
    {
        *log << "jugadorRobaPozo:" + j->ID() + ":" + textoCartas(c);
    }
    void jugadorTiroCarta(Jugador* j, const Carta& c) override
    {
        *log << "jugadorTiroCarta:" + j->ID() + c.toString();
    }
    void avisoCartasPozo(const QList<Carta>& c) override { *log << "avisoCartasPozo:" + textoCartas(c); }
    void usuarioRobaMuerto(const QList<Carta>& c) override { *log << "usuarioRobaMuerto:" + textoCartas(c); }
    void avisoCantMuertos(int n) override { *log << QStringLiteral("avisoCantMuertos:%1").arg(n); }
    void avisoPuntajeActualMano(int a, int b) override
    {
        *log << QStringLiteral("puntajeActual:%1:%2").arg(a).arg(b);
    }
    void avisoBajadaMinima(int p, int m) override
    {
        *log << QStringLiteral("bajadaMinima:%1:%2").arg(p).arg(m);
    }
    void avisoRollback(Jugador* j, const QString& n) override { *log << "rollback:" + j->ID() + ":" + n; }
    // The meld type and the list of flags are left out of the log, so no test here would notice a
    // change in them.
    void colocarCartasEnJuego(Jugador* j, int n, int, const QList<Carta>& c, const QList<bool>&) override
    {
        *log << QStringLiteral("colocar:%1:%2:").arg(j->ID()).arg(n) + textoCartas(c);
    }
    // A null player is written as a dash, because a meld message with too few arguments gets this
    // far without one.
    void exponerJuego(Jugador* j, int n, int, const QList<Carta>& c) override
    {
        *log << QStringLiteral("exponer:%1:%2:").arg(j ? j->ID() : "-").arg(n) + textoCartas(c);
    }
    void habilitarTomarPozo() override { *log << "habilitarTomarPozo"; }
    void habilitarTirarCartas() override { *log << "habilitarTirarCartas"; }
    void habilitarPasarTurno() override { *log << "habilitarPasarTurno"; }
    void avisoTurnoJugador(bool b) override { *log << QStringLiteral("avisoTurnoJugador:%1").arg(b); }
    qint64 pozoDelay() const override { return delay; }
    void setPozoDelay(qint64 m) override { delay = m; }
    void setBotonOrdenarNumeroVisible(bool v) override
    {
        *log << QStringLiteral("botonOrdenarNumero:%1").arg(v);
    }
};

// Serves as a view and as the rummy interface at once: the scene looks up named child views in it
// and also calls it as VistaRumy. Hand, area and frame write to one log, so the order of calls
// across them can be compared too.
class AreaGrabadora : public platform::View, public VistaRumy {
public:
    AreaGrabadora() : platform::View(QStringLiteral("juegoParticular"))
    {
        // The parts whose visibility the scene sets for the table's options; the first test reads
        // them back by these names.
        auto* datos = new platform::View(QStringLiteral("datosBuraco"), this);
        new platform::View(QStringLiteral("campoCartas"), datos);
        new platform::View(QStringLiteral("iconoDosCartas"), datos);
        new platform::View(QStringLiteral("campoTrinca"), datos);
    }
    QStringList* log = nullptr;
    ManoGrabadora mano;
    RumyMesaScene* delegado = nullptr;
    // The interface method is const but hands out a hand that the scene changes. The cast is valid
    // because the area itself is created non-const.
    ManoRumy* manoRumy() const override { return const_cast<ManoGrabadora*>(&mano); }
    void setRumyDelegate(RumyMesaScene* e) override
    {
        // Linking and unlinking both leave an entry, so a test that expects an empty log after a
        // tear-down has to clear it first.
        delegado = e;
        *log << (e ? "rumyDelegate" : "rumyDelegate:null");
    }
    void ocultarResultadosMano() override { *log << "ocultarResultadosMano"; }
    void avisoCantidadCartasJugador(Jugador* j, int n) override
    {
        *log << QStringLiteral("cantidad:%1:%2").arg(j->ID()).arg(n);
    }
    void avisoResultadosMano(int, int col, const QList<int>&) override
    {
        *log << QStringLiteral("resultados:%1").arg(col);
    }
    void avisoResultadosManoTotalPartido(int, int col, const QList<int>&, int t) override
    {
        *log << QStringLiteral("resultadosTotal:%1:%2").arg(col).arg(t);
    }
    void cartasRestantesMazo(int n) override { *log << QStringLiteral("mazo:%1").arg(n); }
    void jugadorRobaMuerto(Jugador* j) override { *log << "robaMuerto:" + j->ID(); }
    void habilitarRobarCarta() override { *log << "habilitarRobarCarta"; }
    void quitarFlecha() override { *log << "quitarFlecha"; }
    void jugadorRobaCartas(Jugador* j, int n) override
    {
        *log << QStringLiteral("robaCartas:%1:%2").arg(j->ID()).arg(n);
    }
    void mostrarPuntosTotal(int otro, int propio) override
    {
        *log << QStringLiteral("puntosTotal:%1:%2").arg(otro).arg(propio);
    }
};

// The frame under both of its interfaces: VistaMesa for the general table scene, and MarcoRumy,
// through which the rummy scene gets to the area.
class MarcoGrabador : public VistaMesa, public MarcoRumy {
public:
    QStringList* log = nullptr;
    AreaGrabadora* area = nullptr;
    MesaScene* delegado = nullptr;
    void setDelegate(MesaScene* e) override { delegado = e; }
    MesaScene* delegate() const override { return delegado; }
    // Turns, connections and match confirmations are dropped without an entry, which keeps the
    // expected logs down to the rummy calls.
    void nuevoTurno(Jugador*, int) override {}
    void terminaTurno(Jugador*) override {}
    void desconexionJugador(Jugador*, int) override {}
    void reconexionJugador(Jugador*) override {}
    void mostrarConfirmacionPartido(const QStringList&) override {}
    void registrarRespuestaConfirmacionPartido(const QStringList&) override {}
    void mostrarEtiquetaError(const QString& k) override { *log << "etiquetaError:" + k; }
    VistaRumy* vistaRumy() const override { return area; }
    void nuevaRonda(const QList<Carta>& c) override { *log << "nuevaRonda:" + textoCartas(c); }
    void ganadoresJuego(const QList<Jugador*>& js, bool gano, bool abandono) override
    {
        *log << QStringLiteral("ganadores:%1:%2:%3").arg(js.size()).arg(gano).arg(abandono);
    }
    void mostrarTextoError(const QString& k) override { *log << "textoError:" + k; }
};

// Holds the log and ties the recorders to it. The wiring is done in the constructor body, when log
// and marco already exist, so their addresses can be handed out.
class Shell : public platform::View, public testkit::VistaLobbyNula {
public:
    Shell() : platform::View(QStringLiteral("lobby"))
    {
        area = new AreaGrabadora();
        addChild(area);
        area->log = &log;
        area->mano.log = &log;
        marco.log = &log;
        marco.area = area;
    }
    QStringList log;
    MarcoGrabador marco;
    AreaGrabadora* area;
    VistaMesa* mesaLayout() override { return &marco; }
};

// The root view that Juego is built on. The shell is created by its member initializer before the
// constructor body hangs it under root.
class Raiz : public RaizJuego {
public:
    Raiz() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    Shell* shell = new Shell();
};

// The rummy factory whose dealer talks over a fake link.
using FactoriaRumy = testkit::FactoryEnlaceFalsoDe<RumyFactory, RumyDealer>;

// A server message goes in through llega, passes the dealer and the scene, and ends as entries in
// log(). A request from the hand goes the other way and ends in link->sent(). Tests compare these
// two ends and leave what lies between to the real classes.
class RumyEscena : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Several tests tear the scene down themselves; the owner tells whether it is still set
        // up, so it is not done twice.
        if (escena && escena->owner())
            escena->tearDown();
        // The scene goes first because it was set up with the game, and the game before the root
        // it was built on.
        escena.reset();
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        // Objects given to deleteLater are freed by the event loop, and none runs between tests,
        // so their deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A running game of the mode, and its table scene set up for a 2-seat table.
    void jugar(const QString& modo, int asientos = 2)
    {
        // A test may call this more than once, so the client's global state is reset before the
        // new mode is configured.
        testkit::reiniciarCliente();
        testkit::configurarCliente(
            {{"idJugadorWeb", YO}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}, {"modalidadWeb", modo}});
        auto f = std::make_unique<FactoriaRumy>();
        // The registry takes ownership two lines down, so the plain pointer is kept now to reach
        // the fake link later.
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<Raiz>();
        juego = std::make_unique<Juego>(*raiz);
        link = factory->link;
        mesa = std::make_unique<Mesa>(QStringLiteral("m1"));
        mesa->setMaxJugadores(asientos);
        // The user sits at seat 0 and player 201 at seat 1, whatever the number of seats.
        mesa->addJugador(0, Usuario::jugador());
        mesa->addJugador(1, JugadoresOnline::getById("201"));
        escena = Factory::crearMesaScene(mesa.get());
        escena->setUp(juego.get());
        // Whatever the set-up sent or logged is thrown away, so tests can compare whole lists. A
        // test interested in the set-up calls has to tear down, clear the log and set up again.
        link->clearSent();
        log().clear();
    }
    RumyMesaScene* rumy() const { return dynamic_cast<RumyMesaScene*>(escena.get()); }
    QStringList& log() { return raiz->shell->log; }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }

    testkit::FakeServices fx;
    FactoriaRumy* factory = nullptr;
    std::unique_ptr<Raiz> raiz;
    std::unique_ptr<Juego> juego;
    // A QPointer turns null by itself if the link is deleted together with its dealer.
    QPointer<testkit::FakeLink> link;
    std::unique_ptr<Mesa> mesa;
    std::unique_ptr<MesaScene> escena;
};

} // namespace

TEST_F(RumyEscena, setUpLinksDealerAndAreaAndHidesTheCardsPerTurnTearDownUnlinks)
{
    jugar("buraco");
    auto* datos = raiz->shell->area->child(QStringLiteral("datosBuraco"));
    EXPECT_FALSE(datos->child(QStringLiteral("campoCartas"))->isVisible());
    EXPECT_FALSE(datos->child(QStringLiteral("iconoDosCartas"))->isVisible());
    EXPECT_TRUE(datos->child(QStringLiteral("campoTrinca"))->isVisible());
    EXPECT_EQ(raiz->shell->area->delegado, rumy());
    llega("1013", {"40"});
    EXPECT_EQ(log(), QStringList{"mazo:40"});
    escena->tearDown();
    EXPECT_EQ(raiz->shell->area->delegado, nullptr);
    // Removes the entry left by the unlinking, so the empty log at the end speaks only for the two
    // late messages.
    log().clear();
    llega("1013", {"40"});
    llega("1014", {"201", "7", "2", "C", "4", "0"});
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(RumyEscena, enablingClearsTheFourFlagsThenGrants)
{
    jugar("buraco");
    RumyMesaRules* reglas = RumyMesaRules::rumyRules();
    ASSERT_NE(reglas, nullptr);
    llega("1008", {"CB", "TP", "TC", "PT"});
    EXPECT_TRUE(reglas->puedeRobarCarta && reglas->puedeRobarPozo && reglas->puedeTirarCarta &&
                reglas->puedePasarTurno);
    EXPECT_EQ(log(), QStringList({"habilitarRobarCarta", "habilitarTomarPozo", "habilitarTirarCartas",
                                  "quitarFlecha", "habilitarPasarTurno"}));
    // A new list replaces the old one instead of adding to it: the two draw permissions are gone
    // although nothing revoked them by name. The unknown ZZ is passed over.
    llega("1008", {"TC", "PT", "ZZ"});
    EXPECT_FALSE(reglas->puedeRobarCarta || reglas->puedeRobarPozo);
    EXPECT_TRUE(reglas->puedeTirarCarta && reglas->puedePasarTurno);
    // With no arguments the clearing still happens and nothing is granted afterwards.
    llega("1008");
    EXPECT_FALSE(reglas->puedeRobarCarta || reglas->puedeRobarPozo || reglas->puedeTirarCarta ||
                 reglas->puedePasarTurno);
}

TEST_F(RumyEscena, theTakePileRequestByGame)
{
    const QList<Carta> dos{Carta("7", "C", "0"), Carta("7", "D", "1")};
    jugar("buraco");
    // In Buraco the meld number and the cards do not travel: the request is the bare TP.
    rumy()->rumyMesa_robarPozo(7, dos);
    EXPECT_EQ(link->sent(), QStringList{"1010|TP"});
    for (const char* modo : {"canasta", "tranca", "cerrado", "vorn", "handandfoot"}) {
        SCOPED_TRACE(modo);
        // The old scene is unlinked while its game still exists, because jugar replaces the game
        // and the root under it.
        escena->tearDown();
        jugar(modo);
        ASSERT_NE(dynamic_cast<CanastaMesaScene*>(escena.get()), nullptr);
        rumy()->rumyMesa_robarPozo(7, dos);
        // With no meld and no cards the -1 is still sent, so the message keeps its number field.
        rumy()->rumyMesa_robarPozo(-1, {});
        // On the wire the suit comes before the number: Carta("7", "C", "0") becomes C|7|0.
        EXPECT_EQ(link->sent(), QStringList({"1010|TP|7|C|7|0|D|7|1", "1010|TP|-1"}));
    }
}

TEST_F(RumyEscena, requestsFromTheHandAndTheStock)
{
    jugar("buraco");
    rumy()->rumyMesa_robarCarta();
    rumy()->rumyMesa_tirarCarta(Carta("5", "P", "0"));
    rumy()->rumyMesa_tirarCarta(std::nullopt); // several cards selected
    rumy()->rumyMesa_pasarTurno();
    rumy()->rumyMesa_exponerJuego({Carta("4", "C", "0"), Carta("5", "C", "0"), Carta("6", "C", "0")});
    rumy()->rumyMesa_colocarCartas(4, {Carta("7", "C", "1")});
    // Six calls give five messages. The discard without a card sends nothing and leaves the text
    // error checked below.
    EXPECT_EQ(link->sent(),
              QStringList({"1010|CB", "1010|TC|P|5|0", "1010|PT", "1014|C|4|0|C|5|0|C|6|0", "1015|4|C|7|1"}));
    EXPECT_EQ(log(), QStringList{"textoError:masCartaSeleccionada"});
}

TEST_F(RumyEscena, refusedRequestsShowOneLabelOrNone)
{
    jugar("buraco");
    llega("666", {"1010E904", ""});
    llega("666", {"1015E901", ""});
    llega("666", {"1010E999", ""});
    llega("666", {"1014E908", ""});
    llega("666", {"1011E900", ""});
    // Five refusals arrive and three labels are expected, in order of arrival; a code with no
    // label leaves no trace.
    EXPECT_EQ(log(), QStringList({"etiquetaError:tooltip_2", "etiquetaError:todaviaNoPuedeCortar",
                                  "etiquetaError:noSumaPuntosSuficientes"}));
}

TEST_F(RumyEscena, drawsPushThePileDelayFromTheLaterOfNowAndTheHeldMoment)
{
    jugar("buraco");
    ManoGrabadora& mano = raiz->shell->area->mano;
    const qint64 t0 = fx.scheduler.now();
    llega("1011", {"201", "CB", "2"});
    fx.scheduler.advance(100);
    llega("1011", {"201", "CB", "2"});
    // Each card adds 500 ms. The first draw of two holds the pile until t0 + 1000; the second
    // comes at t0 + 100, before that moment, and so counts from it: 1000 + 1000 = 2000. Counting
    // from now would give 1100 and let the two draws overlap.
    EXPECT_EQ(mano.delay, t0 + 2000);
    fx.scheduler.advance(5000); // long after: the next draw counts from now
    llega("1011", {YO, "CB", "C", "3", "1"});
    // The held moment, t0 + 2000, is long past at t0 + 5100, so it no longer counts. The user's
    // own draw names its card instead of a count and adds the 500 of a single one.
    EXPECT_EQ(mano.delay, fx.scheduler.now() + 500);
}

TEST_F(RumyEscena, winnersShowHalfASecondLaterAndNeverAfterTearDown)
{
    jugar("buraco");
    llega("1018", {YO});
    // Stops one millisecond short, so the half second is checked from both sides.
    fx.scheduler.advance(499);
    EXPECT_TRUE(log().isEmpty());
    fx.scheduler.advance(1);
    // One winner, the user won, and nobody abandoned.
    EXPECT_EQ(log(), QStringList{"ganadores:1:1:0"});
    log().clear();
    llega("1019", {"201"});
    // The tear-down falls inside the half second, while the announcement is still waiting.
    escena->tearDown();
    fx.scheduler.advance(1000);
    // Looks for the one entry instead of an empty log, because the tear-down writes its own.
    EXPECT_FALSE(log().contains("ganadores:1:0:1"));
}

TEST_F(RumyEscena, messagesReachTheirViews)
{
    jugar("buraco");
    llega("1006", {"P", "5", "0"});
    llega("1004", {"201"});
    llega("1011", {"201", "TP"});
    llega("1011", {"201", "TC", "P", "9", "1"});
    llega("1029", {"201", "800", "x", "300"});
    // A meld cut off after its number: it still reaches the hand, but with no player, number 0 and
    // no cards.
    llega("1014", {YO, "7"});
    // In the totals the first pair is the opponent's, so 800 goes in as the other side's score and
    // 300 as the user's; the x in between is not used.
    EXPECT_EQ(log(), QStringList({"nuevaRonda:[5|P|0]", "ocultarResultadosMano",
                                  "jugadorRobaPozo:201:", "quitarFlecha", "jugadorTiroCarta:201[9|P|1]",
                                  "puntosTotal:800:300", "exponer:-:0:"}));
}

TEST_F(RumyEscena, vornHidesTheNumberSortCanastaKeepsIt)
{
    jugar("vorn");
    EXPECT_NE(dynamic_cast<VornMesaScene*>(escena.get()), nullptr);
    // The sort button is set during set-up, and jugar has already cleared that part of the log, so
    // the same scene is set up a second time to see it.
    escena->tearDown();
    log().clear();
    escena->setUp(juego.get());
    EXPECT_TRUE(log().contains("botonOrdenarNumero:0"));
    escena->tearDown();
    jugar("canasta");
    escena->tearDown();
    log().clear();
    escena->setUp(juego.get());
    EXPECT_FALSE(log().contains("botonOrdenarNumero:0"));
}

TEST_F(RumyEscena, aDealerOfAnotherFamilyFailsTheSetUp)
{
    jugar("buraco");
    // Leaves the first scene without an owner, so TearDown passes it by once another dealer is
    // registered.
    escena->tearDown();
    // A plain NetDealer is not a RumyDealer, which is what the rummy scene needs to find.
    NetDealer::registerNetDealer(std::make_unique<NetDealer>(nullptr));
    auto otra = std::make_unique<RumyMesaScene>(mesa.get());
    EXPECT_THROW(
        {
            try {
                otra->setUp(juego.get());
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Invalid dealer for scene!");
                // Thrown again after its text is checked, so that EXPECT_THROW still sees the
                // type.
                throw;
            }
        },
        std::logic_error);
    // A refused set-up must not leave the scene half linked: with an owner it would look like a
    // running table.
    EXPECT_EQ(otra->owner(), nullptr);
}
