// The trick-game core at a real table: the dealer's messages through the scene to the table area
// and the own hand, and the user's plays back to the link.
#include "../MesaTrick.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "ViewHelpers.h"
#include "config/Configuracion.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

namespace {

QString etiquetaMuestra(TrickBaza* b)
{
    auto* t = qobject_cast<platform::TextField*>(b->etiquetaMuestra());
    return t ? t->text() : QStringLiteral("<none>");
}

// Counts how often the named sound was played since the fake services were made, so the tests
// compare running totals.
int sonidos(const testkit::FakeServices& fx, const QString& nombre)
{
    return int(fx.sound.names().count(nombre));
}

} // namespace

TEST_F(MesaTrickComun, theHandlersLiveFromTheScenesSetUpToItsTearDown)
{
    sentados();
    ASSERT_NE(escena(), nullptr);
    EXPECT_TRUE(link->hasEventListener(QStringLiteral("1033")));
    // A second set-up of the handlers still hears each message once.
    TrickGameMesaScene::trickGameDealer()->setUpTrickGame();
    llega("1011", {"201", "C", "7"});
    // A listener registered twice would lay the card twice.
    EXPECT_EQ(baza()->cartasMesa().size(), 1);

    llega("24", {"m1", USUARIO});
    // A zero advance lets work that is already due run, so the tear-down is complete before it is
    // checked.
    avanzar(0);
    EXPECT_EQ(area()->trickGameDelegate, nullptr);
    EXPECT_FALSE(link->hasEventListener(QStringLiteral("1033")));
    // The balance outlives the table, so it can show whether a 1033 message still finds a listener
    // after the tear-down.
    const double saldo = Usuario::saldo();
    llega("1033", {"10", "9999"});
    EXPECT_EQ(Usuario::saldo(), saldo);
}

TEST_F(MesaTrickComun, aTrumpMessageShowsTheCardOrABackWithItsLabel)
{
    sentados();
    CartaJuego* vista = qobject_cast<CartaJuego*>(baza()->vistaMuestra());
    ASSERT_NE(vista, nullptr);
    llega("1007", {"3", "1"}); // bid data under the trump code
    EXPECT_FALSE(vista->isVisible());

    // The cases run in order on one view, so each must undo what the last one left. The real card
    // comes after three backs, which proves that a face can replace a back.
    struct Caso {
        QStringList args;
        bool dorso;
        QString etiqueta;
    } casos[] = {
        {{"NULAS", "0"}, true, Idioma::getEtiqueta(QStringLiteral("contratoNulo"))},
        {{"SIN_TRIUNFO"}, true, QString()},
        {{"J", "0"}, true, QString()},
        {{"C", "12"}, false, Idioma::getEtiqueta(QStringLiteral("laMuestra"))},
    };
    // A label missing from the language texts would also read as empty, and the comparison below
    // would then prove nothing.
    ASSERT_FALSE(casos[0].etiqueta.isEmpty());
    for (const Caso& c : casos) {
        llega("1007", c.args);
        avanzar(300);
        SCOPED_TRACE(c.args.join(u'|').toStdString());
        EXPECT_EQ(baza()->vistaMuestra(), vista); // the same view throughout
        EXPECT_TRUE(vista->isVisible());
        // A view without a card is how the back is shown.
        EXPECT_EQ(vista->carta() == nullptr, c.dorso);
        EXPECT_EQ(etiquetaMuestra(baza()), c.etiqueta);
        EXPECT_TRUE(baza()->etiquetaMuestra()->isVisible());
    }
    EXPECT_EQ(vista->carta()->palo + vista->carta()->valor, QStringLiteral("C12"));
    // It flew in from the stock to its home.
    EXPECT_DOUBLE_EQ(vista->x(), -45);
}

