// The main view wires the windows' table colour to the user's stored preference "mesa".
#include "FakeLink.h"
#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/Main.h"
#include "UI/ventanas/Ventana.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "platform/QtAssets.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Each test gets freshly reset client state, a configured user and a dealer on a fake link, but no
// Main: a test builds that itself, so it decides when the colour wiring exists.
class ColorMesaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Ana"}, {"passwordWeb", "pw"}};
        // The start values are validated first, because the three readers below all take their
        // settings from this same map.
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        auto l = std::make_unique<testkit::FakeLink>();
        // The raw pointer is taken before the move, since `l` is empty once the dealer owns the
        // link.
        link = l.get();
        NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        Idioma::getInstance().cambiarIdioma("es");
        fx.scheduler.advance(0);
    }
    void TearDown() override
    {
        testkit::reiniciarCliente();
        // No event loop runs in a test, so objects waiting on deleteLater would linger; this
        // destroys them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    QPointer<testkit::FakeLink> link;
};

} // namespace

TEST_F(ColorMesaTest, theLeaveWindowsTakeTheUsersTableColourAsTheServerGivesIt)
{
    Main main;
    Ventana antes;
    antes.setearTipoVentana(Ventana::ABANDONAR_MESA);
    // The cache starts on "verde", which counts as held: the window asks nobody.
    EXPECT_EQ(antes.fondo()->currentState(), "verde");
    // An empty list proves that labelling the window sent no 301 request.
    EXPECT_TRUE(link->sent("301").isEmpty());

    // The lobby's forced read of the preference, and the server's answer.
    Usuario::getMeta("mesa", {}, true);
    EXPECT_EQ(link->sent("301"), QStringList{"301|mesa"});
    link->inject("301", {"mesa", "rojo"});
    Ventana despues;
    despues.setearTipoVentana(Ventana::ABANDONAR_MESA_SIN_PENALIZACION);
    EXPECT_EQ(despues.fondo()->currentState(), "rojo");
    Ventana otra;
    otra.setearTipoVentana(Ventana::ERROR_CONECTAR);
    EXPECT_EQ(otra.fondo()->currentState(), "verde"); // only the leave windows wear it
    // The first window was labelled before the answer came and is not touched again by the test;
    // the language change alone has to bring it to "rojo".
    Idioma::getInstance().cambiarIdioma("en");        // a later labelling shows it on the first window too
    fx.scheduler.advance(0);
    EXPECT_EQ(antes.fondo()->currentState(), "rojo");
    // Still the one forced request: neither the later windows nor the relabelling asked the server
    // again.
    EXPECT_EQ(link->sent("301").size(), 1);
}

TEST_F(ColorMesaTest, withoutTheMainViewOrAConfiguredUserTheWindowsStayGreen)
{
    Usuario::setMeta("mesa", "azul", false);
    {
        Main main;
        Ventana conMain;
        conMain.setearTipoVentana(Ventana::ABANDONAR_MESA);
        // This Main dies at the end of the block while "azul" stays stored, so the green seen next
        // comes from the missing view and not from a lost preference.
        EXPECT_EQ(conMain.fondo()->currentState(), "azul");
    }
    Ventana sinMain;
    sinMain.setearTipoVentana(Ventana::ABANDONAR_MESA);
    EXPECT_EQ(sinMain.fondo()->currentState(), "verde");
    Main main;
    // A new Main is alive here, so this time only the reset user can explain the green.
    Usuario::reiniciar();
    Ventana sinUsuario;
    sinUsuario.setearTipoVentana(Ventana::ABANDONAR_MESA);
    EXPECT_EQ(sinUsuario.fondo()->currentState(), "verde");
}
