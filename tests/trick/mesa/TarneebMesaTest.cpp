/*
 * Feeds server messages to real tables of tarneeb, Syrian tarneeb and 400, then reads back what
 * the windows, bid markers and score sheets show and what goes out on the link. A fixture per game
 * builds the table through that game's factory and fills the seats before the test body runs. In
 * the tests llega delivers a message, click acts as the user, and enviados gives the replies. The
 * same bid request, 1008 with CON, is put to the three games because they read its number
 * differently.
 */
#include "../MesaTrick.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/tarneeb/TarneebDealer.h"
#include "trickgame/tarneeb/TarneebFactory.h"
#include "trickgame/tarneeb/UI/TablaResultadosTarneeb.h"
#include "trickgame/tarneeb/UI/TarneebLayout.h"
#include "trickgame/tarneeb/syrian/SyrianDealer.h"
#include "trickgame/tarneeb/syrian/SyrianFactory.h"
#include "trickgame/tarneeb/syrian/UI/TablaResultados400.h"
#include "trickgame/tarneeb/t400/Factory400.h"

namespace {

using testkit::click;

// The bids of a bid window that a click would send.
QStringList habilitadas(const VentanaSeleccionManos* v)
{
    // The pass button is not looked at, since counting starts at 1. A bid whose button the window
    // lacks is left out just like a disabled one.
    QStringList r;
    for (int n = 1; n <= VentanaSeleccionManos::MAX_BOTON; ++n)
        if (BotonSeleccionManos* b = v->boton(n); b && b->habilitado)
            r << QString::number(n);
    return r;
}

// Both ends are included, so rango(7, 13) gives the seven texts "7" to "13". A start above the end
// gives an empty list.
QStringList rango(int desde, int hasta)
{
    QStringList r;
    for (int n = desde; n <= hasta; ++n)
        r << QString::number(n);
    return r;
}

class TarneebMesaTest : public MesaTrickReal<TarneebFactory, TarneebDealer> {
protected:
    TarneebMesaTest() : MesaTrickReal(QStringLiteral("tarneeb"), QStringLiteral("en")) {}
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;31"));
    }
    // The cast yields null when the area is of another type, so the tests depend on the factory
    // building a TarneebLayout.
    TarneebLayout* tarneeb() const { return qobject_cast<TarneebLayout*>(area()); }
    TablaResultadosTarneeb* hoja() const
    {
        return qobject_cast<TablaResultadosTarneeb*>(area()->tablaPuntaje());
    }
    QString campo(const char* n) const { return hoja()->campo(QLatin1String(n))->text(); }
};

TEST_F(TarneebMesaTest, TheBidWindowOffersTheBidsAboveTheRequestAndSendsOne)
{
    VentanaSeleccionManos* v = tarneeb()->seleccionMano();
    llega("1008", {"CON", "12"});
    ASSERT_TRUE(visible(v));
    // The request's number is itself excluded: 12 leaves 13 alone.
    EXPECT_EQ(habilitadas(v), QStringList{"13"});
    EXPECT_EQ(v->botonPasar()->textoEtiqueta(), et("pasar"));
    click(v->boton(12));
    // Bid 12 is disabled, so its click must leave nothing on the link.
    EXPECT_EQ(enviados(), QStringList());
    click(v->boton(13));
    EXPECT_EQ(enviados(), QStringList{"1007|CON|13"});
    EXPECT_FALSE(v->isVisible());
    llega("1008", {"CON", "x"});
    // A number that cannot be read does not close the bidding; the window falls back to the bids
    // from 7 up.
    EXPECT_EQ(habilitadas(v), rango(7, 13));
    click(v->botonPasar());
    // A pass travels as a bid of 0, in the same message as a real bid.
    EXPECT_EQ(enviados(), QStringList{"1007|CON|0"});
    // The user's own bid notice closes the window too.
    llega("1008", {"CON", "8"});
    // The notice is read in threes: player, bid and a second figure. Here the user bids 9, while
    // 201 has -1, which keeps that seat's marker hidden.
    llega("1022", {YO, "9", "0", "201", "-1", "0"});
    EXPECT_FALSE(v->isVisible());
    MarcadorPuntajeTrick* m = frame()->getMarcadorPuntajeJugador(jugador("100"));
    EXPECT_EQ(m->valor2()->text(), "9");
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(frame()->getMarcadorPuntajeJugador(jugador("201"))->isVisible());
    // A deal hides every marker before the cards come.
    llega("1006", {"1", "P", "1"});
    EXPECT_FALSE(m->isVisible());
}

