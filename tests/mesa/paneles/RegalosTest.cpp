/*
 * Follows gifts from the purchase panel to their playback. Compra clicks the panel's buttons and
 * checks where the request goes: a gift for the whole table reaches the scene through enlace, one
 * for a single player only raises an event with its animation id. Reproduccion gives such ids with
 * seat slots to Animaciones and checks the module, the clip, the sound and the arrival event. The
 * two halves meet only in the ids they use.
 */
#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/Animaciones.h"
#include "UI/mesa/ClipAnimacion.h"
#include "UI/mesa/ModuloAnimaciones.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "ViewHelpers.h"
#include "event/AnimationEvent.h"
#include "event/JugadorPosEvent.h"
#include "platform/TextField.h"

class Compra : public PanelesFixture {
protected:
    PanelAnimaciones* abrir()
    {
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
        panel = new PanelAnimaciones(marco);
        // Needed before a whole-table gift is clicked, since that request goes out through enlace.
        panel->setEnlace(enlace);
        return panel;
    }
    platform::View* marco = nullptr;
    PanelAnimaciones* panel = nullptr;
};

TEST_F(Compra, thePriceIsATenthOfTheBaseStake)
{
    abrir();
    EXPECT_EQ(panel->titulo()->text(), Idioma::getEtiqueta("animaciones"));
    // The fixture's base stake is 100, so 100 / 10 = 10 takes the place of # in the text.
    EXPECT_EQ(panel->precio()->text(), Idioma::getEtiqueta("precioAnimaciones").replace("#", "10"));
    configurar({{"apuestaBase", "25"}});
    panel->etiquetar();
    // 25 / 10 = 2.5: the price keeps its decimal part, and etiquetar() picks up the changed stake.
    EXPECT_TRUE(panel->precio()->text().contains("2.5"));
}

TEST_F(Compra, aWholeTableGiftGoesToTheSceneAndThePanelHidesUntilRebound)
{
    abrir();
    EXPECT_TRUE(panel->boton("botonPato")->handCursor());
    testkit::click(panel->boton("botonPato"));
    EXPECT_EQ(regalos, QStringList{"pato"});
    EXPECT_FALSE(panel->isVisible());
    panel->setVisible(true);
    // After a purchase the buttons no longer react, so showing the panel again is not enough to
    // buy a second gift.
    testkit::click(panel->boton("botonTaza"));
    EXPECT_EQ(regalos, QStringList{"pato"});
    panel->agregarListeners();
    for (const char* b : {"botonTaza", "botonPizza", "botonMano"}) {
        panel->setVisible(true);
        // Each purchase hides the panel and ends its listening, so both are restored every round.
        // In the first round the listeners are bound twice in a row, and the cup is still sent
        // once.
        panel->agregarListeners();
        testkit::click(panel->boton(b));
    }
    EXPECT_EQ(regalos, (QStringList{"pato", "tazaCafe", "pizza", "golpearMano"}));
}

TEST_F(Compra, aOnePlayerGiftOnlyRaisesTheEvent)
{
    abrir();
    QStringList pedidos;
    panel->addEventListener(PanelAnimaciones::EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO, marco,
                            [&](const platform::Event& e) { pedidos << e.as<AnimationEvent>()->animID; });
    testkit::click(panel->boton("botonPerro"));
    EXPECT_EQ(pedidos, QStringList{"perro"});
    // The id travels in the event alone; whoever handles it has to supply the recipient.
    EXPECT_TRUE(regalos.isEmpty());
    EXPECT_FALSE(panel->isVisible());
    panel->setVisible(true);
    panel->agregarListeners();
    testkit::click(panel->boton("botonFlor"));
    EXPECT_EQ(pedidos, (QStringList{"perro", "regalarFlor"}));
}

TEST_F(Compra, theSwitchTurnsReceivedGiftsOffAndOn)
{
    abrir();
    EXPECT_TRUE(panel->animEnabled());
    EXPECT_EQ(panel->botonDesactivar()->etiqueta()->text(), Idioma::getEtiqueta("desactivar"));
    testkit::click(panel->botonDesactivar());
    EXPECT_FALSE(panel->animEnabled());
    // The label names what the next click will do, so it offers to activate while gifts are off.
    EXPECT_EQ(panel->botonDesactivar()->etiqueta()->text(), Idioma::getEtiqueta("activar"));
    testkit::click(panel->botonDesactivar());
    EXPECT_EQ(switches, (QList<bool>{false, true}));
    // Unlike a purchase, the switch keeps the panel open and its button bound, which is why the
    // second click worked without agregarListeners().
    EXPECT_TRUE(panel->isVisible());
}

