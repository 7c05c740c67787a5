// Ace-Deuce: the dealer's readers and requests, a round at a real table on a fake link (cards,
// pot, bet controls, result and countdown), the limits of the bet controls and the pot's coins.
#include "../AceDouceFixture.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/OurSlider.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/ventanas/Ventana.h"
#include "ViewHelpers.h"
#include "acedouce/AceDouceRules.h"
#include "acedouce/UI/ControlesAceDouce.h"
#include "acedouce/UI/MonedasPozo.h"
#include "config/Configuracion.h"
#include "model/Mesa.h"
#include "platform/TextField.h"

namespace {

// Coins are numbered from 1, so the loop includes CANT_MONEDAS. Visibility is taken relative to
// the pot, which lets the count serve both a pot at a table and one built alone.
int monedasVisibles(const MonedasPozo& p)
{
    int n = 0;
    for (int k = 1; k <= MonedasPozo::CANT_MONEDAS; ++k)
        n += p.moneda(k)->isVisibleTo(&p);
    return n;
}

// Walks the whole view tree below v, going into windows as well, so a window nested in another
// counts too. A window that is closed but still in the tree is left out.
int ventanasAbiertas(const platform::View* v)
{
    int n = 0;
    for (platform::View* h : v->childViews()) {
        if (auto* w = dynamic_cast<Ventana*>(h); w && w->isVisible() && !w->cerrada())
            ++n;
        n += ventanasAbiertas(h);
    }
    return n;
}

} // namespace

TEST(AceDouceDealerTextos, theNextHandCountdownAndTheCardsRead)
{
    // The readable figures fit milliseconds / 1000 - 1, cut toward zero: 5500 gives 4.5 and so 4,
    // 500 gives -0.5 and so 0, while 0 gives -1. Unreadable text gives 0, and a huge value stops
    // at 86400, which keeps it within an int.
    const std::pair<const char*, int> segundos[] = {{"5000", 4}, {"5500", 4},     {"2000", 1}, {"1999", 0},
                                                    {"1500", 0}, {"500", 0},      {"0", -1},   {"abc", 0},
                                                    {"", 0},     {"1e300", 86400}};
    for (const auto& [ms, s] : segundos)
        EXPECT_EQ(AceDouceDealer::segundosSiguienteMano(QString::fromLatin1(ms)), s) << ms;

    EXPECT_EQ(AceDouceDealer::cartaDe("P", "1")->toString(), Carta("1", "P", "0").toString());
    EXPECT_EQ(AceDouceDealer::cartaDe("D", "13")->mazo, "0");
    // Refused in turn: an unknown suit, a value above 13, a value below 1, a value that is no
    // number, a number with a leading zero, and empty fields.
    for (const auto& [palo, valor] :
         {std::pair{"X", "3"}, {"P", "14"}, {"C", "0"}, {"T", "x"}, {"D", "07"}, {"", ""}})
        EXPECT_FALSE(AceDouceDealer::cartaDe(palo, valor)) << palo << valor;
}

// Checks the rules object by itself, then that the factory gave the seated table this family's
// scene and layout.
TEST_F(MesaA2, theRulesAndProductsAreTheFamilys)
{
    sentados();
    const AceDouceRules reglas;
    EXPECT_FALSE(reglas.penalizarAbandono());
    EXPECT_TRUE(reglas.only4Mode());
    EXPECT_FALSE(reglas.limpiarMesaIncompleta());
    EXPECT_TRUE(reglas.tipoMesa().isEmpty());
    ASSERT_NE(area(), nullptr);
    ASSERT_NE(baza(), nullptr);
    EXPECT_EQ(juego->scene()->type(), MesaScene::TYPE);
    EXPECT_NE(dynamic_cast<AceDouceMesaScene*>(juego->scene()), nullptr);
    // The layout must report to the very scene now in play, not to another instance.
    EXPECT_EQ(area()->A2Delegate(), juego->scene());
    EXPECT_FALSE(baza()->botonOrdenarColor()->isVisible());
    EXPECT_FALSE(baza()->botonOrdenarNumero()->isVisible());
    EXPECT_TRUE(area()->mesaRedonda()->isVisible());
}

