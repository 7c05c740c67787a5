/*
 * Drives the button widgets with simulated pointer events and checks how they look and which
 * clicks they let through. Most tests put a button on the stage with enPantalla(), act through the
 * testkit helpers and read its state back; the glow tests also move the scheduler's clock by hand.
 * The subject that recurs is the gap between a button's recorded state and its present look, and
 * whether that state survives being set before the button is shown.
 */
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonEspectador.h"
#include "UI/botones/BotonGrafico1.h"
#include "UI/botones/BotonPestana.h"
#include "UI/botones/BotonPresionable.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;

namespace {
// Sends one simulated click and returns how many CLICK events it raised, so 0 means the button
// didn't react.
int clicks(platform::View* v)
{
    int n = 0;
    v->addEventListener(
        E::CLICK, nullptr, [&n](const platform::Event&) { ++n; }, platform::Hold::Strong);
    testkit::click(v);
    return n;
}
} // namespace

class Botones : public WidgetsFixture {};

// Disabling comes before enPantalla() on purpose: being added to the stage must not switch the
// mouse, the hand or full opacity back on.
TEST_F(Botones, aButtonDisabledBeforeItIsShownStaysDisabledOnceShown)
{
    auto* b = new BotonComun("aceptar");
    b->setEnabled(false);
    enPantalla(b);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    EXPECT_FALSE(b->handCursor());
    EXPECT_FALSE(b->mouseEnabled());
    EXPECT_EQ(clicks(b), 0);
    testkit::hover(b);
    EXPECT_FALSE(b->sombra()->isVisible());
}

TEST_F(Botones, anEnabledButtonTakesClicksAsAWholeAndShowsItsShadowWhileHovered)
{
    auto* b = enPantalla(new BotonComun("aceptar"));
    b->etiquetar("<b>Aceptar</b>");
    // The label reads back as plain text, without its markup.
    EXPECT_EQ(b->etiqueta()->text(), "Aceptar");
    EXPECT_DOUBLE_EQ(b->alpha(), 1.0);
    EXPECT_TRUE(b->handCursor());
    EXPECT_FALSE(b->sombra()->isVisible());
    // The pointer over the label has to find the button itself; if the label took the mouse,
    // clicks on the text would have another target.
    EXPECT_EQ(stage().pointer().targetAt(testkit::centreOf(b->etiqueta())), b);
    testkit::hover(b);
    EXPECT_TRUE(b->sombra()->isVisible());
    testkit::unhover(b);
    EXPECT_FALSE(b->sombra()->isVisible());
    EXPECT_EQ(clicks(b), 1);
}

// activar() changes opacity and mouse response, setEnabled() also the recorded state. After
// setEnabled(false) and activar(true) the two disagree: the button clicks, yet enabled() is false
// and no shadow appears.
TEST_F(Botones, activarChangesTheLookButNotTheRecordedState)
{
    auto* b = enPantalla(new BotonComun("jugar"));
    b->activar(false);
    EXPECT_TRUE(b->enabled());
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    EXPECT_EQ(clicks(b), 0);
    b->setEnabled(false);
    EXPECT_FALSE(b->enabled());
    // Taking the mouse again through activar: the shadow still follows the recorded state.
    b->activar(true);
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(clicks(b), 1);
    testkit::hover(b);
    EXPECT_FALSE(b->sombra()->isVisible());
}

// The last constructor argument leaves the shadow out, so sombra() is null and the hover handlers
// have to cope with that.
TEST_F(Botones, aButtonWithoutShadowHoversWithoutOne)
{
    auto* b = enPantalla(new BotonComun("enviar", {80, 30}, EstiloBoton::Secundario, false));
    EXPECT_EQ(b->sombra(), nullptr);
    testkit::hover(b);
    testkit::unhover(b);
    EXPECT_EQ(clicks(b), 1);
}

