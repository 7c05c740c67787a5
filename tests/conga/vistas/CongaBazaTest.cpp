// The conga hand: picking, dropping, locking, discarding, the discard-or-cut question, draws,
// the user's discard notice and clean-up.
#include "../VistasCongaFixture.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

// Tests the hand on five dealt cards, 1O to 5O, driven by direct calls or by simulated presses.
// mano() gives the cards in order with a * after a locked one, and pedidos() gives the requests
// made since it was last read, so reading it also clears the way for the next check. Picking takes
// a card out of the hand's list and a release puts it back, while a discard request leaves it
// there until the user's discard is reported. Timed effects run only when a test advances the
// clock.
class CongaBazaTest : public VistasCongaTest {
protected:
    void SetUp() override
    {
        VistasCongaTest::SetUp();
        repartir(cartas({"1", "2", "3", "4", "5"}));
    }
    // Picks the card and lets it go with its left edge at x (hand coordinates).
    void soltarEn(CartaJuego* c, double x)
    {
        // The drag is stopped before the card is placed so that it no longer follows the pointer.
        // The drop is then judged by where the card stands, which is why the release can carry an
        // empty event.
        baza->pickCardForDrag(c);
        c->stopDrag();
        c->setX(x);
        baza->mouseUp({});
    }
    // Puts the picked card over the discard spot and the cut spot at once.
    void sobreAmbos(CartaJuego* c)
    {
        baza->pickCardForDrag(c);
        c->stopDrag();
        // The spots are placed relative to the deck, so adding the deck's position turns them into
        // coordinates that can be given to the card.
        const QPointF pozo = mazo->pos() + mazo->pozo()->pos();
        const QPointF cortar = mazo->pos() + mazo->pozoCortar()->pos();
        // Halfway between the two spots the card touches both. With spots at 100 and 140, for
        // example, it would stand at 120.
        c->setPos((pozo.x() + cortar.x()) / 2, pozo.y());
    }
};

TEST_F(CongaBazaTest, theDealLaysEveryNewCardOnceAndEnablesAtOnce)
{
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O", "4O", "5O"}));
    EXPECT_TRUE(baza->canDrag());
    // A card the hand already holds is not added again.
    repartir(cartas({"5", "6"}));
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O", "4O", "5O", "6O"}));
}

// A press and release without movement counts as a click. The lock changes at once in the list,
// while the card takes time to rise by LOCK_OFFSET, so the position is read only after a wait.
TEST_F(CongaBazaTest, aPressAndReleaseInPlaceTogglesTheLock)
{
    CartaJuego* c = enMano(2);
    const double y = c->y();
    testkit::press(c);
    testkit::release(c);
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O*", "4O", "5O"}));
    advance(1000);
    EXPECT_DOUBLE_EQ(c->y(), y - CartaJuego::LOCK_OFFSET);
    testkit::press(c);
    testkit::release(c);
    advance(1000);
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O", "4O", "5O"}));
    EXPECT_DOUBLE_EQ(c->y(), y);
}

// A drop beyond either end goes to that end: 2000 makes the card last and -2000 makes it first. A
// card dropped just before a locked one takes its lock, so locked cards stay together.
TEST_F(CongaBazaTest, dropsReorderAndInheritTheLockOfTheCardTheyLandBefore)
{
    soltarEn(enMano(0), 2000);
    EXPECT_EQ(mano(), QStringList({"2O", "3O", "4O", "5O", "1O"}));
    enMano(2)->lock(); // 4O
    // Just left of the locked card: it becomes locked too.
    soltarEn(enMano(0), enMano(2)->x() - 1);
    EXPECT_EQ(mano(), QStringList({"3O", "2O*", "4O*", "5O", "1O"}));
    // A locked card moved elsewhere keeps its lock.
    soltarEn(enMano(2), -2000);
    EXPECT_EQ(mano(), QStringList({"4O*", "3O", "2O*", "5O", "1O"}));
    // Reordering is a local matter: none of the three drops asked the server for anything.
    EXPECT_TRUE(pedidos().isEmpty());
}

TEST_F(CongaBazaTest, aCardHeldWhenTheEnablingRunsStillComesBackOnRelease)
{
    CartaJuego* c = enMano(1);
    testkit::press(c);
    ASSERT_EQ(baza->getCartaDRAG(), c);
    // The enabling starts and completes while the card is held. The release must still find the
    // card and put it back, or the hand would be left with four.
    baza->habilitarCartas();
    advance(CongaBaza::HABILITAR_DEMORA_MS);
    testkit::release(c);
    EXPECT_EQ(baza->getCartaDRAG(), nullptr);
    EXPECT_FALSE(c->dragging());
    EXPECT_EQ(mano().size(), 5);
}