// Follows one round in message order: clean-up, two cards, pot, offer, bet, third card, result,
// countdown and the next clean-up. Later steps rely on the state left by earlier ones, so the
// order matters.
TEST_F(MesaA2, aRoundFromTheCleanUpToTheNextHandCountdown)
{
    sentados();
    AceDouceBaza* b = baza();
    ASSERT_NE(b, nullptr);
    llega("1004");
    EXPECT_FALSE(b->cartaHI()->isVisible());
    EXPECT_FALSE(b->controles()->isVisible());

    // The high and low cards slide in from below the hand's centre to their places.
    llega("1006", {"H", "D", "12"});
    llega("1006", {"L", "P", "3"});
    EXPECT_TRUE(b->cartaHI()->isVisible());
    EXPECT_DOUBLE_EQ(b->cartaHI()->x(), b->CenterX());
    // Nothing has advanced the scheduler yet, so this reads the starting point of the slide, 305
    // below the final place. The 300 ms that follow complete it.
    EXPECT_DOUBLE_EQ(b->cartaHI()->y(), AceDouceBaza::SITIO_HI.y() + 305);
    fx.scheduler.advance(300);
    EXPECT_EQ(b->cartaHI()->pos(), AceDouceBaza::SITIO_HI);
    EXPECT_EQ(b->cartaLO()->pos(), AceDouceBaza::SITIO_LO);
    EXPECT_EQ(b->cartaHI()->carta()->toString(), Carta("12", "D").toString());
    EXPECT_FALSE(b->cartaMID()->isVisible());

    llega("1007", {"600"});
    EXPECT_EQ(b->POZO()->text(), "600");
    // The stake was not in the pot message: it comes from the 100 given when the table was
    // announced in sentados(). 600 / 100 makes six coins.
    EXPECT_DOUBLE_EQ(b->POZO()->bet(), 100);
    EXPECT_EQ(monedasVisibles(*b->POZO()), 6);

    // Balance 1000, stake 100, pot 600: the field starts at the stake, doubling stops at 400.
    llega("1008", {"B"});
    ControlesAceDouce* c = b->controles();
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->campoApuesta()->text(), "100");
    // From 100 the first press gives 200 and the second 400; the third would give 800 and is held
    // at the limit.
    QStringList dobles;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(testkit::click(c->botonApostar()));
        dobles << c->campoApuesta()->text();
    }
    EXPECT_EQ(dobles, QStringList({"200", "400", "400"}));
    // Doubling changes just the amount in the field. The single message checked below also shows
    // that these three presses sent nothing.
    EXPECT_TRUE(c->isVisible());
    // The bet goes out and hides the controls; a second press sends nothing more.
    ASSERT_TRUE(testkit::click(c->botonDoblar()));
    // The result of this click is not asserted, because the controls are already hidden; what
    // counts is that the list of sent messages stays at one.
    testkit::click(c->botonDoblar());
    EXPECT_EQ(link->sent(), QStringList{"1010|B|400"});
    EXPECT_FALSE(c->isVisible());

    llega("1006", {"M", "T", "7"});
    fx.scheduler.advance(300);
    EXPECT_EQ(b->cartaMID()->pos(), AceDouceBaza::SITIO_MID);
    // Another seat's win must not cheer for the user, so the count is checked before the user's
    // own result arrives.
    llega("1028", {"201", "1", "900"});
    EXPECT_EQ(fx.sound.count("cheerGanaste"), 0);
    llega("1028", {YO_A2, "1", "250"});
    EXPECT_EQ(testkit::textOf(frame(), "texto"), "WINS! 250");
    EXPECT_EQ(fx.sound.count("cheerGanaste"), 1);

    llega("1018", {"5000"});
    CountdownSiguienteMano* cd = b->avisoTimerMano();
    EXPECT_TRUE(cd->isVisible());
    // Six readings: the starting 4, then one after each of five seconds. The 0 stays up for a
    // whole second before the countdown hides, which is recorded as "-".
    QStringList cuenta{cd->displayReloj()->text()};
    for (int i = 0; i < 5; ++i) {
        fx.scheduler.advance(1000);
        cuenta << (cd->isVisible() ? cd->displayReloj()->text() : QStringLiteral("-"));
    }
    EXPECT_EQ(cuenta, QStringList({"4", "3", "2", "1", "0", "-"}));

    // The next clean-up hides the cards and the controls; the pot stays.
    llega("1008", {"J"});
    // The J offer just before brought the controls back, so this clean-up has something to hide.
    llega("1004");
    for (CartaJuego* v : {b->cartaHI(), b->cartaLO(), b->cartaMID()})
        EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(b->POZO()->text(), "600");
    EXPECT_EQ(monedasVisibles(*b->POZO()), 6);
}

