// The dealer against the scripted server over loopback: the real socket transport, frames and
// scrambler, with scene stand-ins that do what the login and lobby scenes do.
#include "ReinicioCliente.h"
#include "DebugCapture.h"
#include "FakeServices.h"
#include "RecordingDelegates.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/net/NetDealer.h"
#include "event/JugadorChatEvent.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Given to the scripted server and, as the deployment's semilla, to the client, so that both ends
// use the same key.
const QString KEY = QStringLiteral("qwertyu");
const QString YO = QStringLiteral("100");
// This and the table key are distinctive strings, so that finding one in the diagnostic output can
// only mean that it leaked there.
const QString PASSWORD = QStringLiteral("pw-del-usuario");
const QString CLAVE_MESA = QStringLiteral("clave-de-la-mesa");

// What the login scene and the lobby scene do with the dealer: after either login answer, the
// user's profile and the four queries; on the user's first update, the reconnection request when
// it was one, then the lobby's player and table feeds.
class Escenas : public testkit::RecordingDelegates {
public:
    void doLogin() override
    {
        // Recorded before anything is requested, so the login call stands first in the list
        // whatever follows.
        RecordingDelegates::doLogin();
        pedirDatos(false);
    }
    void esReconexion() override
    {
        RecordingDelegates::esReconexion();
        pedirDatos(true);
    }

private:
    // Sends the profile request and then the four queries at once, five messages in all. The
    // player and table feeds wait for the profile to come back.
    void pedirDatos(bool reconexion)
    {
        Jugador* yo = Usuario::jugador();
        // A one-time listener, because later updates of the user must not ask for the feeds again.
        // It is in place before the request goes out.
        yo->addOnceListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                            [reconexion](const platform::Event&) {
                                // Looked up when the profile arrives, not captured beforehand, so
                                // the lambda holds no reference to an earlier dealer.
                                NetDealer& d = NetDealer::instance();
                                // The table being resumed is asked for first: the server sees 47
                                // ahead of 4, 9 and 12.
                                if (reconexion)
                                    d.requestReconexion();
                                d.setupJugadores();
                                d.setupMesas();
                            });
        yo->update();
        NetDealer& d = NetDealer::instance();
        d.consultarVidas();
        d.consultarTipoCambioVidas();
        d.consultarVip();
        d.consultarCostoCambioNick();
    }
};

// The answer to message 37, seventeen fields long. The sixth, 2500, is the one the test reads back
// as the user's balance.
QStringList perfil(const QString& id)
{
    return {id, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "http://f/yo.png",
            "", "2", "1500",  "30",         "4", "1",    "1"};
}

class DealerLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        reiniciarTodo();
        peer = std::make_unique<testkit::ScriptedPeer>(KEY);
        // The server must be listening before its port can go into the start variables below. If
        // it cannot, the setup stops here.
        ASSERT_TRUE(peer->listen());
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", KEY}});
        QVariantMap vars{{"idJugadorWeb", YO},
                         {"nickWeb", "Yo"},
                         {"passwordWeb", PASSWORD},
                         {"salas", "1|Norte"},
                         {"puertos", QString::number(peer->port())}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        // Noted as type and table name, or "-" when the event brings no table.
        for (const char* t : {Usuario::EVENT_JOIN_MESA, Usuario::EVENT_LEFT_MESA})
            Usuario::addEventListener(QString::fromLatin1(t), &owner, [this](const platform::Event& e) {
                const auto* m = e.as<MesaEvent>();
                eventos << e.type + ":" + (m && m->mesa ? m->mesa->nombre() : "-");
            });
        MesasOnline::addEventListener(MesasOnline::EVENT_READY, &owner,
                                      [this](const platform::Event& e) { eventos << e.type; });
        JugadoresOnline::addEventListener(JugadoresOnline::EVENT_READY, &owner,
                                          [this](const platform::Event& e) { eventos << e.type; });
        for (const char* t :
             {ChatManager::EVENT_CHAT_LOBBY, ChatManager::EVENT_CHAT_MESA, ChatManager::EVENT_CHAT_PRIV})
            ChatManager::addEventListener(QString::fromLatin1(t), &owner, [this](const platform::Event& e) {
                const auto* c = e.as<JugadorChatEvent>();
                // The class prefix is cut off, so "ChatManager.EVENT_CHAT_LOBBY" from player 7 is
                // noted as "EVENT_CHAT_LOBBY:7>hola".
                chats << e.type.mid(int(qstrlen("ChatManager."))) + ":" + c->jugador->ID() + ">" + c->msg;
            });

        NetDealer::registerNetDealer(std::make_unique<NetDealer>(NetDealer::crearManejoComunicacion()));
        // The scenes are attached before a test begins to spin the event loop, so the login answer
        // finds them in place.
        escenas.attach(NetDealer::instance());
    }

    void TearDown() override
    {
        // The client goes first, while the server it talks to still exists. The server follows,
        // and the final spin handles the events both have left behind.
        reiniciarTodo();
        peer.reset();
        testkit::spinPending();
    }

    static void reiniciarTodo()
    {
        testkit::reiniciarCliente();
    }

    // Socket data moves only while the event loop runs, so tests wait through this instead of
    // looking right after a send. The limit keeps a failing test from hanging.
    static bool spin(const std::function<bool()>& cond) { return testkit::spinUntil(cond, 15000); }

    // The client's messages after the first `desde`, as "code|args".
    QStringList textos(int desde = 0) const
    {
        // Message 0 is the login record, so textos(1) means everything sent after it.
        QStringList r;
        const auto m = peer->messages();
        for (int i = desde; i < m.size(); ++i)
            r << m[i].text;
        return r;
    }
    // Counts every message since the start of the test, not just new ones; the expected number
    // grows from step to step.
    bool llegaron(int n)
    {
        return spin([&] { return peer->messages().size() >= n; });
    }

    // Logged in: the login record arrived and was answered.
    void login(const QString& respuesta)
    {
        // A failed assertion leaves only this helper, not the test that called it. The tests
        // therefore assert their next message count straight afterwards.
        ASSERT_TRUE(llegaron(1));
        EXPECT_EQ(peer->frameTypes().first(), "I"); // identified before the login record
        const auto record = peer->messages().first();
        ASSERT_EQ(record.code, "0");
        // Skips the first field of the record and compares the two that carry the user id and the
        // password.
        EXPECT_EQ(record.args.mid(1, 2), QStringList({YO, PASSWORD}));
        peer->sendText("0|" + respuesta);
    }

    testkit::FakeServices fx;
    std::unique_ptr<testkit::ScriptedPeer> peer;
    Escenas escenas;
    QObject owner;
    QStringList eventos;
    QStringList chats;
};

} // namespace