TEST_F(Botones, aToggleFollowsThePointerOnTheWebBuildUnlessPressed)
{
    auto* b = enPantalla(new BotonPresionable("opciones"));
    b->etiquetar("Opciones");
    testkit::hover(b);
    EXPECT_EQ(b->currentState(), "rollOver");
    testkit::unhover(b);
    EXPECT_EQ(b->currentState(), "normal");
    b->seleccionar();
    EXPECT_TRUE(b->isSeleccionado());
    // While selected, the toggle ignores the pointer: entering and leaving must not bring it back
    // to "normal".
    testkit::hover(b);
    testkit::unhover(b);
    EXPECT_EQ(b->currentState(), "pressed");
    EXPECT_EQ(b->etiqueta()->text(), "Opciones");
    b->deseleccionar();
    EXPECT_EQ(b->currentState(), "normal");
    EXPECT_FALSE(b->isSeleccionado());
}

TEST_F(Botones, aToggleHasNoHoverFramesInTheAppOrAfterSacarListeners)
{
    Opciones::setIsApp(true);
    auto* app = enPantalla(new BotonPresionable("salir"));
    testkit::hover(app);
    EXPECT_EQ(app->currentState(), "normal");
    app->seleccionar();
    EXPECT_EQ(app->currentState(), "pressed");
    app->deseleccionar();
    EXPECT_EQ(app->currentState(), "normal");

    Opciones::setIsApp(false);
    auto* canal = enPantalla(new BotonPresionable("canal"));
    // Moved away from the first toggle, which is still on the stage, so that the pointer meets
    // only this one.
    canal->setPos(300, 300);
    canal->sacarListeners();
    testkit::hover(canal);
    EXPECT_EQ(canal->currentState(), "normal");
}

// Without a label there is no text field to write to, but the text is still kept and can be read
// back.
TEST_F(Botones, aToggleWithoutLabelKeepsTheTextAndActivarDimsIt)
{
    auto* b = new BotonPresionable("icono", {40, 40}, false);
    b->etiquetar("Pantalla completa");
    EXPECT_EQ(b->etiqueta(), nullptr);
    EXPECT_EQ(b->textoEtiqueta(), "Pantalla completa");
    b->activar(false);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    EXPECT_FALSE(b->handCursor());
    // It was never put on the stage, so the test has to delete it.
    delete b;
}

// The toggle takes the mouse as a whole, except over its close button, which must remain a target
// of its own.
TEST_F(Botones, aToggleCloseButtonStillTakesItsOwnClicks)
{
    auto* b = enPantalla(new BotonPresionable("privado", {130, 30}, true, true));
    ASSERT_NE(b->botonCerrar(), nullptr);
    EXPECT_EQ(stage().pointer().targetAt(testkit::centreOf(b->botonCerrar())), b->botonCerrar());
    EXPECT_EQ(stage().pointer().targetAt(testkit::centreOf(b->etiqueta())), b);
}

// A chosen tab stays in "rollOver", where a chosen toggle uses "pressed". Leaving it with the
// pointer must therefore not return it to "normal", as it does with the tab that wasn't chosen.
TEST_F(Botones, aTabChosenBeforeItIsShownStaysLitThroughHover)
{
    auto* elegida = new BotonPestana("disponibles");
    elegida->etiquetar("Disponibles");
    elegida->seleccionar();
    enPantalla(elegida);
    testkit::hover(elegida);
    testkit::unhover(elegida);
    EXPECT_EQ(elegida->currentState(), "rollOver");
    EXPECT_EQ(elegida->etiqueta()->text(), "Disponibles");

    auto* otra = enPantalla(new BotonPestana("llenas"));
    otra->setPos(200, 0);
    testkit::hover(otra);
    EXPECT_EQ(otra->currentState(), "rollOver");
    testkit::unhover(otra);
    EXPECT_EQ(otra->currentState(), "normal");
    elegida->deseleccionar();
    EXPECT_EQ(elegida->currentState(), "normal");
    testkit::hover(elegida);
    EXPECT_EQ(elegida->currentState(), "rollOver");
}