// The trump window does not close on a click, so a second choice is sent as well. Either the trump
// notice 1007 or the dealer message 1004 closes it.
TEST_F(TarneebMesaTest, TheTrumpWindowSendsEveryClickUntilTheNotice)
{
    llega("1008", {"SELM"});
    VentanaSeleccionTriunfoTarneeb* t = tarneeb()->seleccionTriunfo();
    ASSERT_TRUE(visible(t));
    click(t->boton(1));
    click(t->boton(4));
    // Buttons 1 and 4 stand for suits P and D, and just the suit is sent, without a card value.
    EXPECT_EQ(enviados(), (QStringList{"1007|P", "1007|D"}));
    llega("1007", {"D", "12"});
    EXPECT_FALSE(t->isVisible());
    llega("1008", {"SELM"});
    llega("1004", {"201", "0"});
    EXPECT_FALSE(t->isVisible());
}

// The message gives running totals, so the last hand is the new total less the previous one. Going
// from 5 and 7 to 12 and 7 makes the last hand 7 and 0. The fields ending in _1 hold the earlier
// totals 5 and 7, those ending in _2 the hand.
TEST_F(TarneebMesaTest, TheSheetDerivesTheLastHandFromTheNewTotals)
{
    llega("1026", {"10000", "5", "0"});
    llega("1026", {"10000", "5", "7"});
    llega("1026", {"10000", "12", "7"});
    EXPECT_EQ(campo("campo1_1"), "5");
    EXPECT_EQ(campo("campo2_1"), "7");
    EXPECT_EQ(campo("campo1_2"), "7");
    EXPECT_EQ(campo("campo2_2"), "0");
    EXPECT_EQ(campo("total1"), "12");
    EXPECT_EQ(campo("total2"), "7");
    EXPECT_TRUE(visible(hoja()));
    // The clock shows two seconds less than the wait: 10000 ms gives 8, and 3000 ms gives 1
    // further down.
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "8");
    // Totals alone change nothing.
    llega("1034", {"40", "12"});
    EXPECT_EQ(campo("total1"), "12");
    struct Caso {
        const char* ms;
        bool cuenta;
    };
    for (const Caso& c : {Caso{"2500", false}, Caso{"3000", true}, Caso{"-5", false}}) {
        llega("1026", {c.ms, "12", "7"});
        // Visibility is asked relative to the sheet, so the answer concerns the countdown itself
        // and not whether the sheet is on screen.
        EXPECT_EQ(hoja()->SiguienteMano()->isVisibleTo(hoja()), c.cuenta) << c.ms;
    }
    // The 1 was set by the 3000 case; the -5 case after it hid the countdown without rewriting its
    // text.
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "1");
    llega("1004", {"201", "0"});
    EXPECT_FALSE(hoja()->isVisible());
}

TEST_F(TarneebMesaTest, OneNoticeListenerAfterASecondSetUpAndStrangersSkipped)
{
    llega("24", {"m1", YO});
    llega("23", {"m1", YO, "", "0", ""});
    fx.scheduler.advance(2000);
    // Besides the good entry for 202, the list holds an unknown player, an empty id and a last
    // entry cut short. None of them may stop the seated player's marker from being filled.
    llega("1022", {"202", "8", "3", "999", "7", "1", "", "9", "9", "203"});
    MarcadorPuntajeTrick* m = frame()->getMarcadorPuntajeJugador(jugador("202"));
    EXPECT_EQ(m->valor2()->text(), "8");
    EXPECT_EQ(m->valor1()->text(), "3");
    EXPECT_TRUE(m->isVisible());
}

// ---- Syrian and 400 ----

