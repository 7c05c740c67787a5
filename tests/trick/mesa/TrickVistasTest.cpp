// The trick games' windows and buttons, the lobby tile and the two-step construction of the
// views whose construction hooks games override.
#include "../MesaTrick.h"
#include "ClienteConfigurado.h"
#include "FakeServices.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/UI/TrickClipMesa.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/events/TrickMuestraEvent.h"

#include <gtest/gtest.h>

namespace {

// Fixture for views that need no table. The client is reset before and after a test because its
// state is shared by the whole process. The fake services are a member, so they exist before SetUp
// and outlive TearDown.
class VentanasTrick : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        testkit::configurarCliente({{"idJugadorWeb", USUARIO}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}});
    }
    void TearDown() override { testkit::reiniciarCliente(); }
    testkit::FakeServices fx;
};

// Which of the pass button (0) and buttons 1 to 14 are enabled, as "0 1 2 ...".
QString habilitados(const VentanaSeleccionManos& v)
{
    // Both the pass button and the numbered ones may be absent from a drawing, so each is tested
    // for null before it is read.
    QStringList r;
    if (v.botonPasar() && v.botonPasar()->habilitado)
        r << QStringLiteral("0");
    for (int n = 1; n <= VentanaSeleccionManos::MAX_BOTON; ++n)
        if (v.boton(n) && v.boton(n)->habilitado)
            r << QString::number(n);
    return r.join(u' ');
}

} // namespace

// The minimum is exclusive and the maximum inclusive: 7 enables from 8 up, 3 enables 1 to 3, and
// both keep the pass. A later call replaces the earlier one; combining the two limits would leave
// no number enabled. That is why disable has to follow them.
TEST_F(VentanasTrick, theLastMinimumOrMaximumDecidesAndDisableComesAfter)
{
    VentanaSeleccionManos v;
    v.setMinimum(7);
    EXPECT_EQ(habilitados(v), QStringLiteral("0 8 9 10 11 12 13 14"));
    v.setMaximum(3);
    EXPECT_EQ(habilitados(v), QStringLiteral("0 1 2 3"));
    v.disable(0);
    EXPECT_EQ(habilitados(v), QStringLiteral("1 2 3"));
    v.disable(-1);
    // A number that belongs to no button changes nothing.
    EXPECT_EQ(habilitados(v), QStringLiteral("1 2 3"));
    EXPECT_EQ(v.boton(4)->currentState(), QStringLiteral("disable"));
    EXPECT_EQ(v.boton(3)->textoEtiqueta(), QStringLiteral("3"));
    EXPECT_EQ(v.botonPasar()->textoEtiqueta(), QStringLiteral("0"));
}

TEST_F(VentanasTrick, aClickEmitsTheBidOfAnEnabledButtonOnly)
{
    VentanaSeleccionManos v;
    QList<int> elegidos;
    QObject oyente;
    v.addEventListener(
        QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), &oyente,
        [&elegidos](const platform::Event& e) { elegidos << e.as<TrickContratoEvent>()->contrato; });
    v.setMaximum(3);
    testkit::click(v.botonPasar());
    testkit::click(v.boton(2));
    testkit::click(v.boton(9)); // disabled
    // The pass button emits 0. Button 9 lies above the maximum and emits nothing.
    EXPECT_EQ(elegidos, (QList<int>{0, 2}));
    EXPECT_EQ(v.boton(9)->currentState(), QStringLiteral("disable"));
}

TEST_F(VentanasTrick, hoveringLightsAnEnabledButtonAndKeepsItsTexts)
{
    VentanaSeleccionManos v;
    v.setMaximum(3);
    BotonSeleccionManos* b = v.boton(2);
    // The texts are set before the hover because entering the rollOver state must not bring back
    // the button's default ones.
    b->etiquetar(QStringLiteral("2"), QStringLiteral("puntos"));
    testkit::hover(b);
    EXPECT_EQ(b->currentState(), QStringLiteral("rollOver"));
    EXPECT_EQ(b->etiqueta()->text(), QStringLiteral("2"));
    EXPECT_EQ(b->descripcion()->text(), QStringLiteral("puntos"));
    testkit::unhover(b);
    EXPECT_EQ(b->currentState(), QStringLiteral("normal"));
    testkit::hover(v.boton(9));
    // Hovering must not take a disabled button out of its state, or it would look available.
    EXPECT_EQ(v.boton(9)->currentState(), QStringLiteral("disable"));
}

TEST_F(VentanasTrick, aDrawingWithSomeButtonsSkipsTheOthers)
{
    VentanaSeleccionManos v(QStringLiteral("seleccionMano"), {7, 8, 9});
    EXPECT_EQ(v.botonPasar(), nullptr);
    EXPECT_EQ(v.boton(1), nullptr);
    v.setMinimum(7);
    v.disable(0);
    v.disable(14);
    // Button 7 exists but is excluded by the minimum of 7, which leaves 8 and 9. Limits and
    // disable calls that touch the buttons not drawn, here 0 and 14, have no effect.
    EXPECT_EQ(habilitados(v), QStringLiteral("8 9"));
}

TEST_F(VentanasTrick, theSuitButtonsBorderFollowsItsSelection)
{
    BotonSeleccionTriunfo b(QStringLiteral("boton1"), QStringLiteral("P"));
    EXPECT_FALSE(b.isSeleccionado());
    EXPECT_FALSE(b.borde()->isVisible());
    b.seleccionar();
    EXPECT_TRUE(b.isSeleccionado());
    EXPECT_TRUE(b.borde()->isVisible());
    b.deseleccionar();
    // The border's visibility is checked both ways, since a border that was merely switched on
    // would pass the first half.
    EXPECT_FALSE(b.borde()->isVisible());
}

