// The options panel: every click sends its choice again, the sound turns over whichever half
// is pressed, and the app alone offers the logout.
#include "PropioFixture.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/lobby/PanelElegirCartaJuego.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "UI/ventanas/ColorMesa.h"
#include "ViewHelpers.h"
#include "config/Configuracion.h"

namespace {

// Clicks through the options panel and compares the messages sent with the settings kept. SetUp
// opens the panel on the web build, and a test that calls preparar has to open it again on the new
// shell. Most choices go out through link, whereas the logout goes to the delegate. The colour
// test also follows the choice into a window built afterwards.
class Opciones_ : public PropioTest {
protected:
    void SetUp() override
    {
        PropioTest::SetUp();
        abrir();
    }
    // The sent list is cleared last, so whatever opening and registering may send does not count
    // in the tests.
    void abrir()
    {
        shell->toggleOpciones();
        panel()->registrarUsuario();
        link->clearSent();
    }
    PanelElegirCartaJuego* panel() const { return shell->panelOpciones(); }
};

TEST_F(Opciones_, theSoundTurnsOverWhicheverHalfIsPressed)
{
    // The stored setting and the switch are set separately and must agree before the first click.
    Configuracion::setSONIDO_ON(true);
    panel()->switchAudio()->setIsON(true);
    // The lit half is the one that takes no press: click on the switch as a whole.
    testkit::click(panel()->switchAudio());
    EXPECT_FALSE(Configuracion::SONIDO_ON());
    EXPECT_FALSE(panel()->switchAudio()->isON());
    testkit::click(panel()->switchAudio());
    EXPECT_TRUE(Configuracion::SONIDO_ON());
    EXPECT_TRUE(panel()->switchAudio()->isON());
    EXPECT_EQ(link->sent("300"), (QStringList{"300|optAudio|0", "300|optAudio|1"}));
}

TEST_F(Opciones_, chatProfileAndDoubleClickSendOnEveryClick)
{
    // Each round puts the switches back first, so the same half can be pressed again. The second
    // round must repeat the message although the value is the same. The exact lists also show that
    // setIsON by itself sends nothing.
    for (int i = 0; i < 2; ++i) {
        panel()->switchChat()->setIsON(true);
        testkit::click(panel()->switchChat()->off());
        panel()->switchUrlPerfil()->setIsON(false);
        testkit::click(panel()->switchUrlPerfil()->on());
        panel()->switchDobleClick()->setIsON(false);
        testkit::click(panel()->switchDobleClick()->on());
    }
    EXPECT_EQ(link->sent("62"), (QStringList{"62|0", "62|0"}));
    EXPECT_EQ(link->sent("61"), (QStringList{"61|1", "61|1"}));
    EXPECT_EQ(link->sent("300"), (QStringList{"300|dobleClick|1", "300|dobleClick|1"}));
}

TEST_F(Opciones_, anOddColourMarksGreenAndRedPaintsLaterWindows)
{
    panel()->marcarBotonElegido("violeta");
    // An unknown colour falls back to green.
    EXPECT_EQ(panel()->colorMarcado(), "verde");
    // The mark is always there and is shown or hidden by its alpha.
    EXPECT_EQ(panel()->swatch("verde")->child("cuadroSeleccionado")->alpha(), 1.0);
    // Windows ask this function for their colour. It reads the user's stored choice, so the click
    // on red must have updated that before the window below is built.
    ColorMesa::setConsulta([] { return Usuario::getMeta(QString::fromLatin1(Usuario::META_MESA)); });
    testkit::click(panel()->swatch("rojo"));
    EXPECT_EQ(link->sent("300"), QStringList{"300|mesa|rojo"});
    EXPECT_EQ(panel()->colorMarcado(), "rojo");
    EXPECT_EQ(panel()->swatch("verde")->child("cuadroSeleccionado")->alpha(), 0.0);
    VentanaCambioNick v;
    EXPECT_EQ(testkit::stateOf(&v, "fondo"), "rojo");
    // The query is static and would otherwise carry over into later tests.
    ColorMesa::setConsulta({});
}

TEST_F(Opciones_, onlyTheAppHasTheLogout)
{
    EXPECT_FALSE(panel()->botonFacebook()->isVisible());
    preparar(true);
    abrir();
    ASSERT_TRUE(panel()->botonFacebook()->isVisible());
    testkit::click(panel()->botonFacebook());
    EXPECT_EQ(delegado.pedidos, QStringList{"lobby_Logout"});
}

TEST_F(Opciones_, theSwitchesFollowThePlayer)
{
    // The fields are written straight into the player's record; the switches take them up at
    // actualizar.
    Usuario::jugador()->data().chatEnabled = false;
    Usuario::jugador()->data().mostrarPerfil = true;
    actualizar();
    EXPECT_FALSE(panel()->switchChat()->isON());
    EXPECT_TRUE(panel()->switchUrlPerfil()->isON());
}

} // namespace
