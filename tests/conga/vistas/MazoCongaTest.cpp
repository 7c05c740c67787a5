// The stock, pile and cut-spot widget of the conga hand.
#include "../VistasCongaFixture.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

using MazoCongaTest = VistasCongaTest;

TEST_F(MazoCongaTest, theStockShowsOnlyWithCardsLeft)
{
    mazo->setCantCartasMazo(0);
    // The pile is hidden at zero, but the counter still has to read "0".
    EXPECT_FALSE(mazo->pila()->isVisible());
    EXPECT_EQ(mazo->cantMazo()->text(), "0");
    mazo->setCantCartasMazo(12);
    EXPECT_TRUE(mazo->pila()->isVisible());
    EXPECT_EQ(mazo->cantMazo()->text(), "12");
}

TEST_F(MazoCongaTest, cardsFromASeatLandTurnedBySeatAndTheUsersKeepTheMarkersTurn)
{
    mazo->agregarCartaPozo(Carta("5", "O"), 3);
    mazo->agregarCartaPozo(Carta("6", "O"), 0);
    ASSERT_EQ(mazo->listaCartasPozo().size(), 2);
    CartaJuego* deTres = mazo->listaCartasPozo()[0];
    CartaJuego* propia = mazo->listaCartasPozo()[1];
    // Read before the clock moves: the card starts at its seat's point and reaches the marker only
    // after VUELO_MS.
    EXPECT_EQ(deTres->pos(), *MazoConga::getCoordenadas(3));
    advance(MazoConga::VUELO_MS);
    EXPECT_DOUBLE_EQ(deTres->rotationDeg(), 15);
    EXPECT_EQ(deTres->pos(), mazo->carta()->pos());
    // A card from seat 0 copies the marker's rotation, whereas one from seat 3 ends at a fixed 15
    // degrees.
    EXPECT_DOUBLE_EQ(propia->rotationDeg(), mazo->carta()->rotationDeg());
    EXPECT_EQ(propia->pos(), mazo->carta()->pos());
    EXPECT_EQ(mazo->cartaTope(), propia);
}

TEST_F(MazoCongaTest, anotherPlayersDiscardTurnsAtRandomWithinFifteenDegrees)
{
    // A fixed seed makes the random turns repeatable, so the check for both signs over 20 discards
    // cannot fail by chance.
    mazo->setSemilla(7);
    bool negativo = false, positivo = false;
    for (int i = 0; i < 20; ++i) {
        // i % 12 + 1 keeps the values within 1 to 12 however long the loop runs.
        mazo->jugadorTiraCarta(Carta(QString::number(i % 12 + 1), "C"), 2);
        advance(MazoConga::VUELO_MS);
        const double giro = mazo->cartaTope()->rotationDeg();
        EXPECT_LE(std::abs(giro), MazoConga::GIRO_MAX_TIRO);
        negativo = negativo || giro < 0;
        positivo = positivo || giro > 0;
    }
    EXPECT_TRUE(negativo && positivo);
}

TEST_F(MazoCongaTest, seatsWithoutAPointGetNoFlight)
{
    EXPECT_FALSE(MazoConga::getCoordenadas(0));
    EXPECT_FALSE(MazoConga::getCoordenadas(5));
    mazo->agregarCartaPozo(Carta("5", "O"), 0);
    mazo->agregarCartaPozo(Carta("6", "O"), 0);
    // The taken card leaves the pile at once; a draw makes no card.
    mazo->robarPozo(6);
    mazo->robarMazoJugador(-1);
    // One of the two cards was taken. The sprite count below equals the pile, so neither the take
    // nor the draw left a card in flight.
    EXPECT_EQ(mazo->listaCartasPozo().size(), 1);
    EXPECT_EQ(cartasEnMazo(), 1);
    // Another player's discard from a seat without a point lands on the pile.
    baza->jugadorTiraCarta(Carta("7", "B"), nullptr);
    EXPECT_EQ(mazo->listaCartasPozo().size(), 2);
    EXPECT_EQ(mazo->cartaTope()->pos(), mazo->carta()->pos());
}