// The first field of the result is the user, the second the outcome and the third the amount.
TEST_F(MesaA2, resultsShowTheirWordAndPlayTheirCheerOnlyWithSoundOn)
{
    sentados();
    struct Caso {
        QStringList args;
        const char* texto;
        const char* sonido;
    };
    // Outcomes 1, -1 and -2 have their own words; 0 and an unreadable outcome both read as a draw,
    // which is silent. An unreadable amount leaves the number out but keeps the word and the
    // cheer. The draw text has no space before its amount.
    const Caso casos[] = {
        {{YO_A2, "1", "250"}, "WINS! 250", "cheerGanaste"},
        {{YO_A2, "-1", "100"}, "LOSES! 100", "cheerPerdiste"},
        {{YO_A2, "-2", "300"}, "LOSES DOUBLE! 300", "cheerPerdiste"},
        {{YO_A2, "0", "0"}, "DRAWS!0", nullptr},
        {{YO_A2, "x", "12.5"}, "DRAWS!12.5", nullptr},
        {{YO_A2, "1", "mucho"}, "WINS! ", "cheerGanaste"},
    };
    for (const Caso& caso : casos) {
        // Sounds add up across messages, so without this the next case would also see the previous
        // one's cheer.
        fx.sound.clear();
        llega("1028", caso.args);
        EXPECT_EQ(testkit::textOf(frame(), "texto"), caso.texto) << caso.args.join('|').toStdString();
        EXPECT_EQ(fx.sound.names(), caso.sonido ? QStringList{caso.sonido} : QStringList()) << caso.texto;
    }
    Configuracion::setSONIDO_ON(false);
    fx.sound.clear();
    llega("1028", {YO_A2, "1", "50"});
    EXPECT_EQ(testkit::textOf(frame(), "texto"), "WINS! 50");
    // Checks attempts, not just sounds played: with the setting off, playback must not even be
    // asked for.
    EXPECT_TRUE(fx.sound.attempts().isEmpty());
    // The setting is static and outlives this test, so it is put back for those that follow.
    Configuracion::setSONIDO_ON(true);
}

// Sends the offer codes one after another to the same open controls: B shows them, C leaves them
// as they are, an offer without a code hides them, J shows them again and the unknown Z hides
// them.
TEST_F(MesaA2, theCreditsOfferLeavesTheControlsAndOtherCodesHideThem)
{
    sentados();
    llega("1007", {"600"});
    llega("1008", {"B"});
    ControlesAceDouce* c = baza()->controles();
    ASSERT_TRUE(c->isVisible());
    llega("1008", {"C"});
    // The credits offer goes to the host page as one modal call, without touching the bet in
    // progress.
    EXPECT_EQ(fx.hostPage.count("callModal"), 1);
    EXPECT_TRUE(c->isVisible());
    llega("1008");
    EXPECT_FALSE(c->isVisible());
    llega("1008", {"J"});
    EXPECT_TRUE(c->isVisible());
    llega("1008", {"Z"});
    EXPECT_FALSE(c->isVisible());
}

