// The table scene base: the order of its set-up and tear-down, the dealer's table calls reaching
// the frame, the rewarded-video offer and publishing.
#include "core/scenes/MesaScene.h"

#include "MesaFixture.h"
#include "VistaLobbyNula.h"
#include "config/air/AdsManager.h"
#include "platform/Ads.h"

namespace {

// A frame that writes what reaches it, and what the scene and dealer links were at the time.
class FrameGrabador : public VistaMesa {
public:
    // Points at the shell's log, so calls to frame and shell stand in one list in the order they
    // came. It must be set before the first call, as the methods write through it unchecked.
    QStringList* log = nullptr;
    MesaScene* delegado = nullptr;
    void setDelegate(MesaScene* e) override
    {
        *log << (e ? "delegate" : "delegate:null");
        delegado = e;
    }
    MesaScene* delegate() const override { return delegado; }
    void nuevoTurno(Jugador* j, int s) override
    {
        *log << QStringLiteral("nuevoTurno:%1:%2").arg(j->ID()).arg(s);
    }
    void terminaTurno(Jugador* j) override { *log << "terminaTurno:" + j->ID(); }
    void desconexionJugador(Jugador* j, int s) override
    {
        *log << QStringLiteral("desconexion:%1:%2").arg(j->ID()).arg(s);
    }
    void reconexionJugador(Jugador* j) override { *log << "reconexion:" + j->ID(); }
    void mostrarConfirmacionPartido(const QStringList& c) override { *log << "confirmacion:" + c.join(','); }
    void registrarRespuestaConfirmacionPartido(const QStringList& c) override
    {
        *log << "respuesta:" + c.join(',');
    }
    void mostrarEtiquetaError(const QString& k) override { *log << "error:" + k; }
};

// A lobby shell that records the scene's calls with the dealer's table delegate at that moment.
class ShellGrabador : public platform::View, public testkit::VistaLobbyNula {
public:
    ShellGrabador() : platform::View(QStringLiteral("lobby")) { marco.log = &log; }
    QStringList log;
    FrameGrabador marco;
    void jugar(Mesa* m) override
    {
        // The suffixes hold the links as they are during this call, which the list's order alone
        // could not show. The parentheses are needed, since + binds tighter than ?:.
        log << "jugar:" + m->nombre() +
                   (NetDealer::instance().mesaDelegate() ? ":dealerLinked" : ":dealerFree") +
                   (marco.delegado ? ":frameLinked" : ":frameFree");
    }
    void dejoDeJugar() override
    {
        log << QStringLiteral("dejoDeJugar") +
                   (NetDealer::instance().mesaDelegate() ? ":dealerLinked" : ":dealerFree") +
                   (marco.delegado ? ":frameLinked" : ":frameFree");
    }
    VistaMesa* mesaLayout() override { return &marco; }
    void setAnimaciones(bool on) override { log << QStringLiteral("animaciones:%1").arg(on); }
    void mostrarAnimacion(const QString& a, Jugador* de, Jugador* para) override
    {
        // para may be null and is then written as "-"; de is read unchecked.
        log << "animacion:" + a + ":" + de->ID() + ":" + (para ? para->ID() : QStringLiteral("-"));
    }
    void obligarActualizarCliente() override { log << "actualizar"; }
};

class RaizGrabadora : public RaizJuego {
public:
    // shell already exists here although it is declared below: member initializers run before the
    // constructor's body.
    RaizGrabadora() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    ShellGrabador* shell = new ShellGrabador();
};

class Escena : public MesaFixture {
protected:
    void SetUp() override
    {
        MesaFixture::SetUp();
        // NetDealer::instance() is one for the whole program, so the fixture's game ends before a
        // second one starts. raiz stays, so frame() and area() still speak of the first shell;
        // these tests read log() instead.
        juego.reset();
        raizGrabadora = std::make_unique<RaizGrabadora>();
        juego = std::make_unique<Juego>(*raizGrabadora);
        // The earlier link died with its dealer; llega() needs the new game's.
        link = factory->link;
        enElLobby();
        mesaEnLista("m1", 4);
        entra("m1", YO, 0);
        ASSERT_EQ(juego->tiposEscenas().last(), "MesaScene");
        // To be used only while the table scene is on: the tests call it before the user's own
        // "24", not after.
        escena = dynamic_cast<MesaScene*>(juego->scene());
    }
    void TearDown() override
    {
        juego.reset();
        raizGrabadora.reset();
        MesaFixture::TearDown();
    }
    QStringList& log() { return raizGrabadora->shell->log; }