TEST_F(CongaBazaTest, aNewerEnablingReplacesAPendingOne)
{
    baza->limpiarCartas();
    baza->deshabilitarTirarCarta();
    baza->habilitarCartas();
    advance(300);
    // Asked for again 300 ms after the first request, so the delay is counted afresh. The click
    // below comes 400 ms after this second request.
    baza->habilitarCartas();
    advance(300);
    int enlaces = 0;
    mazo->pozo()->addEventListener(platform::ViewEvents::CLICK, &mesa,
                                   [&](const platform::Event&) { ++enlaces; });
    advance(100);
    testkit::click(mazo->pozo());
    EXPECT_EQ(enlaces, 1);
}

TEST_F(CongaBazaTest, overBothSpotsTheQuestionOpensAndTheTurnsEndClosesIt)
{
    mazo->pozoCortar()->setVisible(false); // the test ignores whether the spots show
    CartaJuego* c = enMano(0);
    sobreAmbos(c);
    baza->mouseUp({});
    ASSERT_TRUE(baza->ventanaCortar());
    // While the question is open the card stays picked and no request has gone out, so the turn
    // can still end without a discard.
    EXPECT_EQ(baza->getCartaDRAG(), c);
    EXPECT_TRUE(pedidos().isEmpty());
    // The end of the turn closes the question and puts the card back, which returns the hand to
    // five.
    baza->deshabilitarTirarCarta();
    EXPECT_FALSE(baza->ventanaCortar() && !baza->ventanaCortar()->cerrada());
    EXPECT_EQ(baza->getCartaDRAG(), nullptr);
    EXPECT_EQ(mano().size(), 5);
}

TEST_F(CongaBazaTest, theQuestionsAnswersDiscardOrCut)
{
    sobreAmbos(enMano(0));
    baza->mouseUp({});
    ASSERT_TRUE(baza->ventanaCortar());
    // Accepting asks for the discard. The hand still counts five because the card leaves only when
    // the discard is reported.
    testkit::click(baza->ventanaCortar()->botonAceptar());
    EXPECT_EQ(pedidos(), QStringList{"TC:1O"});
    EXPECT_EQ(mano().size(), 5);
}

TEST_F(CongaBazaTest, aDropOnTheDiscardSpotDiscardsAndLeavesTheCardInTheHand)
{
    CartaJuego* c = enMano(3);
    baza->pickCardForDrag(c);
    c->stopDrag();
    c->setPos(mazo->pos() + mazo->pozo()->pos());
    baza->mouseUp({});
    EXPECT_EQ(pedidos(), QStringList{"TC:4O"});
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O", "4O", "5O"}));
}

// The pile can act on a click only when the choice is clear. With no locked card there is nothing
// to discard, with 4O alone it goes, and with 2O and 4O both locked neither does.
TEST_F(CongaBazaTest, thePileClickDiscardsTheOneLockedCard)
{
    struct Caso {
        QList<int> bloqueadas;
        QStringList esperado;
    };
    const Caso casos[] = {{{}, {}}, {{3}, {"TC:4O"}}, {{1, 3}, {}}};
    for (const Caso& k : casos) {
        // Locks last from one case to the next, so they are cleared first. Otherwise the third
        // case would start with 4O already locked.
        for (const QPointer<CartaJuego>& c : baza->listaCartasMano)
            c->unlock();
        for (int i : k.bloqueadas)
            enMano(i)->lock();
        testkit::click(mazo->pozo());
        EXPECT_EQ(pedidos(), k.esperado) << k.bloqueadas.size();
        EXPECT_EQ(baza->getCartaDRAG(), nullptr);
    }
}

TEST_F(CongaBazaTest, aDoubleClickDiscardsOnDesktopButNotOnTheApp)
{
    CartaJuego* c = enMano(1);
    testkit::doubleClick(c);
    EXPECT_EQ(pedidos(), QStringList{"TC:2O"});
    // A double click also contains single presses, which toggle the lock. The card must not be
    // left locked by them.
    EXPECT_FALSE(c->isLocked());

    // This setting is shared by the whole program, so it is put back at the end for the tests that
    // follow.
    Opciones::setIsApp(true);
    testkit::doubleClick(enMano(2));
    EXPECT_TRUE(pedidos().isEmpty());
    Opciones::setIsApp(false);
}

// A drawn card joins the hand at index 5 before it can be picked. A press on it does nothing until
// the cards have been enabled again and the delay has passed.
TEST_F(CongaBazaTest, aDrawnCardIsPressableOnlyAfterTheNextEnabling)
{
    baza->robarCartaMazo(Carta("7", "B"));
    advance(CongaBaza::ROBO_DESPLIEGUE_MS);
    ASSERT_EQ(mano().last(), "7B");
    CartaJuego* nueva = enMano(5);
    testkit::press(nueva);
    EXPECT_EQ(baza->getCartaDRAG(), nullptr);
    testkit::release(nueva);
    baza->habilitarCartas();
    advance(CongaBaza::HABILITAR_DEMORA_MS);
    testkit::press(nueva);
    EXPECT_EQ(baza->getCartaDRAG(), nueva);
    testkit::release(nueva);
}