// Both buttons send the same 1010 message; they differ in where the amount comes from, the field
// for the bet and a fixed 0 for the pass.
TEST_F(MesaA2, passSendsZeroWhateverTheAmountAndAnUnreadableFieldSendsNothing)
{
    sentados();
    llega("1007", {"1000"});
    llega("1008", {"B"});
    ControlesAceDouce* c = baza()->controles();
    testkit::click(c->botonApostar());
    c->campoApuesta()->setText({});
    testkit::click(c->botonDoblar());
    // With an empty field there is no amount to send, and the controls stay open so that the user
    // can still type one or pass.
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_TRUE(c->isVisible());
    // Whatever the field says, it goes out as typed: the server judges the amount.
    c->campoApuesta()->setText(QStringLiteral("350"));
    // A new offer starts the field over at the stake. Had the 350 survived, doubling would have
    // hit the limit of 400; from 100 it gives 200.
    llega("1008", {"B"});
    EXPECT_TRUE(testkit::click(c->botonApostar()));
    EXPECT_EQ(c->campoApuesta()->text(), "200");
    // The field reads 200 at this point, yet the message carries 0.
    EXPECT_TRUE(testkit::click(c->botonPasar()));
    testkit::click(c->botonPasar());
    EXPECT_EQ(link->sent(), QStringList{"1010|B|0"});
    EXPECT_FALSE(c->isVisible());
}

// Drives the controls directly, without offer messages, to reach combinations of balance, stake
// and pot one by one.
TEST_F(MesaA2, betLimitsFollowTheBalanceAndThePotAndOfferOnlyThePassBelowTheStake)
{
    sentados();
    struct Caso {
        double saldo, apuesta, pozo;
        bool puede;
        double maximo;
    };
    // The pot rows fit pot less two stakes: 600 - 200 = 400 and 500 - 200 = 300. With pot 1000
    // that would be 800, so the balance of 1000 holds the maximum at 400. Betting needs three
    // stakes in both balance and pot, here 300.
    const Caso casos[] = {
        {1000, 100, 600, true, 400},  // both limits agree
        {1000, 100, 1000, true, 400}, // the balance limit
        {1000, 100, 500, true, 300},  // the pot limit
        {250, 100, 1000, false, 0},   // a balance under three stakes
        {1000, 100, 250, false, 0},   // a pot under three stakes
        {1000, 0, 600, false, 0},     // no stake: nothing divides by it
        {1000, 100, 0, false, 0},
    };
    auto* c = baza()->controles();
    for (const Caso& k : casos) {
        // The balance is not an argument of show(), so it has to be set before the call for the
        // limits to use it.
        Usuario::setSaldo(k.saldo);
        // show() takes the pot first and the stake second, the reverse of their order in Caso.
        c->show(k.pozo, k.apuesta);
        const QString caso = QStringLiteral("%1 %2 %3").arg(k.saldo).arg(k.apuesta).arg(k.pozo);
        EXPECT_EQ(c->puedeApostar(), k.puede) << caso.toStdString();
        EXPECT_EQ(c->botonDoblar()->mouseEnabled(), k.puede) << caso.toStdString();
        EXPECT_EQ(c->botonApostar()->mouseEnabled(), k.puede) << caso.toStdString();
        // Passing stays possible in every row, so a user who cannot bet can still answer the
        // offer.
        EXPECT_TRUE(c->botonPasar()->mouseEnabled());
        EXPECT_EQ(c->campoApuesta()->text(), QString::number(k.apuesta)) << caso.toStdString();
        // The maximum is checked just where betting is possible; elsewhere the head must rest at
        // the start of the track.
        if (k.puede)
            EXPECT_DOUBLE_EQ(c->sliderApuesta()->max(), k.maximo) << caso.toStdString();
        else
            EXPECT_DOUBLE_EQ(c->sliderApuesta()->head()->x(), 0) << caso.toStdString();
    }
}