TEST_F(VentanasTrick, theTrumpWindowEmitsTheClickedSuitWithTheValueOne)
{
    VentanaSeleccionTriunfoTarneeb v;
    QStringList elegidos;
    QObject oyente;
    v.addEventListener(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA), &oyente,
                       [&elegidos](const platform::Event& e) {
                           const Carta& c = e.as<TrickMuestraEvent>()->carta;
                           elegidos << c.palo + c.valor;
                       });
    v.mostrar();
    for (int n = 1; n <= 4; ++n)
        testkit::click(v.boton(n));
    // Buttons 1 to 4 give P, C, T and D. The 1 is a fixed value that makes the choice a Carta; at
    // the tarneeb table the suit alone is sent on.
    EXPECT_EQ(elegidos, (QStringList{"P1", "C1", "T1", "D1"}));
    EXPECT_TRUE(v.isVisible()); // the window stays open
    v.etiquetar();
    EXPECT_EQ(v.titulo()->text(), Idioma::getEtiqueta(QStringLiteral("eligeOpcion")));
}

namespace {

// A game's area with a trump window: its hook must run once, as the game's own.
class AreaConTriunfo : public LayoutParticularTrickGame {
public:
    int creadas = 0;

protected:
    // The base version is not called, so no trump window is made and the counter alone tells how
    // often the hook ran.
    void crearSeleccionTriunfo() override { ++creadas; }
};

class BazaConOrden : public TrickBaza {
public:
    int botones = 0;
    void setupOrderBtns() override
    {
        // The base version has to run here because the test reads the order button that it makes.
        TrickBaza::setupOrderBtns();
        ++botones;
    }
};

} // namespace

// In C++ a virtual call made in a base constructor does not reach the derived override, so the
// hooks run in a second step after construction. That step must run once, however it is reached:
// through crearEnDosPasos, by a direct call, or at the first setUp.
TEST_F(VentanasTrick, constructionHooksReachTheGamesOverrideOnce)
{
    std::unique_ptr<AreaConTriunfo> area(crearEnDosPasos<AreaConTriunfo>());
    EXPECT_EQ(area->creadas, 1);
    area->completarConstruccion();
    // Repeating the step by hand must not build the parts a second time.
    EXPECT_EQ(area->creadas, 1);
    // Made without the factory's helper, its first set-up runs the step.
    AreaConTriunfo suelta;
    EXPECT_EQ(suelta.creadas, 0);
    // The area accepts a null argument here, which is enough to trigger the pending step.
    suelta.setUp(nullptr);
    EXPECT_EQ(suelta.creadas, 1);

    std::unique_ptr<BazaConOrden> baza(crearEnDosPasos<BazaConOrden>());
    EXPECT_EQ(baza->botones, 1);
    baza->componenteCreado();
    EXPECT_EQ(baza->botones, 1);
    EXPECT_FALSE(baza->botonOrdenarNumero()->isVisible());
}

TEST_F(MesaTrickComun, theLobbyTileFacesPartnersAtFourSeatsAndKeepsOtherCounts)
{
    sentados(4);
    Mesa* m = Usuario::mesa();
    ASSERT_NE(m, nullptr);
    TrickClipMesa tile;
    tile.setup(m);
    struct Caso {
        int asiento;
        // Listed from left to right: seats 0 and 2 share the left half and seats 1 and 3 the
        // right, so partners sit together. A name starts 3 to 4 units left of its photo.
        double foto, nombre;
    } casos[] = {{0, 17.95, 14.95}, {2, 94.45, 90.95}, {1, 188.45, 184.45}, {3, 263.95, 260.45}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.asiento);
        EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("portaFoto%1").arg(c.asiento))->x(),
                         c.foto);
        EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("nombreJugador%1").arg(c.asiento))->x(),
                         c.nombre);
    }
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("portaFotoAnon0"))->x(), 18);
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("candado"))->x(), 156.2);
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("candado"))->y(), 63.3);
}

TEST_F(MesaTrickComun, theLobbyTileSeatsTwoPlayersEitherSideOfTheVersus)
{
    sentados(2);
    TrickClipMesa tile;
    tile.setup(Usuario::mesa());
    // Two players take the inner places, the same x values that seats 2 and 1 have on a tile for
    // four.
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("portaFoto0"))->x(), 94.45);
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile, QStringLiteral("portaFoto1"))->x(), 188.45);
    // The label is checked only where the drawing has one; its x lies between the two photos.
    if (platform::View* vs = tile.child(QStringLiteral("etiquetaVs"))) {
        EXPECT_DOUBLE_EQ(vs->x(), 151.85);
    }

    // Six seats keep the placement of their view state.
    Mesa seis(QStringLiteral("m6"));
    seis.setMaxJugadores(6);
    clipMesa comun;
    comun.setup(&seis);
    TrickClipMesa tile6;
    tile6.setup(&seis);
    // The expected place comes from a plain clipMesa set up with the same table and not from a
    // fixed number, so the check holds if the shared drawing changes.
    EXPECT_DOUBLE_EQ(testkit::requireView(&tile6, QStringLiteral("portaFoto0"))->x(),
                     testkit::requireView(&comun, QStringLiteral("portaFoto0"))->x());
}