TEST_F(DealerLoopback, fromLoginThroughTheLobbyFeedsToJoiningATableChatAndErrors)
{
    // Started before the login, so that the record with the password is sent while output is being
    // captured.
    testkit::DebugCapture captura;
    login("OK");
    // The login record plus the five messages of pedirDatos.
    ASSERT_TRUE(llegaron(6));
    EXPECT_EQ(textos(1), QStringList({"37|100", "499|", "496|", "498|", "401|"}));

    // The profile raises the user's first update, which sends the three feed requests: six
    // messages become nine.
    peer->send("37", perfil(YO));
    ASSERT_TRUE(llegaron(9));
    EXPECT_EQ(textos(6), QStringList({"4|", "9|", "12|"}));
    EXPECT_EQ(Usuario::saldo(), 2500);

    // Two players of four fields each. The user is in the list as well, like any other player.
    peer->send("4", {"7", "Ana", "0", "2", YO, "Yo", "0", "1"});
    // A table takes twelve fields, then four for each seated player, whose number is in the ninth.
    // m1 has Ana and so takes sixteen, while m2 is empty and ends after twelve.
    peer->send("12", {"m1", "1",   "0", "-",     "-", "100", "-", "4",
                      "1",  "con", "0", "0;500", "7", "Ana", "0", "http://f/ana.png",
                      "m2", "1",   "1", "-",     "-", "200", "-", "2",
                      "0",  "sin", "1", "1"});
    ASSERT_TRUE(spin([&] { return eventos.contains(MesasOnline::EVENT_READY); }));
    EXPECT_EQ(eventos, QStringList({JugadoresOnline::EVENT_READY, MesasOnline::EVENT_READY}));
    Mesa* m1 = MesasOnline::getById("m1");
    Mesa* m2 = MesasOnline::getById("m2");
    EXPECT_EQ(MesasOnline::count(), 2);
    EXPECT_EQ(m1->jugadorAt(0), JugadoresOnline::getById("7"));
    EXPECT_EQ(JugadoresOnline::getById("7")->data().foto, "https://f/ana.png");
    EXPECT_TRUE(m2->privada());

    // Two requests are sent without waiting. The empty key for m1 still takes its place in the
    // message, as "17|m1||2", so the seat stays in the fourth position.
    Usuario::joinMesa(m2, CLAVE_MESA, 1);
    Usuario::joinMesa(m1, QString(), 2);
    ASSERT_TRUE(llegaron(11));
    EXPECT_EQ(textos(9), QStringList({"17|m2|" + CLAVE_MESA + "|1", "17|m1||2"}));
    // The first request is refused and the second accepted. The user's table is set only once 23
    // confirms the seat, and the refusal must not prevent that.
    peer->send("666", {"17E102"});
    peer->send("23", {"m1", YO, "", "2", ""});
    ASSERT_TRUE(spin([&] { return Usuario::mesa() == m1; }));
    EXPECT_EQ(m1->jugadorAt(2), Usuario::jugador());
    EXPECT_EQ(eventos.last(), "Usuario.EVENT_JOIN_MESA:m1");

    peer->send("2", {"7", "-", "hola"});
    peer->send("20", {"m1", "7", "-", "en la mesa"});
    peer->send("7", {"7", "-", "a solas"});
    ASSERT_TRUE(spin([&] { return chats.size() == 3; }));
    EXPECT_EQ(chats, QStringList({"EVENT_CHAT_LOBBY:7>hola", "EVENT_CHAT_MESA:7>en la mesa",
                                  "EVENT_CHAT_PRIV:7>a solas"}));
    ChatManager::sendChatMsg(nullptr, "buenas", ChatManager::CHANNEL_LOBBY);
    ChatManager::sendChatMsg(nullptr, "suerte|a todos", ChatManager::CHANNEL_MESA);
    ChatManager::sendChatMsg(JugadoresOnline::getById("7"), "gracias", ChatManager::CHANNEL_PRIV);
    ASSERT_TRUE(llegaron(14));
    EXPECT_EQ(textos(11), QStringList({"2|buenas", "20|m1|suertea todos", "7|7|gracias"}));

    // The last error belongs to no channel and gives only error_invalidArgs. Messages on one
    // connection keep their order, so once that call is seen the four before it have been handled
    // too.
    for (const char* error : {"1023E1000", "10E105", "400E400", "0E5", "99E000"})
        peer->send("666", {error});
    ASSERT_TRUE(spin([&] { return escenas.calls.contains("error_invalidArgs"); }));
    EXPECT_EQ(escenas.calls,
              QStringList({"doLogin", "error_IntegrarMesa:17E102", "error_IntegrarMesa:1023E1000",
                           "error_CrearMesa:10E105", "error_cambiarNick:400E400", "error_login:0E5",
                           "error_invalidArgs"}));

    const QString diagnostico = testkit::DebugCapture::all();
    // Shows that traffic was written to the diagnostics at all; without it the two checks for
    // secrets would also pass on empty output.
    EXPECT_TRUE(diagnostico.contains(">>>>>"));
    EXPECT_FALSE(diagnostico.contains(PASSWORD));
    EXPECT_FALSE(diagnostico.contains(CLAVE_MESA));
}

TEST_F(DealerLoopback, aReconnectionLoginRebuildsTheUsersTableFrom15And19)
{
    login("RECONEXION");
    ASSERT_TRUE(llegaron(6));
    EXPECT_EQ(textos(1), QStringList({"37|100", "499|", "496|", "498|", "401|"}));
    peer->send("37", perfil(YO));
    // One more than after a plain login, because the reconnection request goes out ahead of the
    // three feeds.
    ASSERT_TRUE(llegaron(10));
    EXPECT_EQ(textos(6), QStringList({"47|", "4|", "9|", "12|"}));

    // Message 15 describes the table, with its three places in the sixth field. Message 19 then
    // lists the players in groups of four, the seat being the third: the user sits at 1, between
    // Ana at 0 and Beto at 2.
    peer->send("15", {"m7", "-", "-", "-", "300", "3", "-", "pub", "con", "1", "0;x"});
    peer->send("19", {"7", "Ana", "0", "", YO, "Yo", "1", "", "8", "Beto", "2", ""});
    ASSERT_TRUE(spin([&] { return eventos.contains("Usuario.EVENT_JOIN_MESA:m7"); }));
    Mesa* m = Usuario::mesa();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nombre(), "m7");
    EXPECT_EQ(m->maxJugadores(), 3);
    EXPECT_EQ(m->cantJugadores(), 3);
    EXPECT_EQ(m->jugadorAt(1), Usuario::jugador());
    // The login answer ran only the reconnection handler, and rebuilding the table called no other
    // scene method.
    EXPECT_EQ(escenas.calls, QStringList{"esReconexion"});
}
