/*
 * Exercises the carousel selector, which shows one item at a time and slides to the next when an
 * arrow is pressed. It works with two slots: item1() is the one on show and item2() brings in the
 * new label, and they swap roles when a slide ends. The selected index and the event change at the
 * press, while the picture follows with the clock, so the tests tell apart what is checked before
 * and after advance(). Interrupted slides, empty or single-item lists and refills are covered as
 * well.
 */
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurComboBoxItem.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"

class Carrusel : public WidgetsFixture {
protected:
    OurComboBox* combo = nullptr;
    int eventos = 0;
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        combo = enPantalla(new OurComboBox("puntos"));
        combo->setPos(100, 100);
        combo->addEventListener(
            OurComboBox::EVENT_CHANGED, nullptr, [this](const platform::Event&) { ++eventos; },
            platform::Hold::Strong);
    }
    // Each value is ten times its index, so A, B and C carry 0, 10 and 20 and a mix-up of index
    // and value would show. setUp() comes after the items because it shows the first one.
    void llenar(const QStringList& labels)
    {
        for (int i = 0; i < labels.size(); ++i)
            combo->addItemData(labels[i], i * 10);
        combo->setUp();
    }
    void derecha() { testkit::click(combo->botonDer()); }
    void izquierda() { testkit::click(combo->botonIzq()); }
    // The label on show once every slide has ended.
    QString mostrado()
    {
        // A slide is still moving at 200 ms and over by 400, so this wait is enough for one just
        // started.
        advance(400);
        EXPECT_TRUE(combo->item1()->isVisible());
        EXPECT_FALSE(combo->item2()->isVisible());
        return combo->item1()->label();
    }
};

TEST_F(Carrusel, setUpShowsTheFirstItemWithoutAnEvent)
{
    llenar({"A", "B", "C"});
    EXPECT_EQ(mostrado(), "A");
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    EXPECT_EQ(combo->getSelectedValue(), QVariant(0));
    EXPECT_DOUBLE_EQ(combo->item1()->x(), 5);
    // With three items, 5 and -1 are out of range and leave the selection as it was.
    combo->setSelectedIndex(5);
    combo->setSelectedIndex(-1);
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    EXPECT_EQ(eventos, 0);
}

TEST_F(Carrusel, theArrowsWrapAroundAndRaiseAnEventEachTime)
{
    llenar({"A", "B", "C"});
    QStringList vistos;
    for (int i = 0; i < 3; ++i) {
        derecha();
        vistos << mostrado();
    }
    // From index 2 the right arrow goes on to 0; further down, the left arrow goes from 0 back to
    // 2.
    EXPECT_EQ(vistos, (QStringList{"B", "C", "A"}));
    EXPECT_EQ(eventos, 3);
    izquierda();
    EXPECT_EQ(combo->getSelectedIndex(), 2); // already, while the slide runs
    EXPECT_EQ(eventos, 4);
    EXPECT_EQ(mostrado(), "C");
    EXPECT_EQ(combo->getSelectedLabel(), "C");
    EXPECT_EQ(combo->getSelectedValue(), QVariant(20));
}

// The resting place is a twenty-fifth of the slot width, and the waiting slot stands one full
// width further right: for a width of 125, at 5 and 130.
TEST_F(Carrusel, aSlideMovesBothSlotsAndEndsWithTheRolesChanged)
{
    llenar({"A", "B", "C"});
    OurComboBoxItem* antes = combo->item1();
    const double w = combo->item2()->ancho();
    derecha();
    EXPECT_DOUBLE_EQ(combo->item2()->x(), w / 25 + w);
    EXPECT_EQ(combo->item2()->label(), "B");
    advance(200);
    EXPECT_LT(combo->item1()->x(), w / 25);
    EXPECT_GT(combo->item2()->x(), w / 25);
    advance(200);
    // The slots swap roles instead of copying the label back, so item1() is now another object and
    // the old one is hidden.
    EXPECT_NE(combo->item1(), antes);
    EXPECT_DOUBLE_EQ(combo->item1()->x(), w / 25);
    EXPECT_EQ(combo->item1()->label(), "B");
    EXPECT_FALSE(antes->isVisible());
    EXPECT_DOUBLE_EQ(combo->item2()->x(), w / 25 + w);
    EXPECT_DOUBLE_EQ(combo->item2()->y(), 2.8);
}

