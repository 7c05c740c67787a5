/*
 * Drives the lobby's chat panel without a network. Received lines enter through ChatManager, as
 * they would in play, and what the panel sends is read back from a FakeLink as the exact outgoing
 * text. The fake scheduler moves time by hand, so the welcome delay and the size animation can be
 * checked to the millisecond and the frame. The choice of private partner, made by an event,
 * decides which area a line lands in and which code a sent line carries.
 */
#include "UI/lobby/ChatLobby.h"

#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/OurTextInput.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "UsuarioDePrueba.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/net/NetDealer.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "platform/QtAssets.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class ChatLobbyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Earlier tests may have left state in the client's singletons, so it is reset before the
        // user, the dealer and the language are set up. The panel comes last because it works on
        // top of them.
        testkit::reiniciarCliente();
        configurarAna();
        auto l = std::make_unique<testkit::FakeLink>();
        // Ownership moves to the NetDealer on the next line; this pointer is just borrowed to look
        // at what was sent.
        link = l.get();
        NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        Idioma::getInstance().cambiarIdioma("es");
        // Runs what is already queued, so the delays measured later start with the panel.
        fx.scheduler.flush();
        chat = std::make_unique<ChatLobby>();
    }
    void TearDown() override
    {
        // The panel goes before the shared state is reset. The last call deletes what was left to
        // deleteLater, as no event loop runs here to do it.
        chat.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString publico() const { return chat->textoChat()->text(); }
    QString privado() const { return chat->textoChatPrivado()->text(); }
    void partner(Jugador* j)
    {
        // The same event that the player list sends when a private message is started.
        ChatManager::dispatchEvent(JugadorEvent(ChatManager::EVENT_NEW_PRIV_TARGET, j));
    }

    // Declared first and so destroyed last, after the members below it.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    testkit::FakeLink* link = nullptr;
    std::unique_ptr<ChatLobby> chat;
    Jugador bob{"200", "Bob"};
    Jugador caro{"300", "Caro"};
};

TEST_F(ChatLobbyTest, publicLinesAreEscapedAndSendingGoesToTheLobby)
{
    ChatManager::recvChatMsg(&bob, "<b>hola</b> & adios", ChatManager::CHANNEL_LOBBY);
    EXPECT_TRUE(publico().contains("Bob: <b>hola</b> & adios")) << publico().toStdString();
    // The area shows the characters as they were typed, while its markup must not contain them as
    // a tag.
    EXPECT_FALSE(chat->textoChat()->htmlText().contains("<b>hola"));
    chat->textoMandar()->setText("buenas");
    chat->enviar();
    EXPECT_EQ(link->sent("2"), QStringList{"2|buenas"});
    EXPECT_EQ(chat->textoMandar()->text(), "");
    // The field was emptied by the first sending, so this one has nothing to send and the count
    // stays at 1.
    chat->enviar();
    EXPECT_EQ(link->sent("2").size(), 1);
}

TEST_F(ChatLobbyTest, theWelcomeLineShowsAfterOneAndAHalfSeconds)
{
    // One millisecond short of the delay shows nothing yet; the next one brings the line.
    fx.scheduler.advance(ChatLobby::BIENVENIDA_MS - 1);
    EXPECT_FALSE(publico().contains(Idioma::getEtiqueta("bienvenidoLobby")));
    fx.scheduler.advance(1);
    EXPECT_TRUE(publico().contains(Idioma::getEtiqueta("bienvenidoLobby")));
}

TEST_F(ChatLobbyTest, anAreaDropsItsOldestLinesAtTheLimitAndAHugeLineIsCut)
{
    const int max = ChatLobby::maxLargoTexto();
    // Each message has 50 characters, 10000 in all. The number is padded to three digits so that
    // searching for "linea 000" cannot match another line.
    for (int i = 0; i < 200; ++i)
        ChatManager::recvChatMsg(&bob, QString("linea %1 ").arg(i, 3, 10, QChar('0')) + QString(40, 'x'),
                                 ChatManager::CHANNEL_LOBBY);
    EXPECT_LE(chat->historialPublico().largo(), max);
    EXPECT_FALSE(publico().contains("linea 000"));
    EXPECT_TRUE(publico().contains("linea 199"));
    // This one message is longer than the limit, so dropping older lines is not enough and the
    // line itself has to be cut.
    ChatManager::recvChatMsg(&bob, QString(100000, 'y'), ChatManager::CHANNEL_LOBBY);
    ChatManager::recvChatMsg(&bob, "fin", ChatManager::CHANNEL_LOBBY);
    EXPECT_LE(chat->historialPublico().largo(), max);
    EXPECT_LE(publico().size(), max + 10);
}

