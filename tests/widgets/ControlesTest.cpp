/*
 * Checks the form controls: checkbox, on/off switch, text input and slider. The pointer and
 * keyboard are simulated, and the switch's animation runs on the hand-moved clock, so its state
 * can be read before its picture has caught up. The input and slider tests mostly verify
 * calculations: how the separator is added to a character restriction, how widths scale, and how a
 * value becomes a head position. Some of those run on objects that are never put on the stage.
 */
#include "UI/controles/CheckboxCustom.h"
#include "UI/controles/OurSlider.h"
#include "UI/controles/OurTextInput.h"
#include "UI/controles/SwitchOnOff.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "platform/TextField.h"

#include <QLineEdit>
#include <cmath>

namespace E = platform::ViewEvents;

class Controles : public WidgetsFixture {};

// The box toggles on the press and not on the full click, so each check comes before the release.
// After sacarListeners() the pointer no longer changes it, but setChecked() still does, tick
// included.
TEST_F(Controles, aCheckboxTogglesOnPressUntilItsOwnerTakesOver)
{
    auto* c = enPantalla(new CheckboxCustom("buscarNivel"));
    c->etiquetar("Nivel");
    EXPECT_FALSE(c->checked());
    testkit::press(c);
    EXPECT_TRUE(c->checked());
    EXPECT_TRUE(c->tic()->isVisible());
    testkit::release(c);
    testkit::press(c);
    EXPECT_FALSE(c->checked());
    testkit::release(c);
    c->sacarListeners();
    testkit::press(c);
    EXPECT_FALSE(c->checked());
    c->setChecked(true);
    EXPECT_TRUE(c->tic()->isVisible());
}

TEST_F(Controles, aNewSwitchIsOnAndPressingItsOnHalfDoesNothing)
{
    auto* s = enPantalla(new SwitchOnOff("sonido"));
    advance(500);
    EXPECT_TRUE(s->isON());
    // The knob rests at 4 when on and at 42 when off.
    EXPECT_DOUBLE_EQ(s->sliderOnOff()->x(), 4);
    EXPECT_DOUBLE_EQ(s->on()->alpha(), 1);
    EXPECT_DOUBLE_EQ(s->off()->alpha(), 0.5);
    testkit::click(s->on());
    EXPECT_TRUE(s->isON());
}

TEST_F(Controles, aPressOnTheOtherHalfSwitchesBeforeTheOwnersClick)
{
    auto* s = enPantalla(new SwitchOnOff("sonido"));
    QList<bool> leido;
    s->addEventListener(
        E::CLICK, nullptr, [&](const platform::Event&) { leido << s->isON(); }, platform::Hold::Strong);
    testkit::click(s->off());
    // The switch changes on the press, ahead of CLICK, so an owner reading isON() in its click
    // listener already gets the new state. The list also proves that a single click arrived.
    EXPECT_EQ(leido, QList<bool>{false});
    advance(250);
    // Half of the 500 ms slide has run, so the knob is somewhere between its two rests.
    EXPECT_GT(s->sliderOnOff()->x(), 4);
    EXPECT_LT(s->sliderOnOff()->x(), 42);
    advance(250);
    EXPECT_DOUBLE_EQ(s->sliderOnOff()->x(), 42);
    EXPECT_DOUBLE_EQ(s->sliderOnOff()->saturation(), 0);
    EXPECT_DOUBLE_EQ(s->off()->alpha(), 1);
    // Now only the on half reacts: it lights up while hovered and switches back on a press.
    testkit::hover(s->on());
    EXPECT_DOUBLE_EQ(s->on()->alpha(), 1);
    testkit::unhover(s->on());
    EXPECT_DOUBLE_EQ(s->on()->alpha(), 0.5);
    // The half that matches the current state is dead: pressing "off" while off must not toggle it
    // back.
    testkit::click(s->off());
    EXPECT_FALSE(s->isON());
    testkit::click(s->on());
    EXPECT_TRUE(s->isON());
    advance(500);
    EXPECT_DOUBLE_EQ(s->sliderOnOff()->saturation(), 1);
    // Setting the state it already has must leave the knob at its rest.
    s->setIsON(true);
    advance(500);
    EXPECT_DOUBLE_EQ(s->sliderOnOff()->x(), 4);
}

// Opacity works the other way round from the buttons: the background is at 0.5 while the input is
// enabled and at 1 while disabled.
TEST_F(Controles, aDisabledInputIsOpaqueAndCannotBeClickedInto)
{
    auto* t = enPantalla(new OurTextInput("buscar"));
    EXPECT_TRUE(t->enabled());
    EXPECT_DOUBLE_EQ(t->fondo()->alpha(), 0.5);
    t->setEnabled(false);
    EXPECT_FALSE(t->enabled());
    EXPECT_DOUBLE_EQ(t->fondo()->alpha(), 1);
    testkit::click(t->etiqueta());
    EXPECT_FALSE(t->etiqueta()->inputHasFocus());
    t->setEnabled(true);
    testkit::click(t->etiqueta());
    EXPECT_TRUE(t->etiqueta()->inputHasFocus());
}