TEST_F(MazoCongaTest, othersDrawsFlyToTheirSeatAndLeave)
{
    mazo->agregarCartaPozo(Carta("5", "O"), 0);
    mazo->robarPozo(2);
    // The taken card leaves the list at once, although its sprite is still flying to seat 2.
    EXPECT_TRUE(mazo->listaCartasPozo().isEmpty());
    mazo->robarMazoJugador(4);
    advance(MazoConga::VUELO_MS);
    // Qt holds back deleteLater until an event loop runs or the deferred deletions are sent by
    // hand, so sprites are counted only after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cartasEnMazo(), 0);
}

// A flood of discards and draws without the pile ever turned holds no memory without bound: the
// pile keeps its top cards only, and draws beyond a few in the air are not animated.
TEST_F(MazoCongaTest, aFloodOfDiscardsAndDrawsKeepsTheSpritesBounded)
{
    for (int i = 0; i < 3 * MazoConga::MAX_CARTAS_POZO; ++i) {
        mazo->jugadorTiraCarta(Carta(QString::number(i % 12 + 1), "C"), 2);
        mazo->robarMazoJugador(3);
    }
    EXPECT_EQ(mazo->listaCartasPozo().size(), MazoConga::MAX_CARTAS_POZO);
    // The pile drops its oldest cards, so the top is the one from the last turn of the loop, where
    // i was 3 * MAX_CARTAS_POZO - 1.
    EXPECT_EQ(mazo->cartaTope()->valor(), QString::number((3 * MazoConga::MAX_CARTAS_POZO - 1) % 12 + 1));
    // Nothing has landed yet, as the clock has not moved: the full pile plus the permitted number
    // of draws in the air.
    EXPECT_EQ(cartasEnMazo(), MazoConga::MAX_CARTAS_POZO + MazoConga::MAX_VUELOS_ROBO);
    advance(MazoConga::VUELO_MS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cartasEnMazo(), MazoConga::MAX_CARTAS_POZO);
    mazo->robarMazoJugador(3); // the flights that landed make room again
    EXPECT_EQ(cartasEnMazo(), MazoConga::MAX_CARTAS_POZO + 1);
}

TEST_F(MazoCongaTest, theTurnOverSendsAllButTheTopCardToTheStockOneAfterAnother)
{
    for (const char* v : {"1", "2", "3", "4", "5"})
        mazo->agregarCartaPozo(Carta(v, "E"), 0);
    CartaJuego* tope = mazo->cartaTope();
    // Of the five cards the top one stays and four fly off, so the sprite count goes 5, 4, 3 and,
    // after two more steps, 1.
    mazo->darVueltaPozo();
    // The pile is the turned one at once; the cards wait on it for their flights.
    ASSERT_EQ(mazo->listaCartasPozo().size(), 1);
    EXPECT_EQ(mazo->listaCartasPozo().first(), tope);
    advance(MazoConga::VUELTA_DEMORA_MS);
    // The initial delay has only just passed, so no card has finished its flight.
    EXPECT_EQ(cartasEnMazo(), 5);
    // Each card leaves 0.4 s after it starts, the next one 0.3 s later.
    auto quedan = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return cartasEnMazo();
    };
    advance(MazoConga::VUELTA_MOVER_MS);
    EXPECT_EQ(quedan(), 4);
    advance(MazoConga::VUELTA_PASO_MS);
    EXPECT_EQ(quedan(), 3);
    advance(2 * MazoConga::VUELTA_PASO_MS);
    EXPECT_EQ(quedan(), 1);
    EXPECT_EQ(mazo->cartaTope(), tope);
}

