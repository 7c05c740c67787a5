// The main view's start-up paths without a server: the web start's settings, the installed app's
// handler seam, the room checks and the page's room change.
#include "UI/Main.h"

#include "FakeServices.h"
#include "QtPrinters.h"
#include "UI/Idioma.h"
#include "UI/Login.h"
#include "UI/MainManejadorMovil.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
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

class ManejadorDePrueba : public MainManejadorMovil {
public:
    explicit ManejadorDePrueba(int* llamadas) : llamadas_(llamadas) {}
    void setup() override { ++*llamadas_; }

private:
    int* llamadas_;
};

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
        Main::setCreadorMobileHandler({});
        Opciones::setIsApp(false);
        reiniciarTodo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void reiniciarTodo()
    {
        NetDealer::reiniciar();
        Factory::reiniciar();
        MesaRules::reiniciar();
        Idioma::reiniciar();
        MesasOnline::reiniciar();
        JugadoresOnline::reiniciar();
        Usuario::reiniciar();
        Opciones::reiniciar();
        Servidor::reiniciar();
        DatosInicio::reiniciar();
        Despliegue::limpiar();
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    platform::Stage stage;
    Main* main = nullptr;
};

} // namespace

TEST_F(MainTest, aPageWithoutParametersStartsTrucoInSpanishInOneRoomButCannotLogInAsAnyone)
{
    main->alCargarModulo();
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

TEST_F(MainTest, theInstalledAppRunsItsHandlerOnEveryFullRestartOnly)
{
    int setups = 0;
    QVariantMap datosVistos;
    Main::setCreadorMobileHandler([&](Main& m, const QVariantMap& datos) {
        EXPECT_EQ(&m, main);
        datosVistos = datos;
        return std::make_unique<ManejadorDePrueba>(&setups);
    });
    Opciones::setIsApp(true);
    fx.device.lang = "pt";
    main->loadMobileGame();
    // No packaged game data in the tests: its defaults.
    EXPECT_EQ(datosVistos.value("modalidad"), "handandfoot");
    EXPECT_EQ(Opciones::modalidad(), "handandfoot");
    EXPECT_EQ(Opciones::idioma(), "pt");
    ASSERT_NE(main->mobileHandler(), nullptr);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(main->pantalla(), "Login");

    main->reloadImpl(false);
    EXPECT_EQ(setups, 1); // straight into the login with the settings held
    main->reload();
    EXPECT_EQ(setups, 2);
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
    EXPECT_TRUE(main->pedirCambioSalaAPagina("2"));
    ASSERT_EQ(fx.hostPage.calls().size(), 1);
    EXPECT_EQ(fx.hostPage.calls().first().function, "cambiarSala");
    EXPECT_EQ(fx.hostPage.calls().first().args, QStringList{"2"});
}