class BotonGrafico : public WidgetsFixture {
protected:
    platform::DropShadowFilter sombra;
    platform::ColorMatrixFilter gris = platform::ColorMatrixFilter::saturation(0.2);
    BotonGrafico1* boton = nullptr;
    // The base set-up goes first, because enPantalla() needs what it prepares.
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        boton = enPantalla(
            new BotonGrafico1("arriba", QRectF(0, 0, 30, 30), Icono::FlechaArriba, {sombra, gris}));
    }
    // Reads the blur drawn on screen. When the first filter isn't a glow it gives -100, a value no
    // step expects, so the comparison fails plainly. The filter list must not be empty.
    double blur() const
    {
        const auto* g = std::get_if<platform::GlowFilter>(&boton->filters().at(0));
        return g ? g->blurX : -100;
    }
};

TEST_F(BotonGrafico, theGlowPulsesBetweenItsLimitsWhileHovered)
{
    testkit::hover(boton);
    EXPECT_TRUE(boton->glowing());
    QList<double> pasos;
    // Each pulse lasts 250 ms and moves the stored blur by 4: 2, 6, 2, -2, 2, 6, 2. The turn comes
    // after passing a limit, so the 2 on the way down isn't low enough and -2 is reached, drawn as
    // 0.
    for (int i = 0; i < 6; ++i) {
        advance(250);
        pasos << blur();
    }
    // 2 + 4, over 5 so back, below 2 so up again; a blur under 0 is drawn as none.
    EXPECT_EQ(pasos, (QList<double>{6, 2, 0, 2, 6, 2}));
    EXPECT_DOUBLE_EQ(boton->filtroGlow().blurX, 2);
    const auto& g = std::get<platform::GlowFilter>(boton->filters().at(0));
    EXPECT_TRUE(g.inner);
    EXPECT_EQ(g.color, QColor(0xFF, 0xFF, 0xAA));
    EXPECT_DOUBLE_EQ(g.alpha, 0.5);
    // Still two filters: the glow takes the shadow's place at the front and the colour filter
    // stays behind it.
    EXPECT_EQ(boton->filters().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<platform::ColorMatrixFilter>(boton->filters().at(1)));
}

TEST_F(BotonGrafico, leavingMidGlowRestoresTheFixedFilters)
{
    testkit::hover(boton);
    advance(250);
    testkit::unhover(boton);
    EXPECT_FALSE(boton->glowing());
    EXPECT_EQ(boton->filters(), (platform::FilterList{sombra, gris}));
    // Four more pulse periods show that no pending step puts the glow back.
    advance(1000);
    EXPECT_EQ(boton->filters(), (platform::FilterList{sombra, gris}));
}

TEST_F(BotonGrafico, aPressClicksWhileTheSoundSwitchIsOn)
{
    testkit::press(boton);
    testkit::release(boton);
    EXPECT_EQ(sonido->names(), QStringList{"lighterChic"});
    // The switch is read at each press, so turning it off silences a button that already exists.
    Configuracion::setSONIDO_ON(false);
    testkit::press(boton);
    EXPECT_EQ(sonido->names().size(), 1);
}

// Removal stops the glow and is final: the same object put back on the stage no longer answers to
// hover or press.
TEST_F(BotonGrafico, aButtonTakenOffTheScreenNeitherGlowsNorSoundsAgain)
{
    testkit::hover(boton);
    advance(250);
    boton->removeFromParent();
    EXPECT_FALSE(boton->glowing());
    enPantalla(boton);
    testkit::hover(boton);
    advance(500);
    testkit::press(boton);
    EXPECT_FALSE(boton->glowing());
    EXPECT_EQ(boton->filters(), (platform::FilterList{sombra, gris}));
    EXPECT_TRUE(sonido->names().isEmpty());
}

// Built on the stack and never shown, so the hand and the cross have to exist from construction.
TEST_F(Botones, theWatchButtonShowsTheHandAndHasItsCross)
{
    BotonEspectador b("ver");
    EXPECT_TRUE(b.handCursor());
    ASSERT_NE(b.cruz(), nullptr);
    EXPECT_EQ(b.child("cruz"), b.cruz());
}