// Covers the two ways to set the amount by mouse: dragging the head and releasing on the track.
TEST_F(MesaA2, theHeadAndTheTrackKeepTheAmountWithinTheLimits)
{
    sentados();
    auto* c = baza()->controles();
    c->show(600, 100); // balance 1000: minimum 100, maximum 400
    platform::View* head = c->sliderApuesta()->head();
    // The amounts fit a travel of about 151 for the span of 300: at 50, 100 + 300 * 50 / 151 =
    // 199.3, shown as 199; at 100, 298.7, shown as 299. Position 200 lies beyond that travel and
    // is held at 400.
    const std::pair<double, const char*> lugares[] = {{0, "100"}, {50, "199"}, {100, "299"}, {200, "400"}};
    for (const auto& [x, monto] : lugares) {
        // A drag is begin, move the head, follow, end. The amount is worked out from the head's
        // position, so the head moves before seguirArrastre().
        c->empezarArrastre();
        head->setX(x);
        c->seguirArrastre();
        c->terminarArrastre();
        EXPECT_EQ(c->campoApuesta()->text(), monto) << x;
        // The drag reads the position without correcting it: even at 200, where the amount is
        // capped, the head stays where it was put.
        EXPECT_DOUBLE_EQ(head->x(), x);
    }
    // A release on the track puts the head at 0.82 of the point.
    c->soltarEnPista(100);
    EXPECT_DOUBLE_EQ(head->x(), 82);
    // The same conversion from 82: 100 + 300 * 82 / 151 = 262.9, shown as 263.
    EXPECT_EQ(c->campoApuesta()->text(), "263");
}

// Uses a pot on its own, with no table or link behind it.
TEST(MonedasPozoTest, theCoinsCountThePotInStakes)
{
    // Declared before the pot, so the fake services exist while it is built and are destroyed
    // after it.
    testkit::FakeServices fx;
    MonedasPozo pozo;
    pozo.setBet(10);
    // One coin per stake up to ten, then one for every two more stakes, up to twenty. With stake
    // 10, 290 is 29 stakes: 10 + 19 / 2, rounded down, gives 19; 300 gives 20 and 400 adds none.
    // Unreadable and negative pots show no coin, though their text is kept as given.
    const std::pair<const char*, int> casos[] = {{"0", 0},    {"10", 1},   {"100", 10}, {"110", 10},
                                                 {"120", 11}, {"290", 19}, {"300", 20}, {"400", 20},
                                                 {"abc", 0},  {"-50", 0}};
    for (const auto& [texto, monedas] : casos) {
        pozo.setText(QString::fromLatin1(texto));
        EXPECT_EQ(pozo.text(), texto);
        EXPECT_EQ(monedasVisibles(pozo), monedas) << texto;
    }
    // A zero stake must not be divided by: both an empty pot and one of 500 show no coins.
    pozo.setBet(0);
    pozo.setText(QStringLiteral("0"));
    EXPECT_EQ(monedasVisibles(pozo), 0);
    pozo.setText(QStringLiteral("500"));
    EXPECT_EQ(monedasVisibles(pozo), 0);
}

// Windows are compared with a count taken beforehand, so any already open do not disturb the
// result.
TEST_F(MesaA2, leavingSetsThePotToZeroAndNothingAsksOrWarns)
{
    sentados();
    llega("1007", {"600"});
    // A player dropping out opens no paused-game window here.
    const int antes = ventanasAbiertas(&raiz->root);
    llega("26", {"201", "desconexion", "0", "30"});
    EXPECT_EQ(ventanasAbiertas(&raiz->root), antes);
    // Leaving costs nothing: no confirmation, the request goes at once.
    raiz->shell->abandonarMesa();
    EXPECT_EQ(ventanasAbiertas(&raiz->root), antes);
    // Exactly one leave request, sent without waiting for an answer to any question.
    EXPECT_EQ(link->sent("18").size(), 1);
    // The server's notice that the user has left the table; the pot is checked after it.
    llega("24", {"m1", YO_A2});
    EXPECT_EQ(baza()->POZO()->text(), "0");
    EXPECT_EQ(monedasVisibles(*baza()->POZO()), 0);
    // After leaving, the round's messages reach nothing.
    llega("1008", {"B"});
    // The layout can still be reached after leaving, so this reads the real controls and finds
    // that the offer did not show them.
    EXPECT_FALSE(baza()->controles()->isVisible());
}

