// Every demo script of demo/ runs headless to its last step against the client started as
// ./scripts/run starts it (demo/params.json, demo/deployment.json). The peer's real-time pauses
// are only there for a person watching and are left out.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "platform/TextField.h"

#include <QDir>

namespace {

const QString DEMO = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");

// The lines the frame writes into the table chat.
class ChatGrabador : public ChatMesa {
public:
    QStringList lineas;
    void addToMainChat(const QString& l) override { lineas << l; }
};

class Demo : public ClienteFixture {
protected:
    // Runs demo/NAME.peer to its end; false when it did not get there.
    bool ejecutar(const QString& nombre)
    {
        const bool fin = ejecutarDemo(nombre, [this] {
            if (frame()) {
                chat = new ChatGrabador();
                frame()->setChatMesa(chat);
            }
        });
        return fin && spin([&] { return !escenas().isEmpty(); });
    }
    ChatGrabador* chat = nullptr;
};

TEST_F(Demo, everyScriptRunsToItsLastStep)
{
    const QStringList scripts = QDir(DEMO).entryList({"*.peer"}, QDir::Files, QDir::Name);
    ASSERT_TRUE(scripts.contains("lobby.peer"));
    ASSERT_TRUE(scripts.contains("mesa.peer"));
    for (const QString& s : scripts) {
        const QString nombre = s.chopped(5);
        EXPECT_TRUE(ejecutar(nombre))
            << nombre.toStdString() << " stopped at: " << peer->currentStep().toStdString();
        TearDown();
    }
}

TEST_F(Demo, theTableDemoSeatsTheUserWithThreePlayers)
{
    ASSERT_TRUE(ejecutar("mesa"));
    ASSERT_TRUE(spin([&] { return frame() && frame()->mesa() && frame()->mesa()->cantJugadores() == 4; }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_EQ(testkit::textOf(frame(), "nombre"), "Demo");
    EXPECT_EQ(puestos(), QStringList({"-", "Carla", "Beto", "Dario", "-", "-"}));
    ASSERT_NE(chat, nullptr);
    fx.scheduler.advance(LayoutJuegoGral::MS_BIENVENIDA);
    ASSERT_EQ(chat->lineas.size(), 1);
    EXPECT_TRUE(chat->lineas.first().contains(Idioma::getEtiqueta("bienvenidoMesa") + " Demo"));
}

TEST_F(Demo, theTableDemoEndsAskingToStartTheMatchWithTheAnswersInTheChat)
{
    ASSERT_TRUE(ejecutar("mesa"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(spin([&] { return frame()->popUpDuplicoApuesta()->isVisible(); }));
    EXPECT_TRUE(frame()->ventanaConfirmarPartido()->isVisible());
    EXPECT_EQ(chat->lineas.filter(Idioma::getEtiqueta("Eligio")).size(), 3);
}

} // namespace