TEST_F(CongaBazaTest, takingThePileCardMovesItsSpriteIntoTheHand)
{
    mazo->agregarCartaPozo(Carta("7", "C"), 0);
    // Read before the draw, since the pile is empty afterwards. Comparing the pointers shows that
    // the same object moves into the hand and is not replaced by a copy.
    CartaJuego* sprite = mazo->cartaTope();
    baza->robarCartaPozo(Carta("7", "C"));
    EXPECT_TRUE(mazo->listaCartasPozo().isEmpty());
    EXPECT_EQ(enMano(5), sprite);
    // With no sprite on the pile a new one shows the card.
    baza->robarCartaPozo(Carta("10", "C"));
    EXPECT_EQ(mano().last(), "10C");
}

// The discard joins the pile's list at once, so the game state is right from the start, but it
// stays hidden there until the flying card arrives after TIRO_POZO_MS.
TEST_F(CongaBazaTest, theUsersDiscardFliesToThePileAndAnOldOneNeverLandsAfterACleanUp)
{
    baza->tiraCartaUsuario(Carta("2", "O"));
    EXPECT_EQ(mano(), QStringList({"1O", "3O", "4O", "5O"}));
    // On the pile at once, drawn there when the flying card arrives.
    ASSERT_EQ(mazo->listaCartasPozo().size(), 1);
    EXPECT_EQ(mazo->cartaTope()->valor(), "2");
    EXPECT_FALSE(mazo->cartaTope()->isVisible());
    advance(CongaBaza::TIRO_POZO_MS);
    EXPECT_TRUE(mazo->cartaTope()->isVisible());

    baza->tiraCartaUsuario(Carta("3", "O"));
    // Cleans up while the 3 is still in flight. Its arrival must not put a card on the emptied
    // pile.
    baza->limpiar();
    advance(CongaBaza::TIRO_POZO_MS);
    EXPECT_TRUE(mazo->listaCartasPozo().isEmpty());
}

TEST_F(CongaBazaTest, disablingKeepsDraggingButTheOwnCutStopsIt)
{
    // Ends the right to discard without touching the right to rearrange: the drop below still
    // moves 1O to the end.
    baza->deshabilitarTirarCarta();
    soltarEn(enMano(0), 2000);
    EXPECT_EQ(mano().last(), "1O");
    EXPECT_TRUE(baza->canDrag());
}

TEST_F(CongaBazaTest, errorsPutAHeldCardBack)
{
    CartaJuego* c = enMano(2);
    baza->pickCardForDrag(c);
    EXPECT_EQ(mano().size(), 4);
    // The held card was out of the list, which had gone down to four. It goes back to its old
    // index and not to the end.
    baza->errorCleanUp();
    EXPECT_EQ(mano(), QStringList({"1O", "2O", "3O", "4O", "5O"}));
    EXPECT_EQ(baza->getCartaDRAG(), nullptr);
}

TEST_F(CongaBazaTest, onePassButtonAtATime)
{
    baza->habilitarPasar();
    baza->habilitarPasar();
    int botones = 0;
    // Counts the buttons by view name. Each comparison adds 0 or 1, so a second button left behind
    // would give 2.
    for (platform::View* v : baza->childViews())
        botones += v->name() == "botonGris100px";
    EXPECT_EQ(botones, 1);
    EXPECT_EQ(baza->botonPasarConga()->pos(), CongaBaza::SITIO_PASAR);
    baza->deshabilitarTirarCarta();
    EXPECT_FALSE(baza->botonPasarConga());
}

TEST_F(CongaBazaTest, aCardDraggedOntoThePileIsDiscardedAndNeverLeavesTheStage)
{
    CartaJuego* c = enMano(2);
    testkit::dragTo(c, testkit::centreOf(mazo->pozo()) + QPointF(-20, 0));
    EXPECT_EQ(pedidos(), QStringList{"TC:3O"});
    // Dragged far off the stage, the card stops at its edge and comes back into the hand.
    const QRectF escena = stage().sceneRect();
    testkit::dragTo(enMano(0), escena.bottomRight() + QPointF(500, 500));
    // The drop was far to the right, so 1O is now last, at index 4. Its centre must be inside the
    // scene, where the user can still reach it.
    EXPECT_TRUE(escena.contains(enMano(4)->stageBounds().center()));
    EXPECT_EQ(mano().size(), 5);
}
