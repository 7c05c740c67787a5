// The Sueca table: French faces over the server's numbering, the Sueca order, the two-side sheet
// and the trick number by the winner.
#include "../MesaTrick.h"
#include "UI/mesa/PuestoJugador.h"
#include "platform/TextField.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/sueca/SuecaFactory.h"
#include "trickgame/tute/sueca/UI/SuecaBaza.h"
#include "trickgame/tute/sueca/UI/SuecaLayout.h"

// Runs the Tute dealer with Sueca's factory. hojaTexto() reads a field of the score sheet by its
// view name.
class SuecaMesa : public MesaTrickReal<SuecaFactory, TuteDealer> {
protected:
    SuecaMesa() : MesaTrickReal("sueca") {}
    SuecaLayout* sueca() const { return qobject_cast<SuecaLayout*>(area()); }
    QString hojaTexto(const char* campo) const { return testkit::textOf(hoja(), QLatin1String(campo)); }
};

TEST_F(SuecaMesa, TheServersTenShowsTheJackAndPlaysAsATen)
{
    sentados();
    ASSERT_NE(qobject_cast<SuecaBaza*>(baza()), nullptr);
    EXPECT_EQ(qobject_cast<SuecaBaza*>(baza())->controles(), nullptr) << "no announcement buttons";
    repartidas("P|10");
    CartaJuego* diez = cartaDeMano("10P");
    ASSERT_NE(diez, nullptr);
    // The server's 10 is drawn with the face 11, but the card keeps its number in the hand and in
    // the reply below.
    EXPECT_EQ(diez->currentState(), "11E");
    EXPECT_EQ(diez->width(), 75);
    // The pairs after TC are the playable cards, which is why the press is accepted.
    llega("1008|C|O|1|TC|P|10");
    EXPECT_EQ(jugables(), QStringList{"10P"});
    testkit::press(diez);
    EXPECT_EQ(link->sent(), QStringList{"1010|P|10"});
}

TEST_F(SuecaMesa, TheHandSortsInTheSuecaOrder)
{
    sentados();
    repartidas("C|3|C|7|C|11|C|10|C|1");
    // Lowest to highest in server numbers: the 10 stands above the 11, and the 7 just below the
    // ace.
    EXPECT_EQ(mano(), (QStringList{"3C", "11C", "10C", "7C", "1C"}));
}

TEST_F(SuecaMesa, TheSheetShowsPointsOrADashAndTheHands)
{
    sentados();
    ASSERT_NE(qobject_cast<TablaPuntosHokm*>(hoja()), nullptr);
    repartidas("C|3");
    EXPECT_EQ(hojaTexto("puntosEquipo1"), "-");
    // Two groups of three, one per side; their second and third fields are points and hands won.
    // Zero points show as a dash, so side 1 reads "-" and 2, side 2 reads 35 and 1.
    llega("1012|9|0|2|9|35|1");
    EXPECT_EQ(hojaTexto("puntosEquipo1"), "-");
    EXPECT_EQ(hojaTexto("puntosEquipo2"), "35");
    EXPECT_EQ(hojaTexto("rondasEquipo1"), "2");
    EXPECT_EQ(hojaTexto("rondasEquipo2"), "1");
    llega("1034|10000|x|5|y|6");
    EXPECT_EQ(hojaTexto("rondasEquipo1"), "2") << "1034 changes nothing on a Sueca table";
    llega("1004|201|0");
    EXPECT_TRUE(hoja()->isVisible()) << "the sheet is never hidden";
}

TEST_F(SuecaMesa, TheTrickNumberShowsByTheWinnerForFourSeconds)
{
    sentados();
    llega("1028|201|7");
    NumeroSueca* primero = sueca()->numeroSueca();
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(primero->pos(), QPointF(318, 62));
    EXPECT_EQ(testkit::textOf(primero, "campo1"), "7");
    avanzar(500);
    EXPECT_DOUBLE_EQ(primero->alpha(), 1.0);
    avanzar(1000);
    // The second number arrives 1.5 seconds after the first, which has not yet run out and must
    // give way.
    llega("1028|100|8");
    ASSERT_NE(sueca()->numeroSueca(), nullptr);
    // By the user's name, just over the lowered chat's bar.
    EXPECT_EQ(sueca()->numeroSueca()->pos(), QPointF(203, 494));
    // The replaced number remains a child until its deferred deletion runs, so this has to come
    // before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int numeros = 0;
    for (platform::View* v : area()->childViews())
        numeros += qobject_cast<NumeroSueca*>(v) ? 1 : 0;
    EXPECT_EQ(numeros, 1) << "the newer number replaces the older";
    // Just past the four seconds that the newer number stays.
    avanzar(4100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sueca()->numeroSueca(), nullptr);
}

TEST_F(SuecaMesa, ClearingTheTableEndsTheNumberAndItsCalls)
{
    sentados();
    llega("1028|201|3");
    area()->limpiarMesa();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sueca()->numeroSueca(), nullptr);
    // Running past the number's lifetime lets a leftover timer fire, which would then touch a
    // deleted view.
    avanzar(5000); // nothing pending reaches the removed number
}

TEST_F(SuecaMesa, TwoSeatsTitleTheSidesSAndNAndSeatTwoIsBlue)
{
    sentados(2);
    EXPECT_EQ(hojaTexto("titulo1"), Idioma::getEtiqueta("ini_s"));
    EXPECT_EQ(hojaTexto("titulo2"), Idioma::getEtiqueta("ini_n"));
    // With two seats, seat 2 is the opponent and takes the other colour; with four it is on the
    // user's side and stays red, as the last test checks.
    EXPECT_EQ(frame()->getPuestoAt(2)->membrete()->currentState(), "azul");
    EXPECT_EQ(frame()->getPuestoAt(1)->membrete()->currentState(), "rojo");
    EXPECT_EQ(frame()->child("botonAnimaciones")->pos(), QPointF(698, 530));
}

TEST_F(SuecaMesa, FourSeatsTitleTheSidesNSAndEO)
{
    sentados(4);
    EXPECT_EQ(hojaTexto("titulo1"), Idioma::getEtiqueta("ini_ns"));
    EXPECT_EQ(hojaTexto("titulo2"), Idioma::getEtiqueta("ini_eo"));
    EXPECT_EQ(frame()->getPuestoAt(2)->membrete()->currentState(), "rojo");
}