TEST_F(Controles, anInputRefusesTheSeparatorAndRaisesEnter)
{
    auto* t = enPantalla(new OurTextInput("nombreMesa"));
    t->setMaxChars(6);
    int enter = 0;
    t->addEventListener(
        E::ENTER, nullptr, [&](const platform::Event&) { ++enter; }, platform::Hold::Strong);
    t->focus();
    testkit::typeInto(t->etiqueta(), "ab|cdefgh");
    // The separator is dropped without using up one of the six places, so the text runs on to f.
    EXPECT_EQ(t->text(), "abcdef");
    testkit::pressEnter(t->etiqueta());
    EXPECT_EQ(enter, 1);
    t->setDisplayAsPassword(true);
    EXPECT_EQ(t->etiqueta()->editor()->echoMode(), QLineEdit::Password);
}

// The restriction follows the rule that each unescaped ^ switches between allowing and excluding
// what comes after it.
TEST_F(Controles, theSeparatorJoinsEveryKindOfRestriction)
{
    // An odd number of carets leaves the text excluding, so "|" alone is added; with none or two,
    // a new ^ must come first, as in "a-z^x^y^|". An escaped caret doesn't count. A trailing
    // backslash is doubled, or it would escape the added ^ and turn it into an ordinary character.
    const std::pair<QString, QString> casos[] = {
        {"", "^|"},         {"0-9", "0-9^|"},     {"^<>", "^<>|"}, {"a-z^x^y", "a-z^x^y^|"},
        {"\\^a", "\\^a^|"}, {"ab\\", "ab\\\\^|"},
    };
    for (const auto& [permitidos, esperado] : casos) {
        const QString r = OurTextInput::sinSeparador(permitidos);
        EXPECT_EQ(r, esperado) << permitidos.toStdString();
        EXPECT_FALSE(platform::TextField::allowedByRestrict(r, '|')) << permitidos.toStdString();
    }
    EXPECT_TRUE(platform::TextField::allowedByRestrict(OurTextInput::sinSeparador("0-9"), '7'));
    EXPECT_TRUE(platform::TextField::allowedByRestrict(OurTextInput::sinSeparador("^<>"), 'a'));
    EXPECT_FALSE(platform::TextField::allowedByRestrict(OurTextInput::sinSeparador("^<>"), '<'));
}

TEST_F(Controles, aResizedInputKeepsTheFieldsShareOfItsBackground)
{
    OurTextInput t("edad");
    const double antes = t.etiqueta()->size().width();
    t.setWidth(OurTextInput::ANCHO / 2);
    // The field keeps its proportion to the background, so half the width gives half the field. A
    // width of zero leaves no proportion to keep, hence the full 100 below.
    EXPECT_DOUBLE_EQ(t.etiqueta()->size().width(), antes / 2);
    EXPECT_DOUBLE_EQ(t.fondo()->contentRect().width(), OurTextInput::ANCHO / 2);
    t.setWidth(0);
    t.setWidth(100); // from a zero width: the field takes the whole width
    EXPECT_DOUBLE_EQ(t.etiqueta()->size().width(), 100);
}

TEST_F(Controles, theSlidersTwoMappingsAreNotInverse)
{
    OurSlider s("apuesta");
    s.setMin(10);
    s.setMax(100);
    // The head is placed by value over max on a track of 200, leaving min out: 50 / 100 * 200 is
    // 100, where a scale starting at 10 would give about 89. Reading the value back from that head
    // position gives 59 and not 50.
    s.setValue(50);
    EXPECT_DOUBLE_EQ(s.head()->x(), 100);
    s.updateValue();
    EXPECT_DOUBLE_EQ(s.value(), 59);
}

TEST_F(Controles, aSliderWithoutAScaleKeepsItsHeadOnTheTrack)
{
    OurSlider s("apuesta");
    // With max unset or zero there is nothing to divide by, and the head stays at 0.
    s.setValue(5); // max not set yet
    EXPECT_DOUBLE_EQ(s.head()->x(), 0);
    s.setMin(0);
    s.setMax(0);
    s.setValue(5);
    EXPECT_DOUBLE_EQ(s.head()->x(), 0);
    s.setMax(10);
    // Beyond the scale the head is held at the ends: 50 of 10 would be 1000 and stops at 200, and
    // -3 would be -60 and stops at 0.
    s.setValue(50);
    EXPECT_DOUBLE_EQ(s.head()->x(), 200);
    s.setValue(-3);
    EXPECT_DOUBLE_EQ(s.head()->x(), 0);
    // A slider that has had no value set reports NaN, which never compares equal, so callers need
    // isnan() to detect it.
    EXPECT_TRUE(std::isnan(OurSlider("nuevo").value()));
}