// Calls the dealer directly with a table asking for two seats, to show that the request and the
// Mesa object both end up with six.
TEST_F(MesaA2, aCreatedTableAsksForSixSeatsWithTheIncognitoFlagAlone)
{
    sentados();
    auto& dealer = AceDouceMesaScene::A2dealer();
    // Three parameters, one and none: the first becomes the last field of the request, the others
    // do not replace it, and an empty list gives "0".
    for (const QStringList& params : {QStringList{"1", "2", "500"}, QStringList{"0"}, QStringList{}}) {
        link->clearSent();
        Mesa m(QStringLiteral("nueva"));
        m.setMaxJugadores(2);
        m.setParams(params);
        dealer.crearMesa(m);
        ASSERT_EQ(link->sent().size(), 1);
        const QStringList campos = link->sent().first().split('|');
        // Field 0 of the split is the message code, so index 4 is the fourth field after it.
        // value() gives an empty string when the index is out of range, so a short message fails
        // the check instead of crashing.
        EXPECT_EQ(campos.value(4), "6");
        EXPECT_EQ(campos.last(), params.isEmpty() ? "0" : params.first());
        EXPECT_EQ(m.maxJugadores(), 6);
    }
}

// The table mid-round as the player sees it: the three cards in a row, the pot's coins and figure
// above them and the bet controls below, sharp at device pixel ratio 2.
TEST_F(MesaA2, theTableShowsTheCardsThePotAndTheControls)
{
    sentados();
    llega("1004");
    llega("1006", {"H", "D", "12"});
    llega("1006", {"L", "P", "3"});
    llega("1007", {"1200"});
    llega("1008", {"B"});
    // The middle card comes while the offer is still open, so that cards, pot and controls are on
    // screen together for the picture.
    llega("1006", {"M", "C", "7"});
    fx.scheduler.advance(1000);
    // The stage's part of the frame: the lowered chat hangs below it.
    const QImage img = testkit::render(frame(), 1.0, 2.0).copy(0, 0, 1500, 1220);
    // Keeps the picture for viewing when the variable names a file; the checks do not depend on
    // it.
    if (qEnvironmentVariableIsSet("CARDCLIENT_KEEP_SCREENSHOT"))
        img.save(qEnvironmentVariable("CARDCLIENT_KEEP_SCREENSHOT"));
    // The frame is rendered at two pixels per unit, so stage bounds are doubled to address the
    // image: a view at x 100 starts at pixel 200.
    const auto enEscenario = [&](const platform::View* v) {
        const QRectF r = v->stageBounds();
        return QRect(int(r.x() * 2), int(r.y() * 2), int(r.width() * 2), int(r.height() * 2));
    };
    const auto blanco = [](QRgb c) { return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230; };
    // Red and green must stand above blue, which excludes white and greys: 255, 255, 255 fails
    // because red is not 60 over blue.
    const auto oro = [](QRgb c) {
        return qRed(c) > 110 && qRed(c) > qBlue(c) + 60 && qGreen(c) > qBlue(c) + 20;
    };
    // Each card's white face, the coins' gold and the controls' dark panel.
    for (CartaJuego* c : {baza()->cartaHI(), baza()->cartaLO(), baza()->cartaMID()})
        EXPECT_GT(testkit::fractionOf(img, blanco, enEscenario(c)), 0.4) << c->name().toStdString();
    // Starts empty and grows to the rectangle around the visible coins. The pot of 1200 is 12
    // stakes, so 11 coins show; places of hidden coins would dilute the share of gold.
    QRect monedas;
    for (int k = 1; k <= MonedasPozo::CANT_MONEDAS; ++k)
        if (baza()->POZO()->moneda(k)->isVisible())
            monedas |= enEscenario(baza()->POZO()->moneda(k));
    EXPECT_GT(testkit::fractionOf(img, oro, monedas), 0.3);
    const QRect panel = enEscenario(baza()->controles());
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) < 70 && qGreen(c) < 80 && qBlue(c) < 90; }, panel),
              0.3);
    // Nothing of the cards reaches into the controls or the pot.
    for (CartaJuego* c : {baza()->cartaHI(), baza()->cartaLO(), baza()->cartaMID()}) {
        // Compares bounding rectangles, so even overlapping corners without visible paint would
        // fail.
        EXPECT_FALSE(enEscenario(c).intersects(panel)) << c->name().toStdString();
        EXPECT_FALSE(enEscenario(c).intersects(enEscenario(baza()->POZO()))) << c->name().toStdString();
    }
}
