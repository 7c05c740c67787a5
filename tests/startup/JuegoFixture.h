/*
 * Runs a real Juego against a fake link and a recording main view, so tests can inject server
 * messages and read back what the game did. JuegoTest resets the client state, loads the settings,
 * registers a factory and only then builds the game, which creates its dealer and link through
 * that factory. Messages enter through `llega`, pass through the dealer and the scenes, and end as
 * strings in the shell's log or as entries in the root's lists. The shell also keeps the callbacks
 * it is handed, which lets a test play the user's click. Teardown destroys the game before the
 * state it works on is reset.
 */
#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/lobby/VistaLobby.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "core/scenes/baseScene.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

// The start variables carry this same id, so a message that names it concerns the logged-in user.
inline const QString YO = QStringLiteral("100");

// The profile answer (message 37) of a player.
inline QStringList perfil(const QString& id, const QString& saldo = QStringLiteral("2500"))
{
    // The fields are read by position, so none may be left out even when empty; `saldo` is the
    // sixth of 17.
    return {id, "-", "Perez", "1990-01-01", "F",  saldo, "10", "5", "1",
            "", "",  "2",     "1500",       "30", "4",   "1",  "1"};
}

// A lobby shell that writes every call into `llamadas` and keeps the callbacks it was given.
class ShellGrabador : public platform::View, public VistaLobby {
public:
    ShellGrabador() : platform::View(QStringLiteral("lobby")) {}

    // Calls are kept in order, with arguments after a colon, so one list comparison checks both
    // order and values. Tests clear it to ignore the set-up calls.
    QStringList llamadas;
    // Stored but not run: a test calls it to act as the window's OK. It is empty until
    // `informarErrorConectar` has been called, and calling an empty std::function throws.
    std::function<void()> alAceptar;
    std::function<void()> alReconectar;

    void informarErrorConectar(std::function<void()> fn) override
    {
        llamadas << "informarErrorConectar";
        alAceptar = std::move(fn);
    }
    void informarProblemasConexion() override { llamadas << "informarProblemasConexion"; }
    void informarConexonRestablecida() override { llamadas << "informarConexonRestablecida"; }
    void informarReconexionAltoNivel(std::function<void()> fn) override
    {
        llamadas << "informarReconexionAltoNivel";
        alReconectar = std::move(fn);
    }
    void avisoChatSuspendido(int dias) override
    {
        llamadas << QStringLiteral("avisoChatSuspendido:%1").arg(dias);
    }
    void setCartelMantenimiento(bool v) override
    {
        // The bool is written as a number, so true gives "cartelMantenimiento:1" and false
        // "cartelMantenimiento:0".
        llamadas << QStringLiteral("cartelMantenimiento:%1").arg(v);
    }
    void informarFormatoIncorrecto() override { llamadas << "informarFormatoIncorrecto"; }
    void irAVistaMesa() override { llamadas << "irAVistaMesa"; }
    void registerSaldo() override { llamadas << "registerSaldo"; }
    // A null table is accepted here and logged as "jugar:-", whereas `agregarMesa` and
    // `mesaCerrada` dereference theirs and need a real one.
    void jugar(Mesa* m) override { llamadas << "jugar:" + (m ? m->nombre() : QStringLiteral("-")); }
    void dejoDeJugar() override { llamadas << "dejoDeJugar"; }
    void initListaMesas() override { llamadas << "initListaMesas"; }
    void agregarMesa(Mesa* m) override { llamadas << "agregarMesa:" + m->nombre(); }
    void mesaCerrada(Mesa* m) override { llamadas << "mesaCerrada:" + m->nombre(); }
    void cargarValoresCrearMesa() override { llamadas << "cargarValoresCrearMesa"; }

    // The lobby scene's set-up and answers.
    LobbyDelegate* delegate = nullptr;
    LobbyDelegate* delegateLista = nullptr;
    QStringList chat;
    void setDelegate(LobbyDelegate* d) override
    {
        // Logs only whether a delegate was set or cleared, so a scene's tear-down shows up as
        // ":null" in the same ordered list.
        llamadas << QStringLiteral("setDelegate:%1").arg(d ? "scene" : "null");
        delegate = d;
    }
    void setDelegateListaJugadores(LobbyDelegate* d) override
    {
        llamadas << QStringLiteral("setDelegateListaJugadores:%1").arg(d ? "scene" : "null");
        delegateLista = d;
    }
    void registrarDatosUsuario() override { llamadas << "registrarDatosUsuario"; }
    void askMeta() override { llamadas << "askMeta"; }
    void addListenersClasificacion() override { llamadas << "addListenersClasificacion"; }
    void removeListenersClasificacion() override { llamadas << "removeListenersClasificacion"; }
    void updateSalas() override { llamadas << "updateSalas"; }
    void registrarUsuarioOpciones() override { llamadas << "registrarUsuarioOpciones"; }
    void setupLayout() override { llamadas << "setupLayout"; }
    void initRules() override { llamadas << "initRules"; }
    void updateRankings() override { llamadas << "updateRankings"; }
    void informarNuevaVersion() override { llamadas << "informarNuevaVersion"; }
    // Chat lines go to a list of their own and do not disturb comparisons of `llamadas`.
    void addToMainChat(const QString& linea) override { chat << linea; }
    int etiquetasConsultadas() const override { return 7; }
    void habilitarCambioNick() override { llamadas << "habilitarCambioNick"; }
    void exitoCambioNick() override { llamadas << "exitoCambioNick"; }
    void informarErrorNickYaExiste() override { llamadas << "informarErrorNickYaExiste"; }
    void informarVidasInsuficientes() override { llamadas << "informarVidasInsuficientes"; }
    void informarCreditosInsuficientes() override { llamadas << "informarCreditosInsuficientes"; }
    void informarNivelInsuficiente() override { llamadas << "informarNivelInsuficiente"; }
    void informarNombreMesaYaExiste() override { llamadas << "informarNombreMesaYaExiste"; }
    void informarPasswordInvalido() override { llamadas << "informarPasswordInvalido"; }
};