// The cards enter the hand at once but hidden, and then one is revealed with its sound every 300
// ms. The hand's contents are therefore right before anything can be seen.
TEST_F(MesaTrickComun, aDealRevealsEachNewCardOnceWithASoundPerListedCard)
{
    sentados();
    llega("1006", {USUARIO, "P", "1", "C", "12", "T"}); // the lone suit is dropped
    EXPECT_EQ(mano().size(), 2);
    for (const auto& c : baza()->listaCartasMano)
        EXPECT_FALSE(c->isVisible());
    avanzar(300);
    EXPECT_EQ(sonidos(fx, "reparteCarta4"), 1);
    avanzar(300);
    EXPECT_EQ(sonidos(fx, "reparteCarta4"), 2);
    for (const auto& c : baza()->listaCartasMano)
        EXPECT_TRUE(c->isVisible());
    avanzar(1000);
    EXPECT_EQ(mano(), (QStringList{"P1", "C12"}));

    // Again with the ace held (a game whose rules keep the hand): only the new card is added.
    baza()->repartirCartasJugador({Carta("1", "P"), Carta("3", "D")});
    // The cards go straight to the table area here because a 1006 message would reset the hand
    // first. Note that Carta takes the value before the suit, the reverse of the messages.
    EXPECT_EQ(mano().size(), 3) << mano().join(u' ').toStdString();
    avanzar(2000);
    // Two sounds come from the first deal and two from the second, where the ace already held
    // still counts as a listed card.
    EXPECT_EQ(sonidos(fx, "reparteCarta4"), 4);
}

TEST_F(MesaTrickComun, theHandSortsBySuitThenValueWithTheAceHigh)
{
    sentados();
    // The rules reset the hand on each deal, so the order is the sort's own; a card of a suit the
    // deck lacks never enters the hand.
    repartidas({"D", "2", "P", "13", "C", "1", "P", "1", "T", "10", "P", "2", "X", "5"});
    // Suits run P, C, T, D, and the 1 sorts after 13. Seven cards are dealt and six remain, as X5
    // is dropped.
    EXPECT_EQ(mano(), (QStringList{"P2", "P13", "P1", "C1", "T10", "D2"}));
}

TEST_F(MesaTrickComun, anEmptyDealSchedulesNothingAndListsAreCutToADeck)
{
    sentados();
    // Comparing the count of pending tasks shows that an empty deal starts no timer at all, which
    // silence alone would not prove.
    const int antes = fx.scheduler.pendingCount();
    llega("1006", {USUARIO});
    EXPECT_EQ(fx.scheduler.pendingCount(), antes);
    avanzar(3000);
    EXPECT_EQ(sonidos(fx, "reparteCarta4"), 0);

    // Sixty different cards of the deck: the four suits, then jokers of eight values.
    QStringList muchas;
    // Four suits of 13 make 52 cards, and the eight jokers bring the list to 60. All are
    // different, so it is the length limit that cuts the hand to 54, not the removal of
    // duplicates.
    for (const char* palo : {"P", "C", "T", "D"})
        for (int v = 1; v <= 13; ++v)
            muchas << QLatin1String(palo) << QString::number(v);
    for (int v = 1; v <= 8; ++v)
        muchas << QStringLiteral("J") << QString::number(v);
    llega("1006", QStringList{USUARIO} + muchas);
    EXPECT_EQ(mano().size(), 54);
}

// A card can be played only while a TC request allows it. The request shades the cards it does not
// list, and the first play uses the permission up until the server asks again.
TEST_F(MesaTrickComun, onlyTheListedCardsArePlayableAndAPlaySendsOnce)
{
    sentados();
    repartidas({"P", "1", "C", "12", "T", "5"});
    CartaJuego* as = cartaDeMano("P", "1");
    CartaJuego* dama = cartaDeMano("C", "12");
    ASSERT_TRUE(as && dama);

    // Before any permission: the scene refuses and says so.
    escena()->mesaTrick_tirarCarta(Carta("1", "P"));
    EXPECT_EQ(frame()->globoDialogoError()->texto()->text(),
              Idioma::getError(QStringLiteral("NoPuedeTirar")));
    // If the error text were missing, an empty bubble would pass the comparison above.
    EXPECT_FALSE(Idioma::getError(QStringLiteral("NoPuedeTirar")).isEmpty());
    EXPECT_TRUE(link->sent().isEmpty());

    llega("1008", {"XX", "P", "1"}); // another kind: nothing enabled
    // Whether the press reports a hit does not matter here; what counts is that no play leaves on
    // the link.
    EXPECT_FALSE(testkit::press(as) && !link->sent().isEmpty());
    EXPECT_TRUE(link->sent().isEmpty());

    llega("1008", {"TC"}); // an empty list shades every card
    avanzar(300);
    for (const auto& c : baza()->listaCartasMano)
        EXPECT_DOUBLE_EQ(c->tintStrength(), 0.4);

    // The trailing D has no value and forms no card, so the ace stays the one playable card and
    // the other cards are shaded.
    llega("1008", {"TC", "P", "1", "D"}); // the lone suit matches no card
    avanzar(300);
    EXPECT_DOUBLE_EQ(as->tintStrength(), 0.0);
    EXPECT_DOUBLE_EQ(dama->tintStrength(), 0.4);
    testkit::press(dama);
    EXPECT_TRUE(link->sent().isEmpty());
    // The bubble still holds the earlier refusal. Emptying it lets the check after the two presses
    // show that neither of them raised an error.
    frame()->globoDialogoError()->texto()->setText({});
    testkit::press(as);
    testkit::press(as); // a fast second press before the server answers
    EXPECT_EQ(link->sent(), QStringList{"1010|P|1"});
    EXPECT_TRUE(frame()->globoDialogoError()->texto()->text().isEmpty());
    EXPECT_DOUBLE_EQ(as->tintStrength(), 0.0); // the shading stays until the play comes back
}

