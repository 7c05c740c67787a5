// The main view's start-up paths without a server: the web start's settings, the installed app's
// handler seam, the room checks and the page's room change.
#include "UI/Main.h"

#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/Login.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/MobileHandler.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class MainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reiniciarTodo();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", "abcdefg"}});
        Main::registrarVistas(*fx.assets);
        main = new Main();
        stage.add(main);
    }
    void TearDown() override
    {
        delete main;
        Opciones::setIsApp(false);
        reiniciarTodo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void reiniciarTodo() { testkit::reiniciarCliente(); }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    platform::Stage stage;
    Main* main = nullptr;
};

} // namespace

TEST_F(MainTest, aPageWithoutParametersStartsTrucoInSpanishInOneRoomButCannotLogInAsAnyone)
{
    main->alCargarModulo();
    fx.scheduler.advance(0); // the packaged language file
    EXPECT_TRUE(main->started());
    EXPECT_EQ(Opciones::modalidad(), "truco_uy");
    EXPECT_EQ(Opciones::idioma(), "es");
    EXPECT_EQ(Servidor::salas(), QStringList({"1", "Sala 1"}));
    EXPECT_EQ(Servidor::puerto(), 8185);
    EXPECT_EQ(main->pantalla(), "Login");
    // No user id and no password: the login view says so and nothing connects.
    EXPECT_EQ(main->juego(), nullptr);
    EXPECT_FALSE(NetDealer::hayInstancia());
    EXPECT_TRUE(main->login()->campoMensaje()->text().contains("idJugadorWeb"));
    EXPECT_TRUE(main->login()->campoMensaje()->text().contains("passwordWeb"));
}

TEST_F(MainTest, theInstalledAppRunsItsSocialLoginOnEveryFullRestartOnly)
{
    Opciones::setIsApp(true);
    fx.device.lang = "pt";
    main->loadMobileGame();
    // The packaged game data.
    ASSERT_NE(main->mobileHandler(), nullptr);
    EXPECT_EQ(main->mobileHandler()->mobileVars().value("modalidad"), "handandfoot");
    EXPECT_EQ(Opciones::modalidad(), "handandfoot");
    EXPECT_EQ(Opciones::idioma(), "pt");
    EXPECT_EQ(main->pantalla(), "Login");
    // The handler took over the login view on UI_READY.
    EXPECT_TRUE(main->login()->fondoBotonFacebook()->isVisible());
    EXPECT_EQ(main->juego(), nullptr);
    MobileHandler* handler = main->mobileHandler();

    // A restart that is not full goes straight on with the settings held.
    main->reloadImpl(false);
    EXPECT_FALSE(main->login()->fondoBotonFacebook()->isVisible());
    // The goodbye view's full restart runs the social login again, with the same handler.
    main->reload();
    EXPECT_TRUE(main->login()->fondoBotonFacebook()->isVisible());
    EXPECT_EQ(main->mobileHandler(), handler);
}

TEST_F(MainTest, roomsAreCheckedAgainstTheRoomListAndThePageIsCalledWithTheIdAlone)
{
    main->startGame({{"salas", "1|Norte|2|Sur"}, {"puertos", "9001|9002"}});
    EXPECT_TRUE(Main::salaConocida("2"));
    EXPECT_FALSE(Main::salaConocida("Sur"));
    EXPECT_FALSE(Main::salaConocida("');alert(1);//"));

    // Without the page's function name in the deployment nothing is called.
    EXPECT_FALSE(main->pedirCambioSalaAPagina("2"));
    Despliegue::aplicar(QVariantMap{{"funcionCambioSala", "cambiarSala"}});
    EXPECT_FALSE(main->pedirCambioSalaAPagina("3"));
    EXPECT_FALSE(main->pedirCambioSalaAPagina("2');x('"));
    fx.hostPage.clearCalls(); // the lobby shell's ranking query
    EXPECT_TRUE(main->pedirCambioSalaAPagina("2"));
    ASSERT_EQ(fx.hostPage.calls().size(), 1);
    EXPECT_EQ(fx.hostPage.calls().first().function, "cambiarSala");
    EXPECT_EQ(fx.hostPage.calls().first().args, QStringList{"2"});
}

TEST_F(MainTest, theReasonsAStartCannotConnectSpeakThePlayersLanguageEveryLine)
{
    main->startGame(
        {{"idJugadorWeb", "100"}, {"idiomaWeb", "en"}, {"puertos", "8185|abc"}, {"salaActual", "2"}});
    fx.scheduler.advance(0); // the packaged language file
    EXPECT_EQ(main->juego(), nullptr);
    EXPECT_EQ(main->login()->campoMensaje()->text(), "The game cannot start: the client is not set up.\n"
                                                     "The password is missing (passwordWeb).\n"
                                                     "The port of room 2 is not valid.");
    Idioma::getInstance().cambiarIdioma("es");
    fx.scheduler.advance(0);
    EXPECT_EQ(main->login()->campoMensaje()->text(),
              "No se puede iniciar el juego: falta configurar el cliente.\n"
              "Falta la contraseña (passwordWeb).\n"
              "El puerto de la sala 2 no es válido.");
}