// The main view as the running game sees it: a root with a login view and a recording shell.
class RaizGrabadora : public RaizJuego {
public:
    // The shell goes in at index 0, which moves the login view up to index 1, so the login lies
    // above the lobby.
    RaizGrabadora()
    {
        login = new platform::View(QStringLiteral("login"), &root);
        shell = new ShellGrabador();
        root.addChildAt(shell, 0);
    }
    platform::View* vistaRaiz() override { return &root; }
    // Only notes the flag and restarts nothing, so the game under test lives on and can be
    // examined; false means a restart that is not full.
    void reloadImpl(bool completo) override { reinicios << completo; }
    bool gotoSala(const QString& sala) override
    {
        salas << sala;
        return true;
    }

    platform::View root{QStringLiteral("main")};
    platform::View* login = nullptr;
    ShellGrabador* shell = nullptr;
    QList<bool> reinicios;
    QStringList salas;
};

using FactoryDePrueba = testkit::FactoryEnlaceFalso;

// A scene that writes its set-up and tear-down into a shared log.
class EscenaGrabadora : public baseScene {
public:
    // The log belongs to the test and is shared by several scenes to show their relative order; it
    // must outlive them, because tearing down writes to it.
    EscenaGrabadora(const QString& nombre, QStringList* log) : baseScene(nombre), log_(log) {}
    void setUp(Juego* owner) override
    {
        // The base runs first here and last in `tearDown`, so both log entries are written while
        // the scene is set up.
        baseScene::setUp(owner);
        *log_ << "setUp:" + type();
    }
    void tearDown() override
    {
        *log_ << "tearDown:" + type();
        baseScene::tearDown();
    }

private:
    QStringList* log_;
};

// Fresh settings and registries, a factory on a fake link, and a running game on a recording root.
class JuegoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reiniciarTodo();
        // The game's goodbye view comes from the assets under "Logout"; a new view is made on each
        // request, and tests find it in the root by its name "logout".
        fx.assets->registerView("Logout", [] { return new platform::View(QStringLiteral("logout")); });
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", YO},
                         {"nickWeb", "Ana Maria"},
                         {"passwordWeb", "pw"},
                         {"salas", "1|Norte|2|Sur"},
                         {"puertos", "8185|8186"}};
        // Validation comes before the readers below, which all draw on this map.
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        auto f = std::make_unique<FactoryDePrueba>();
        // Ownership moves to Factory on the next line; the raw pointer is kept to reach the link
        // later.
        factory = f.get();
        Factory::registerFactory(std::move(f));
        // Construction already registers the rules and the dealer and enters the login scene, so
        // settings and factory must be in place by now.
        juego = std::make_unique<Juego>(raiz);
        // The link is made during the construction above, so it cannot be fetched any earlier.
        link = factory->link;
    }

    void TearDown() override
    {
        // The game goes first, while the root, the dealer and the registries its scenes use still
        // exist.
        juego.reset();
        reiniciarTodo();
        // Without a running event loop, objects released through deleteLater would survive into
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void reiniciarTodo() { testkit::reiniciarCliente(); }

    // Delivers a message as if the server had sent it: `llega("14", {"a"})` is message 14 with the
    // single argument "a".
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    // Logged in with "OK" and the own profile: login and lobby scenes on the stack.
    void enElLobby()
    {
        // The "OK" alone leaves the login scene waiting; the first update of the own player, here
        // the profile, pushes the lobby.
        llega("0", {"OK"});
        llega("37", perfil(YO));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
    }
    // Logged back into a running match: the table data and its players, the user at seat 1.
    void enLaMesa()
    {
        // "RECONEXION" announces a match in progress, the profile then opens the lobby, and the
        // table scene follows once table and players are known.
        llega("0", {"RECONEXION"});
        llega("37", perfil(YO));
        llega("15", {"m7", "-", "-", "-", "300", "3", "-", "pub", "con", "1", "0;x"});
        // Four entries per player, with id, name and seat in front: "7", "Beto", "0", "" puts Beto
        // at seat 0, and the twelve entries make three players, matching the "3" in the table
        // data.
        llega("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
        ASSERT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    }

    // Members are destroyed in reverse order, so the services, declared first, outlast the root
    // and the game.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    RaizGrabadora raiz;
    FactoryDePrueba* factory = nullptr;
    // The dealer owns the link; a QPointer turns null when the link is destroyed instead of
    // dangling.
    QPointer<testkit::FakeLink> link;
    std::unique_ptr<Juego> juego;
};