// Before, each of these made a card with no face (or one that matched nothing) and passed it on.
TEST_F(MesaTrickComun, aCardTheDecksLacksIsSkippedInEveryMessage)
{
    sentados();
    // Two of these pairs are cards: P1 and C12. The others fail on an unknown suit (O), a value
    // that is no number (x), one past 13 (14), one with a leading zero (07), and a last suit
    // without a value.
    repartidas({"P", "1", "O", "3", "C", "x", "C", "12", "T", "14", "D", "07", "T"});
    QStringList mano_ = mano();
    // Sorted as text because this test is about which cards are in the hand, not about their
    // order.
    mano_.sort();
    EXPECT_EQ(mano_, (QStringList{"C12", "P1"}));

    llega("1008", {"TC", "X", "1", "C", "12"});
    avanzar(300);
    // Skipping X1 must not shift the reading of the pairs after it, so C12 is still found and left
    // unshaded.
    EXPECT_DOUBLE_EQ(cartaDeMano("C", "12")->tintStrength(), 0.0);
    EXPECT_DOUBLE_EQ(cartaDeMano("P", "1")->tintStrength(), 0.4);

    llega("1011", {"201", "O", "3"});
    llega("1011", {"202", "D", ""});
    EXPECT_TRUE(baza()->cartasMesa().isEmpty());

    llega("1007", {"X", "3"});
    llega("1007", {"D"});
    // An unknown suit and a suit without a value are both ignored. The wait gives a wrongly
    // started display time to appear.
    avanzar(300);
    EXPECT_FALSE(baza()->vistaMuestra()->isVisible());
}

// Follows a whole trick: four plays, the cards at rest on their spots, and the sweep after the
// winner message. The sweep must take the cards of its own trick and spare one that is played
// while it waits.
TEST_F(MesaTrickComun, playedCardsGoToTheirSpotsAndAWonTrickIsSweptOneSecondLater)
{
    sentados();
    repartidas({"P", "1", "C", "12"});
    llega("1008", {"TC", "P", "1"});
    llega("1011", {USUARIO, "P", "1"});
    EXPECT_EQ(mano(), QStringList{"C12"});
    // Player 200 + i plays value i + 1, so a card's value tells later on who played it.
    for (int i = 1; i <= 3; ++i)
        llega("1011", {QString::number(200 + i), "D", QString::number(i + 1)});
    llega("1011", {"999", "D", "9"}); // not seated here: nothing is shown
    ASSERT_EQ(baza()->cartasMesa().size(), 4);
    EXPECT_EQ(sonidos(fx, "reparteCarta3"), 4);
    avanzar(300);
    // The pointer becomes null when the view is destroyed, which is what the check after the sweep
    // relies on.
    const QPointer<CartaJuego> propia = baza()->cartasMesa().first();
    // Each card stands centred on its seat's spot, turned by the seat's rotation.
    auto centro = [](const CartaJuego* c) { return c->mapToParent(c->contentRect().center()); };
    EXPECT_NEAR(centro(propia).x(), 301.55, 0.01);
    EXPECT_DOUBLE_EQ(propia->rotationDeg(), 0);
    for (const auto& c : baza()->cartasMesa()) {
        // The user's ace does not follow the rule of value less one, and its position was checked
        // above.
        if (c == propia)
            continue;
        // Value 3, for example, leads back to jugador(2), who is 202.
        const int puesto = frame()->getPuesto(jugador(c->carta()->valor.toInt() - 1));
        EXPECT_NEAR(centro(c).x(), baza()->getMesaX(puesto), 0.01);
        // The spot's height is scaled and shifted to the table's plane, while x is used as it
        // stands.
        EXPECT_NEAR(centro(c).y(),
                    TrickBaza::ALTURA_MESA + TrickBaza::ESCALA_ALTURA_MESA * baza()->getMesaY(puesto), 0.01);
        EXPECT_DOUBLE_EQ(c->rotationDeg(), baza()->getMesaRotation(puesto));
    }

    llega("1028", {"202", "1"});
    avanzar(500);
    llega("1011", {"202", "C", "5"}); // the next trick starts within the second
    avanzar(500);
    // A full second has passed since the winner message. The four cards are gone from the list,
    // and the C5 laid after 500 ms remains.
    ASSERT_EQ(baza()->cartasMesa().size(), 1);
    EXPECT_EQ(baza()->cartasMesa().first()->carta()->valor, QStringLiteral("5"));
    QPointer<CartaJuego> primera = propia;
    avanzar(300);
    // Qt destroys objects released with deleteLater when such events are delivered. No event loop
    // runs here, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());

    // A winner not seated here: the trick goes to the middle.
    llega("1028", {"999", "0"});
    avanzar(1000);
    EXPECT_TRUE(baza()->cartasMesa().isEmpty());
}