TEST_F(MazoCongaTest, whatArrivesWhileTheTurnedCardsWaitBuildsOnTheTurnedPile)
{
    struct Caso {
        const char* nombre;
        // Run straight after the turn, while the cards that are leaving still wait on the pile.
        std::function<void()> llega;
        QStringList pozo;
    };
    // After the turn only 3E is left in the pile: a discard goes on top of it, and a take removes
    // it and empties the pile.
    const Caso casos[] = {
        {"a discard", [&] { mazo->jugadorTiraCarta(Carta("9", "O"), 2); }, {"3E", "9O"}},
        {"a take", [&] { mazo->robarPozo(2); }, {}},
    };
    for (const Caso& k : casos) {
        mazo->limpiarPozo();
        for (const char* v : {"1", "2", "3"})
            mazo->agregarCartaPozo(Carta(v, "E"), 0);
        mazo->darVueltaPozo();
        k.llega();
        // Long enough for the turned cards and the new arrival to finish their flights before the
        // pile is read.
        advance(5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList pozo;
        // A QPointer turns null once its card is deleted, so such entries are skipped.
        for (const QPointer<CartaJuego>& c : mazo->listaCartasPozo())
            if (c)
                pozo << c->valor() + c->palo();
        EXPECT_EQ(pozo, k.pozo) << k.nombre;
        // A sprite that outlived its flight would show here, as the count has to match the pile
        // exactly.
        EXPECT_EQ(cartasEnMazo(), k.pozo.size()) << k.nombre;
    }
    // A clean-up while the turned cards wait takes them too.
    for (const char* v : {"1", "2", "3"})
        mazo->agregarCartaPozo(Carta(v, "E"), 0);
    mazo->darVueltaPozo();
    mazo->limpiarPozo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cartasEnMazo(), 0);
    // Lets steps still scheduled by the turn come due after their cards are gone.
    advance(5000);
}

TEST_F(MazoCongaTest, aPressOnTheStockDisablesStockAndPileUntilTheNextEnabling)
{
    mazo->agregarCartaPozo(Carta("5", "O"), 0);
    mazo->habilitarRobarMazo();
    mazo->habilitarRobarPozo();
    EXPECT_TRUE(mazo->flechaPila()->isVisible());
    EXPECT_TRUE(mazo->flechaPozo()->isVisible());
    testkit::press(mazo->pila());
    testkit::press(mazo->pila());
    testkit::press(mazo->cartaTope());
    // Of three presses only the first is sent: it disables the stock against the second press and
    // the pile against the third.
    EXPECT_EQ(pedidos(), QStringList{"CM"});
    EXPECT_FALSE(mazo->flechaPila()->isVisible());
    mazo->habilitarRobarPozo();
    testkit::press(mazo->cartaTope());
    // Only the pile was enabled again, so this press adds nothing to the RC of the pile. The
    // earlier CM is not listed either, because reading the requests empties them.
    testkit::press(mazo->pila());
    EXPECT_EQ(pedidos(), QStringList{"RC"});
}

TEST_F(MazoCongaTest, theCutSpotReadsDeclareOnlyInIndianRummy)
{
    mazo->etiquetar();
    EXPECT_EQ(mazo->etiquetaCortar()->text(), Idioma::getEtiqueta("cortar"));
    QVariantMap vars{
        {"idJugadorWeb", "1"}, {"nickWeb", "Ana"}, {"passwordWeb", "pw"}, {"modalidadWeb", "indianrummy"}};
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    // The label is chosen when etiquetar runs, so it has to be called again after the options
    // change.
    mazo->etiquetar();
    EXPECT_EQ(mazo->etiquetaCortar()->text(), Idioma::getEtiqueta("declarar"));
}

TEST_F(MazoCongaTest, theUpcardOfferAnswersUntilTheServerHidesIt)
{
    mazo->avisoRobarPozo();
    EXPECT_TRUE(mazo->botonRobar()->isVisible() && mazo->botonPasar()->isVisible());
    EXPECT_TRUE(mazo->flechaPozo2()->isVisible());
    testkit::click(mazo->botonRobar());
    testkit::click(mazo->botonPasar());
    // The number is the answer: 1 takes the upcard and 0 passes. Both clicks are sent because the
    // offer stays open.
    EXPECT_EQ(pedidos(), QStringList({"robarPozo:1", "robarPozo:0"}));
    // A click does not hide the buttons; the server's reply does.
    EXPECT_TRUE(mazo->botonRobar()->isVisible());
    mazo->esconderAvisoRobarPozo();
    EXPECT_FALSE(mazo->botonRobar()->isVisible() || mazo->flechaPozo2()->isVisible());
    // Once hidden, the button must ignore clicks, so no late answer goes out.
    testkit::click(mazo->botonRobar());
    EXPECT_TRUE(pedidos().isEmpty());
}
