// The player side of the lobby against the scripted server over loopback: the list filled and
// changed by the server, the searches and relations, blocking, the profile card and both chats.
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Main.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "config/Despliegue.h"
#include "core/Juego.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Given to the peer and to the client's configuration alike, so that both ends work with the same
// value.
const QString KEY = QStringLiteral("qwertyu");

// Runs the whole client in one process with the scripted server. The sockets are real but the
// client's scheduler is fake, so waiting has to serve both, which is what spin does.
class JugadoresLoopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        peer = std::make_unique<testkit::ScriptedPeer>(KEY);
        // The peer must be listening before entrar, which passes its port to the client.
        ASSERT_TRUE(peer->listen());
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", KEY}});
        // The views are registered before Main is constructed.
        Main::registrarVistas(*fx.assets);
        stage = std::make_unique<platform::Stage>();
        main = new Main();
        stage->add(main);
    }
    void TearDown() override
    {
        // The client is taken down before the peer it talks to; the events still pending after
        // that are then processed, and deferred deletions come last.
        delete main;
        stage.reset();
        testkit::reiniciarCliente();
        peer.reset();
        testkit::spinPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool spin(const std::function<bool()>& cond)
    {
        // advance(0) runs the scheduled work that is due without moving the fake clock, so waiting
        // for the network does not make the client's timers expire. A false result means the
        // condition did not come true in time.
        return testkit::spinUntil(
            [&] {
                fx.scheduler.advance(0);
                return cond();
            },
            15000);
    }
    // The last text the client sent with that code, once it has come.
    QString llego(const QString& code)
    {
        // Stays a null text if nothing new comes, which then fails the caller's comparison.
        QString r;
        spin([&] {
            const auto m = peer->messages();
            // Goes from the newest message back and skips those already returned. The mark is the
            // text plus its position from the start, which later arrivals do not change: the 20th
            // message is marked "56|FAV20". So a second, identical "56|FAV" counts as new.
            for (auto it = m.rbegin(); it != m.rend(); ++it)
                if (it->code == code && !vistos.contains(it->text + QString::number(m.rend() - it))) {
                    vistos << it->text + QString::number(m.rend() - it);
                    r = it->text;
                    return true;
                }
            return false;
        });
        return r;
    }
    void entrar()
    {
        // Follows the login step by step: the client's first message, the server's 0|OK, the
        // request for the own profile under code 37 and its answer. A failed ASSERT leaves just
        // this method, which is why the test checks lista afterwards.
        main->startGame({{"idJugadorWeb", "100"},
                         {"nickWeb", "Ana Maria"},
                         {"passwordWeb", "pw"},
                         {"modalidadWeb", "conga"},
                         {"idiomaWeb", "es"},
                         {"salas", "1|Sala Norte"},
                         {"puertos", QString::number(peer->port())}});
        fx.scheduler.advance(0);
        ASSERT_TRUE(spin([&] { return !peer->messages().isEmpty(); }));
        peer->sendText("0|OK");
        ASSERT_FALSE(llego("37").isEmpty());
        peer->send("37", {"100", "-", "Perez", "1990-01-01", "F", "1250000", "10", "5", "1", "", "", "2",
                          "1500", "30", "4", "1", "1"});
        // The lobby's first requests: the lists and the stored preferences.
        ASSERT_TRUE(spin([&] { return peer->messages().size() >= 17; }));
        // Fetched after the lobby's requests have gone out; both pointers are borrowed from the
        // views.
        lista = main->lobby()->lobby()->listaJugadores();
        chat = main->lobby()->lobby()->chatLobby();
    }
    void seleccionar(const QString& nick)
    {
        // Searches the model as it is now, so a filtered list offers just its own players. If the
        // nick is absent the selection stays as it was.
        DataProvider* m = lista->contenedor()->dataProvider();
        for (int i = 0; i < m->size(); ++i)
            if (m->getItem(i)->nickname() == nick)
                lista->contenedor()->setSelectedIndex(i);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    std::unique_ptr<testkit::ScriptedPeer> peer;
    std::unique_ptr<platform::Stage> stage;
    Main* main = nullptr;
    ListaJugadoresConectados* lista = nullptr;
    ChatLobby* chat = nullptr;
    QStringList vistos;
};

TEST_F(JugadoresLoopback, theListSearchesRelationsBlockingProfileAndChatsSendTheExactTexts)
{
    entrar();
    ASSERT_NE(lista, nullptr);
    // Code 4 brings four values per player, beginning with id and nick. Zoe is sent first but Beto
    // is shown first: the rows are ordered by nick, and the own player is among them.
    peer->send("4", {"201", "Zoe", "0", "1", "202", "Beto", "0", "2"});
    peer->send("12", {});
    ASSERT_TRUE(spin([&] { return lista->filasVisibles() == QStringList({"Ana Maria", "Beto", "Zoe"}); }));
    EXPECT_EQ(llego("56"), "56|FAV"); // the lobby's own request of the favourites
    // Code 5 adds a player and code 6 removes one by id, so Caro comes in and Zoe, 201, goes out.
    peer->send("5", {"203", "Caro", "3"});
    peer->send("6", {"201"});
    ASSERT_TRUE(spin([&] { return lista->filasVisibles() == QStringList({"Ana Maria", "Beto", "Caro"}); }));

    // The search ignores case: "car" finds Caro.
    lista->textoBuscar()->setText("car");
    lista->buscar();
    ASSERT_TRUE(spin([&] { return lista->filasVisibles() == QStringList({"Caro"}); }));
    lista->mostrarTodos();
    ASSERT_TRUE(spin([&] { return lista->filasVisibles().size() == 3; }));

    seleccionar("Beto");
    lista->agregarOBorrarFavorito();
    EXPECT_EQ(llego("48"), "48|202|FAV");
    lista->mostrarFavoritos();
    EXPECT_EQ(llego("56"), "56|FAV");
    // The answer carries ids alone; the row shown for 202 comes from the players already known.
    peer->send("56", {"FAV", "202"});
    ASSERT_TRUE(spin([&] { return lista->filasVisibles() == QStringList({"Beto"}); }));
    seleccionar("Beto");
    // The same button removes while the favourites are showing, so code 49 goes out instead of 48.
    lista->agregarOBorrarFavorito();
    EXPECT_EQ(llego("49"), "49|202|FAV");
    lista->mostrarTodos();
    ASSERT_TRUE(spin([&] { return lista->filasVisibles().size() == 3; }));

    seleccionar("Caro");
    lista->bloquear();
    EXPECT_EQ(llego("8"), "8|203|0");

    lista->datosJugador();
    EXPECT_EQ(llego("37"), "37|203");
    // The card opens when this answer arrives, not on the request. Its 4 and 3 are games played
    // and won, shown the other way round as "3/4".
    peer->send("37", {"203", "-", "Lopez", "2000-06-15", "F", "500", "4", "3", "0", "", "", "1", "1999", "10",
                      "2", "1", "1"});
    ASSERT_TRUE(spin([&] { return lista->panelDatosJugador() != nullptr; }));
    EXPECT_EQ(lista->panelDatosJugador()->campo("txtGanados")->text(), "3/4");

    peer->send("2", {"202", "Beto", "hola <b>"});
    ASSERT_TRUE(spin([&] { return chat->textoChat()->text().contains("Beto: hola <b>"); }));
    chat->textoMandar()->setText("buenas");
    chat->enviar();
    EXPECT_EQ(llego("2"), "2|buenas");
    // The selected player becomes the chat's partner, so the next line leaves under code 7 with
    // his id.
    seleccionar("Beto");
    lista->mensajePrivado();
    chat->textoMandar()->setText("psst");
    chat->enviar();
    EXPECT_EQ(llego("7"), "7|202|psst");
    peer->send("7", {"202", "Beto", "dime"});
    ASSERT_TRUE(spin([&] { return chat->textoChatPrivado()->text().contains("Beto: dime"); }));
}

} // namespace