// The table is cleared while a deal has cards still to reveal and a won trick waits for its sweep.
// The advance of 3000 ms outlasts both, so a timer left alive would run on the emptied table; the
// missing deal sound shows that no reveal did.
TEST_F(MesaTrickComun, clearingTheTableEndsTheSweepAndEveryPendingMove)
{
    sentados();
    llega("1006", {USUARIO, "P", "1", "C", "12"});
    llega("1011", {"201", "D", "4"});
    llega("1028", {"201", "1"});
    area()->limpiarMesa();
    EXPECT_TRUE(baza()->cartasMesa().isEmpty());
    EXPECT_TRUE(mano().isEmpty());
    avanzar(3000);
    EXPECT_EQ(sonidos(fx, "reparteCarta4"), 0);
}

TEST_F(MesaTrickComun, theDealerMarkerFollowsTheDealerMessage)
{
    sentados();
    // The score sheet is opened first so that its closing by the dealer message can be seen.
    area()->tablaPuntaje()->mostrar();
    llega("1004", {"201", "3"});
    CartaJuego* m1 = area()->getMuerto(jugador(1));
    CartaJuego* m2 = area()->getMuerto(jugador(2));
    ASSERT_TRUE(m1 && m2 && m1 != m2);
    EXPECT_TRUE(m1->isVisible());
    EXPECT_EQ(area()->contrato, 3);
    EXPECT_FALSE(area()->tablaPuntaje()->isVisible());
    llega("1004", {"202", "x"});
    EXPECT_FALSE(m1->isVisible());
    EXPECT_TRUE(m2->isVisible());
    // A contract that cannot be read becomes 0 and does not keep the 3 from before, and the marker
    // still moves to the new dealer.
    EXPECT_EQ(area()->contrato, 0);
    // A deal hides the spots; the same dealer again does not show his again.
    llega("1006", {USUARIO, "P", "1"});
    llega("1004", {"202", "1"});
    EXPECT_FALSE(m2->isVisible());
}

TEST_F(MesaTrickComun, aSeatsBidMarkerShowsOnlyForABidOfZeroOrMore)
{
    sentados();
    MarcadorPuntajeTrick* m = frame()->getMarcadorPuntajeJugador(jugador(1));
    ASSERT_NE(m, nullptr);
    struct Caso {
        QString contrato;
        bool visible;
    } casos[] = {{"-1", false}, {"x", false}, {"0", true}};
    for (const Caso& c : casos) {
        escena()->netTrick_setContrato(jugador(1), c.contrato, QStringLiteral("5"));
        // Both texts are written whatever the bid is; only the marker's visibility depends on it
        // being a number from zero up.
        EXPECT_EQ(m->valor2()->text(), c.contrato);
        EXPECT_EQ(m->valor1()->text(), QStringLiteral("5"));
        EXPECT_EQ(m->isVisible(), c.visible) << c.contrato.toStdString();
    }
    escena()->netTrick_setContrato(JugadoresOnline::getById("999"), "3", "1"); // no seat: skipped
}