class SyrianMesaTest : public MesaTrickReal<SyrianFactory, SyrianDealer> {
protected:
    SyrianMesaTest() : MesaTrickReal(QStringLiteral("tarneebsyrian"), QStringLiteral("en")) {}
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;41"));
    }
    TablaResultados400* hoja() const { return qobject_cast<TablaResultados400*>(area()->tablaPuntaje()); }
    // Takes the getter as a member pointer, so one loop reads any of the sheet's rows, in seat
    // order 1 to 4.
    QStringList fila(platform::TextField* (TablaResultados400::*f)(int) const) const
    {
        QStringList r;
        for (int s = 1; s <= 4; ++s)
            r << (hoja()->*f)(s)->text();
        return r;
    }
};

TEST_F(SyrianMesaTest, EveryBidOpensWhateverTheRequest)
{
    VentanaSeleccionManos* v = qobject_cast<TarneebLayout*>(area())->seleccionMano();
    llega("1008", {"CON", "9"});
    ASSERT_TRUE(visible(v));
    // The 9 in the request has no effect here, whereas tarneeb would offer 10 to 13.
    EXPECT_EQ(habilitadas(v), rango(2, 13));
    EXPECT_EQ(v->boton(5)->textoDescripcion(), "");
    click(v->boton(2));
    EXPECT_EQ(enviados(), QStringList{"1007|CON|2"});
}

TEST_F(SyrianMesaTest, HandResultsAddUpByseatAndTotalsReplaceTheSum)
{
    // The user at 1, "202" opposite at 2, "201" right at 3, "203" left at 4.
    llega("1026", {"10000", "100", "4", "201", "-2", "202", "3", "203", "0"});
    // The message lists 201 before 202, but the row follows the seats, so the -2 of 201 comes
    // third.
    EXPECT_EQ(fila(&TablaResultados400::getActual), (QStringList{"4", "3", "-2", "0"}));
    EXPECT_EQ(fila(&TablaResultados400::getTotal), (QStringList{"4", "3", "-2", "0"}));
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "10");
    EXPECT_TRUE(visible(hoja()));
    // The unknown 999 is skipped. The user's earlier total 4 moves to the previous column and 4 +
    // 2 makes 6; a wait of 900 ms shows no countdown.
    llega("1026", {"900", "100", "2", "999", "5"});
    EXPECT_EQ(hoja()->getPrev(1)->text(), "4");
    EXPECT_EQ(hoja()->getTotal(1)->text(), "6");
    EXPECT_FALSE(hoja()->SiguienteMano()->isVisibleTo(hoja()));
    llega("1026", {"1000", "100", "6"});
    llega("1034", {"100", "20", "201", "x"});
    EXPECT_EQ(hoja()->getTotal(1)->text(), "20");
    // The total sent by the server wins over the running sum of 12, and the previous column is
    // worked back from it: 20 less the last hand's 6 is 14.
    EXPECT_EQ(hoja()->getPrev(1)->text(), "14");
    EXPECT_EQ(hoja()->getTotal(3)->text(), "0");
    // An unreadable total counts as 0. The last hand of 201 is still -2, so the previous column
    // becomes 0 - (-2) = 2.
    EXPECT_EQ(hoja()->getPrev(3)->text(), "2");
}

class Mesa400Test : public MesaTrickReal<Factory400, SyrianDealer> {
protected:
    Mesa400Test() : MesaTrickReal(QStringLiteral("400"), QStringLiteral("en")) {}
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;41"));
    }
};

TEST_F(Mesa400Test, TheBidWindowStartsAtTheServersLowestBidWithScores)
{
    VentanaSeleccionManos* v = qobject_cast<TarneebLayout*>(area())->seleccionMano();
    llega("1008", {"CON", "9"});
    EXPECT_EQ(habilitadas(v), rango(9, 13));
    // Descriptions are filled in for disabled buttons too: 5 lies below the lowest bid, 9.
    EXPECT_EQ(v->boton(5)->textoDescripcion(), "(10p)");
    EXPECT_EQ(v->boton(13)->textoDescripcion(), "(win)");
    click(v->boton(8));
    click(v->boton(9));
    EXPECT_EQ(enviados(), QStringList{"1007|CON|9"});
    llega("1008", {"CON", "2"});
    // A lower request must enable again the buttons that the earlier one, 9, had disabled.
    EXPECT_EQ(habilitadas(v), rango(2, 13));
    llega("1008", {"CON", "13"});
    EXPECT_EQ(habilitadas(v), QStringList{"13"});
}

} // namespace