// The second press comes 120 ms into the first slide. B's slide is cut off and C takes the
// incoming slot, but both presses count as events.
TEST_F(Carrusel, aQuickSecondPressCutsTheSlideShort)
{
    llenar({"A", "B", "C"});
    derecha();
    advance(120);
    derecha();
    EXPECT_EQ(combo->item2()->label(), "C");
    EXPECT_EQ(eventos, 2);
    EXPECT_EQ(combo->getSelectedIndex(), 2);
    EXPECT_EQ(mostrado(), "C");
    // Nothing of the cut slide is left running.
    advance(1000);
    EXPECT_EQ(combo->item1()->label(), "C");
    EXPECT_TRUE(combo->item1()->isVisible());
}

TEST_F(Carrusel, aQuickPressTheOtherWayComesBackFromTheLeft)
{
    llenar({"A", "B", "C"});
    derecha();
    advance(100);
    izquierda();
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    // Going back, the new label enters from the left, so its slot starts at a negative x.
    EXPECT_LT(combo->item2()->x(), 0);
    EXPECT_EQ(mostrado(), "A");
    EXPECT_EQ(eventos, 2);
}

// Selecting in mid-slide must also cancel the slide; otherwise its end would swap the slots and
// bring B up over A.
TEST_F(Carrusel, aSelectionDuringASlideIsWhatStaysShown)
{
    llenar({"A", "B", "C"});
    derecha();
    advance(100);
    combo->setSelectedIndex(0);
    EXPECT_EQ(mostrado(), "A");
    advance(1000);
    EXPECT_TRUE(combo->item1()->isVisible());
    EXPECT_DOUBLE_EQ(combo->item1()->x(), 5);
}

// With one item the next index is again 0, yet the press still raises an event and runs the slide.
TEST_F(Carrusel, aSingleItemSlidesInAgain)
{
    llenar({"Solo"});
    derecha();
    EXPECT_EQ(eventos, 1);
    EXPECT_EQ(combo->getSelectedIndex(), 0);
    EXPECT_EQ(mostrado(), "Solo");
}

// There is no index to move to, so the arrows raise nothing and the getters return invalid or null
// values.
TEST_F(Carrusel, anEmptyCarouselIgnoresItsArrows)
{
    combo->setUp();
    derecha();
    izquierda();
    EXPECT_EQ(eventos, 0);
    EXPECT_FALSE(combo->getSelectedValue().isValid());
    EXPECT_TRUE(combo->getSelectedLabel().isNull());
    EXPECT_FALSE(combo->getValueAt(0).isValid());
}

TEST_F(Carrusel, removeAllKeepsWhatIsShownUntilTheOwnerRefills)
{
    llenar({"A", "B", "C"});
    derecha();
    derecha();
    advance(400);
    // Only the list is emptied: index 2 and the label C remain, but the value is looked up in the
    // list and so is invalid.
    combo->removeAll();
    EXPECT_TRUE(combo->lista().isEmpty());
    EXPECT_EQ(combo->getSelectedIndex(), 2);
    EXPECT_EQ(combo->item1()->label(), "C");
    EXPECT_FALSE(combo->getSelectedValue().isValid());
    combo->addItemData("X", 1);
    combo->addItemData("Y", 2);
    combo->setUp(); // binds nothing twice
    EXPECT_EQ(mostrado(), "X");
    derecha();
    // Two presses before the refill and one after it make 3; a second set of arrow listeners would
    // have given more.
    EXPECT_EQ(eventos, 3);
    EXPECT_EQ(mostrado(), "Y");
}

// The right arrow stands 10 beyond the width (260 for 250, 110 for 100) and the left one stays at
// -15. The incoming slot follows the new width too: 250 / 25 + 250 is 260.
TEST_F(Carrusel, aNewWidthPlacesTheArrowsAndShowsNothingUntilTheNextSelection)
{
    combo->setWidth(250);
    EXPECT_DOUBLE_EQ(combo->botonDer()->x(), 260);
    EXPECT_DOUBLE_EQ(combo->botonIzq()->x(), -15);
    EXPECT_DOUBLE_EQ(combo->item1()->ancho(), 250);
    EXPECT_DOUBLE_EQ(combo->mascara()->contentRect().width(), 250);
    llenar({"A", "B"});
    EXPECT_DOUBLE_EQ(combo->item1()->x(), 5);
    derecha();
    EXPECT_DOUBLE_EQ(combo->item2()->x(), 250.0 / 25 + 250);
    EXPECT_EQ(mostrado(), "B");
    combo->setWidth(0);
    combo->setWidth(100); // from no width at all: nothing divides by it
    EXPECT_DOUBLE_EQ(combo->botonDer()->x(), 110);
}