TEST_F(MesaTrickComun, handScoresFillTheTableTwoSecondsLaterAndShowItUnlessReplayed)
{
    sentados();
    const int p1 = frame()->getPuesto(jugador(1));
    const int p2 = frame()->getPuesto(jugador(2));
    // An entry reads id:a+b=c. The row takes the seat and the two parts, so "201:12+3=15" becomes
    // "12 3" and the sum is not used. The unknown 999 gives no row.
    llega("1034", {"10000", "201:12+3=15", "999:1+1=2", "202:4+0=4"});
    avanzar(1999);
    // One millisecond short of two seconds nothing may be there yet; the next step reaches the
    // mark exactly.
    EXPECT_TRUE(tabla()->filas.isEmpty());
    avanzar(1);
    EXPECT_EQ(tabla()->filas,
              (QStringList{QStringLiteral("7:%1:12 3").arg(p1), QStringLiteral("7:%1:4 0").arg(p2)}));
    EXPECT_TRUE(tabla()->isVisible());

    tabla()->ocultar();
    tabla()->filas.clear();
    llega("1034", {"10000", "201:1+1=2", "RECO"});
    avanzar(2000);
    // With RECO at the end the row is still filled in, but the table is not brought up.
    EXPECT_EQ(tabla()->filas.size(), 1);
    EXPECT_FALSE(tabla()->isVisible());

    tabla()->filas.clear();
    llega("1034", {"10000", "201:1+1=2", "202"});
    avanzar(3000);
    // The entry "202" has no scores, and that drops the whole message, the well-formed entry for
    // 201 included.
    EXPECT_TRUE(tabla()->filas.isEmpty());
}

TEST_F(MesaTrickComun, theBalanceChangeWritesTheUsersBalanceOnlyWhenItIsANumber)
{
    sentados();
    int avisos = 0;
    QObject oyente;
    Usuario::jugador()->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), &oyente,
                                         [&avisos](const platform::Event&) { ++avisos; });
    llega("1033", {"150", "2650"});
    // The balance is the second field as sent; the change of 150 is not added to it.
    EXPECT_EQ(Usuario::saldo(), 2650);
    EXPECT_EQ(Usuario::jugador()->data().saldo, 2650);
    EXPECT_EQ(avisos, 1);
    llega("1033", {"150", "mucho"});
    EXPECT_EQ(Usuario::saldo(), 2650);
    // A rejected value must not announce an update either.
    EXPECT_EQ(avisos, 1);
}

TEST_F(MesaTrickComun, theWinnersShowTwoSecondsLaterEvenIfSeatsEmptyMeanwhile)
{
    sentados();
    llega("1018", {"201", USUARIO});
    avanzar(1000);
    // Another player leaves during the wait. The message carries his id and not the user's, so the
    // table lives on and the display is still due at 2000 ms.
    llega("24", {"m1", "203"});
    avanzar(999);
    EXPECT_FALSE(frame()->ganadoresPendientes());
    avanzar(1);
    EXPECT_TRUE(frame()->ganadoresPendientes());
}

// Winners and hand scores both wait two seconds, and the user leaves before that. Sitting down
// again matters: a timer that survived the old table would now fill the new one.
TEST_F(MesaTrickComun, aPendingWinnersDisplayEndsWithTheTable)
{
    sentados();
    llega("1018", {"201"});
    llega("1034", {"10000", "201:1+1=2"});
    llega("24", {"m1", USUARIO});
    avanzar(0);
    sentados();
    avanzar(3000);
    EXPECT_FALSE(frame()->ganadoresPendientes());
    EXPECT_TRUE(tabla()->filas.isEmpty());
}

TEST_F(MesaTrickComun, winnersByAbandonmentShowAtOnceForASeatedUser)
{
    sentados();
    llega("1019", {USUARIO});
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    ASSERT_NE(panel, nullptr);
    // No time has been advanced, so the panel must appear while the message itself is handled.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), QStringLiteral("comun"));
}

TEST_F(MesaTrickComun, winnersByAbandonmentShowNothingToAWatcher)
{
    sentados();
    // The user is taken off the table's model directly, because a 24 message with his id would end
    // the table.
    Usuario::mesa()->removeJugador(Usuario::jugador()); // the user only watches now
    llega("1019", {"201"});
    EXPECT_FALSE(frame()->panelGanadorAbandono()->isVisible());
}

TEST_F(MesaTrickComun, withSoundOffAPlayIsSilent)
{
    sentados();
    Configuracion::setSONIDO_ON(false);
    llega("1011", {"201", "D", "4"});
    EXPECT_EQ(baza()->cartasMesa().size(), 1);
    EXPECT_EQ(sonidos(fx, "reparteCarta3"), 0);
    // The setting is read at play time, since the next card sounds without a new set-up. Turning
    // it back on also leaves the shared configuration as the other tests expect it.
    Configuracion::setSONIDO_ON(true);
    llega("1011", {"202", "D", "5"});
    EXPECT_EQ(sonidos(fx, "reparteCarta3"), 1);
}