class Reproduccion : public PanelesFixture {
protected:
    void SetUp() override
    {
        PanelesFixture::SetUp();
        modulo = enPantalla(new ModuloAnimaciones());
        // Starts hidden, so a test can see that playing a gift shows the module.
        modulo->setVisible(false);
        anim.setClipAnimaciones(modulo);
        anim.addEventListener(Animaciones::EVENT_MOSTRAR_FLOR_ANIMACION, modulo,
                              [this](const platform::Event& e) { flores << e.as<JugadorPosEvent>()->pos; });
    }
    ClipAnimacion* clip(const QString& nombre) const { return modulo->child<ClipAnimacion>(nombre); }

    ModuloAnimaciones* modulo = nullptr;
    Animaciones anim;
    QList<int> flores;
};

TEST_F(Reproduccion, aDuckFromSlotZeroPlaysItsClipAndItsSound)
{
    anim.reproducirAnimacion("pato", 0, Animaciones::SIN_SLOT);
    EXPECT_TRUE(modulo->isVisible());
    ASSERT_NE(clip("pato0"), nullptr);
    EXPECT_EQ(clip("pato0")->reproducciones(), 1);
    // Starting puts the clip on frame 2. Frame 1 is where it rests, hidden, once it has played
    // out.
    EXPECT_EQ(clip("pato0")->cuadroActual(), 2);
    EXPECT_EQ(clip("pato1")->reproducciones(), 0);
    EXPECT_EQ(sonido->names(), QStringList{"pato"});
    frames(10);
    EXPECT_TRUE(clip("pato0")->isVisible());
    EXPECT_GT(clip("pato0")->cuadroActual(), 2);
    advance(2000);
    EXPECT_EQ(clip("pato0")->cuadroActual(), 1);
    EXPECT_FALSE(clip("pato0")->isVisible());
}

TEST_F(Reproduccion, aFlowerFliesBetweenTwoSlotsSilentlyAndArrivesTwoSecondsLater)
{
    anim.reproducirAnimacion("regalarFlor", 0, 3);
    // The clip's name is the gift id followed by the sender's slot and the recipient's: 0 and 3
    // give 03.
    EXPECT_EQ(clip("regalarFlor03")->reproducciones(), 1);
    EXPECT_TRUE(sonido->names().isEmpty());
    anim.reproducirAnimacion("regalarFlor", 2, 5);
    // Both flowers left at the same moment, so both are due at 2000 ms, and none may arrive a
    // millisecond early.
    advance(1999);
    EXPECT_TRUE(flores.isEmpty());
    advance(1);
    // Each flower reports its own recipient.
    EXPECT_EQ(flores, (QList<int>{3, 5}));
}

TEST_F(Reproduccion, theDogRunsToItsRecipientOnly)
{
    anim.reproducirAnimacion("perro", 1, 4);
    // The dog's clip is chosen by the recipient's slot alone, so the sender's slot 1 starts
    // nothing.
    EXPECT_EQ(clip("perro4")->reproducciones(), 1);
    EXPECT_EQ(clip("perro1")->reproducciones(), 0);
    EXPECT_EQ(sonido->names(), QStringList{"perro"});
}

TEST_F(Reproduccion, aGiftWithoutItsClipOnlySoundsAndStrangeSlotsPlayNothing)
{
    // Slot 9 has no cup clip to play, yet the module is shown and the sound still plays.
    anim.reproducirAnimacion("tazaCafe", 9, Animaciones::SIN_SLOT);
    EXPECT_TRUE(modulo->isVisible());
    EXPECT_EQ(sonido->names(), QStringList{"tazaCafe"});
    anim.reproducirAnimacion("regalarFlor", 0, 17);
    anim.reproducirAnimacion(QString(5000, 'x'), 0, Animaciones::SIN_SLOT);
    // Longer than a flower's two seconds, so an arrival wrongly scheduled for slot 17 would show
    // up in flores.
    advance(3000);
    EXPECT_TRUE(flores.isEmpty());
    Configuracion::setSONIDO_ON(false);
    anim.reproducirAnimacion("pizza", 0, Animaciones::SIN_SLOT);
    // Still one name: neither the flower, the unknown id nor the muted pizza added a sound. Muting
    // leaves the clip alone, as the next check shows.
    EXPECT_EQ(sonido->names(), QStringList{"tazaCafe"});
    EXPECT_EQ(clip("pizza0")->reproducciones(), 1);
}

TEST_F(Reproduccion, withoutTheModuleOnlyTheSoundPlays)
{
    Animaciones solo;
    // No module was set on this one, so the sound must not depend on having a place to draw.
    solo.reproducirAnimacion("golpearMano", 0, Animaciones::SIN_SLOT);
    EXPECT_EQ(sonido->names(), QStringList{"golpearMano"});
}