    std::unique_ptr<RaizGrabadora> raizGrabadora;
    MesaScene* escena = nullptr;
};

TEST_F(Escena, setUpLinksTheFrameFirstAndTheDealerLastTearDownUnlinksInReverse)
{
    // By the time of jugar() the frame can reach the scene but the dealer cannot, so the dealer
    // passes no table message on before the shell has set the table up.
    EXPECT_EQ(log(), QStringList({"delegate", "jugar:m1:dealerFree:frameLinked"}));
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), escena);
    log().clear();
    // The user's own leave ends the scene. The frame loses its delegate first, dejoDeJugar() runs
    // with the dealer still linked, and the dealer is freed last.
    llega("24", {"m1", YO});
    EXPECT_EQ(log(), QStringList({"delegate:null", "dejoDeJugar:dealerLinked:frameFree"}));
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), nullptr);
    EXPECT_EQ(juego->tiposEscenas().last(), "LobbyScene");
}

TEST_F(Escena, turnMessagesReachTheFrameByKind)
{
    log().clear();
    // The third field is 0 for a start and 1 for an end. A turn of 30 seconds reaches the frame as
    // 28, a disconnection's 45 unchanged, and a reconnection carries no time.
    llega("26", {"201", "jugada", "0", "30"});
    llega("26", {"201", "apuesta", "1", "30"});
    llega("26", {"202", "desconexion", "0", "45"});
    llega("26", {"202", "reconexion", "0", "45"});
    // A kind the scene does not know leaves no entry.
    llega("26", {"202", "otra", "0", "45"});
    EXPECT_EQ(log(),
              QStringList({"nuevoTurno:201:28", "terminaTurno:201", "desconexion:202:45", "reconexion:202"}));
}

TEST_F(Escena, confirmationGiftsErrorsAndTheForcedUpdateGoThroughTheSceneToFrameAndShell)
{
    log().clear();
    llega("70", {"x", "9000", "0"});
    llega("71", {"201", "SI"});
    escena->showError("formatoIncorrecto");
    escena->mesaLayout_activarAnimaciones(false);
    escena->mesa_mostrarAnimacion("perro", JugadoresOnline::getById("201"), nullptr);
    llega("910");
    EXPECT_EQ(log(), QStringList({"confirmacion:x,9000,0", "respuesta:201,SI", "error:formatoIncorrecto",
                                  "animaciones:0", "animacion:perro:201:-", "actualizar"}));
    link->clearSent();
    escena->mesaLayout_confirmarPartido(true);
    escena->mesaLayout_enviarAnimacion("regalarFlor", JugadoresOnline::getById("201"));
    // No target leaves the last field empty, but its separator stays, so the message keeps its
    // three parts.
    escena->mesaLayout_enviarAnimacion("perro", nullptr);
    EXPECT_EQ(link->sent(), QStringList({"70|SI", "45|regalarFlor|201", "45|perro|"}));
}

TEST_F(Escena, publishingCallsThePageFunctionWithTheValuesAsArgumentsOnTheWebBuildOnly)
{
    fx.hostPage.clearCalls();
    // Quotes and a bracket in the text must reach the page as part of one argument, not be read as
    // code; the number goes as "3".
    escena->FBPublish("img.png", "gané \"x\"); alert(1", "cap", 3);
    ASSERT_EQ(fx.hostPage.calls().size(), 1);
    EXPECT_EQ(fx.hostPage.calls().first().function, "publicarDesdeCliente");
    EXPECT_EQ(fx.hostPage.calls().first().args, QStringList({"img.png", "gané \"x\"); alert(1", "cap", "3"}));
    fx.hostPage.clearCalls();
    Opciones::setIsApp(true);
    escena->FBPublish("img.png", "d", "cap", 3);
    EXPECT_TRUE(fx.hostPage.calls().isEmpty());
    Opciones::setIsApp(false);
}

// The rewarded video is offered at tear-down only after a dealt match.
class Video : public Escena {
protected:
    void SetUp() override
    {
        Escena::SetUp();
        Opciones::setIsApp(true);
        // The hook counts the offers and opens a bare view. It drops the callback, so the offer
        // gets no answer.
        AdsManager::setAbrirOferta([this](platform::View* donde, std::function<void()>) {
            ++ofertas;
            return new platform::View("oferta", donde);
        });
        AdsManager::init("pub-1");
        // With a video loaded in both tests, only the dealt match can make the difference between
        // an offer and none.
        fx.ads.notify(platform::Ads::Kind::RewardedVideo, platform::Ads::Status::Loaded);
    }
    void TearDown() override
    {
        // The offer hook holds this fixture: a later table's tear-down must not reach it.
        AdsManager::reiniciar();
        Opciones::setIsApp(false);
        Escena::TearDown();
    }
    int ofertas = 0;
};

TEST_F(Video, noMatchNoOffer)
{
    EXPECT_FALSE(escena->shouldShowVideo());
    llega("24", {"m1", YO});
    EXPECT_EQ(ofertas, 0);
}

TEST_F(Video, aDealtMatchIsOfferedOnceAtTearDown)
{
    // Dealing alone offers nothing; the offer waits until the scene is torn down.
    escena->comenzarPartido();
    EXPECT_EQ(ofertas, 0);
    llega("24", {"m1", YO});
    EXPECT_EQ(ofertas, 1);
}

} // namespace