TEST_F(ChatLobbyTest, privateConversation)
{
    partner(&bob);
    EXPECT_TRUE(chat->indicadorPrivado()->isVisible());
    EXPECT_EQ(chat->indicadorPrivado()->textoEtiqueta(), "Bob");
    chat->textoMandar()->setText("psst");
    chat->enviar();
    // A private line goes out under code 7 with the partner's id, a public one under code 2 with
    // the text alone.
    EXPECT_EQ(link->sent("7"), QStringList{"7|200|psst"});
    EXPECT_TRUE(privado().contains("psst"));
    // A private line from somebody other than the partner goes to the public area with a label, so
    // it is not mixed into the open conversation.
    ChatManager::recvChatMsg(&caro, "otra", ChatManager::CHANNEL_PRIV);
    EXPECT_TRUE(publico().contains("Caro: otra"));
    EXPECT_TRUE(publico().contains(Idioma::getEtiqueta("mensajePrivadoDe")));
    EXPECT_FALSE(privado().contains("otra"));
    ChatManager::recvChatMsg(&bob, "respuesta", ChatManager::CHANNEL_PRIV);
    EXPECT_TRUE(privado().contains("Bob: respuesta"));

    partner(&caro); // a new partner relabels the tab and empties the area
    EXPECT_EQ(chat->indicadorPrivado()->textoEtiqueta(), "Caro");
    EXPECT_EQ(privado(), "");

    int limpiezas = 0;
    QObject dueno;
    ChatManager::addEventListener(ChatManager::EVENT_CLEAN_PRIV_TARGET, &dueno,
                                  [&](const platform::Event&) { ++limpiezas; });
    // Clicking the tab ends the conversation: the event goes out once, the tab hides and the next
    // line is public again.
    chat->alClicPrivado();
    EXPECT_EQ(limpiezas, 1);
    EXPECT_FALSE(chat->indicadorPrivado()->isVisible());
    chat->textoMandar()->setText("a todos");
    chat->enviar();
    EXPECT_EQ(link->sent("2"), QStringList{"2|a todos"});
}

TEST_F(ChatLobbyTest, twoSizePressesEndSmallThroughTheShrinkFrames)
{
    chat->alternarTamanio();
    fx.scheduler.frames(15);
    EXPECT_EQ(chat->frame(), ChatLobby::FRAME_AGRANDADO);
    EXPECT_DOUBLE_EQ(chat->altoAreas(), 318);
    EXPECT_DOUBLE_EQ(chat->textoChat()->y(), 56.05);
    chat->alternarTamanio();
    // Nine frames into the shrinking the areas already have their small size and place; five more
    // bring the counter back to frame 1.
    fx.scheduler.frames(9);
    EXPECT_EQ(chat->frame(), 30);
    EXPECT_DOUBLE_EQ(chat->altoAreas(), 95);
    EXPECT_DOUBLE_EQ(chat->textoChat()->y(), 280);
    fx.scheduler.frames(5);
    EXPECT_EQ(chat->frame(), 1);
    EXPECT_FALSE(chat->agrandado());
}

TEST_F(ChatLobbyTest, aLineArrivingWhileScrolledBackDoesNotMoveTheView)
{
    for (int i = 0; i < 40; ++i)
        ChatManager::recvChatMsg(&bob, QString("l%1").arg(i), ChatManager::CHANNEL_LOBBY);
    // Scrolls to the top, as a user reading old lines would, and remembers the first visible line
    // to compare after the arrival.
    chat->scrollBar()->scrollTo(0);
    const int linea = chat->textoChat()->campoTexto()->scrollV();
    ChatManager::recvChatMsg(&bob, "nueva", ChatManager::CHANNEL_LOBBY);
    EXPECT_EQ(chat->textoChat()->campoTexto()->scrollV(), linea);
}

} // namespace
