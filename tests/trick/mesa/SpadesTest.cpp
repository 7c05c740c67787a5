// Spades at a real table: the ace of spades as trump, the bid window and the seat markers, and
// the two-sided score sheet.
#include "../MesaTrick.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/spades/SpadesDealer.h"
#include "trickgame/spades/SpadesFactory.h"
#include "trickgame/spades/SpadesRules.h"
#include "trickgame/spades/UI/SpadesLayout.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"

namespace {

// Players are addressed by index here: marcador(1) belongs to 201, marcador(2) to 202 and
// marcador(3) to 203.
class MesaSpades : public MesaTrick<SpadesFactory, SpadesDealer> {
protected:
    MesaSpades() : MesaTrick(QStringLiteral("spades")) {}
    SpadesLayout* spades() const { return qobject_cast<SpadesLayout*>(area()); }
    VentanaSeleccionManos* ventana() const { return spades()->seleccionMano(); }
    TablaResultadosSpades* hoja() const { return spades()->tablaResultadosSpades(); }
    MarcadorPuntajeTrick* marcador(int i) const { return frame()->getMarcadorPuntajeJugador(jugador(i)); }
    QString marca(int i) const
    {
        // Joins both numbers as "first/second", so one comparison checks the pair and its order.
        return marcador(i)->valor1()->text() + u'/' + marcador(i)->valor2()->text();
    }
};

// The sheet's rows: previous, current and total, each "c1 c2 c3 c4".
QStringList filas(const TablaResultadosSpades* t)
{
    QStringList r;
    // The getters are called through member pointers, so they must share one signature for this
    // list to compile. Columns count from 1: points and second figure of one side, then the same
    // for the other.
    for (auto get : {&TablaResultadosSpades::getPrev, &TablaResultadosSpades::getActual,
                     &TablaResultadosSpades::getTotal}) {
        QStringList f;
        for (int c = 1; c <= 4; ++c)
            f << (t->*get)(c)->text();
        r << f.join(u' ');
    }
    return r;
}

} // namespace

TEST_F(MesaSpades, everyDealHidesTheMarkersAndShowsTheAceOfSpadesAsTrump)
{
    sentados();
    ASSERT_NE(spades(), nullptr);
    EXPECT_FALSE(SpadesRules().porEquipos());
    // Puts a marker on screen first; otherwise the check that a deal hides the markers would prove
    // nothing.
    llega("1007", {"201", "2", "4"});
    ASSERT_TRUE(marcador(1)->isVisible());
    llega("1006", {USUARIO, "C", "5"});
    // Goes through the markers by name and not by player, so it does not depend on who is seated.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(testkit::requireView(frame(), QStringLiteral("marcadorPuntaje%1").arg(i))->isVisible());
    auto* trump = qobject_cast<CartaJuego*>(baza()->vistaMuestra());
    ASSERT_TRUE(trump && trump->carta());
    // The deal brought just the 5 of C, so the ace comes from the table itself and not from the
    // message.
    EXPECT_EQ(trump->carta()->palo + trump->carta()->valor, QStringLiteral("P1"));
    EXPECT_EQ(baza()->triunfoEtiqueta, QStringLiteral("laMuestra"));
    // The spade emblem lies behind everything of the area.
    platform::View* pica = area()->child(QStringLiteral("picaFondo"));
    ASSERT_NE(pica, nullptr);
    EXPECT_TRUE(pica->isVisible());
    // Siblings are drawn in child order, so index 0 puts the emblem behind the others.
    EXPECT_EQ(area()->childIndex(pica), 0);
}

TEST_F(MesaSpades, aBidRequestOpensTheWindowWithEveryBidAndNilSendsZero)
{
    sentados();
    EXPECT_FALSE(ventana()->isVisible());
    // The request carries no maximum, so bids 1 to 13 must be enabled.
    llega("1008", {"CON"});
    ASSERT_TRUE(ventana()->isVisible());
    EXPECT_EQ(ventana()->botonPasar()->textoEtiqueta(), Idioma::getEtiqueta(QStringLiteral("nil")));
    // If the label were missing, both sides of the comparison above could be empty and still
    // match; this rules that out.
    EXPECT_FALSE(Idioma::getEtiqueta(QStringLiteral("nil")).isEmpty());
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(ventana()->boton(n) && ventana()->boton(n)->habilitado) << n;
    testkit::click(ventana()->boton(4));
    EXPECT_EQ(link->sent(), QStringList{"1007|4"});
    // Unlike the Pocha window, this one closes on the click and does not wait for the server's
    // report.
    EXPECT_FALSE(ventana()->isVisible());

    llega("1008", {"CON"});
    testkit::click(ventana()->botonPasar());
    // link->sent() keeps growing, so the first bid is still in the list.
    EXPECT_EQ(link->sent(), (QStringList{"1007|4", "1007|0"}));
}

TEST_F(MesaSpades, bidNoticesWriteEachPlayersTwoNumbersAndCloseTheWindow)
{
    sentados();
    llega("1008", {"CON"});
    // Groups of three: player, first number, second number. The unknown 999 and the empty id are
    // skipped whole, so the groups after them stay aligned. The last group is cut short and starts
    // with "x".
    llega("1007", {"201", "2", "4", "999", "1", "1", "", "5", "5", "202", "0", "3", "203", "x"});
    EXPECT_FALSE(ventana()->isVisible());
    EXPECT_EQ(marca(1), QStringLiteral("2/4"));
    EXPECT_EQ(marca(2), QStringLiteral("0/3"));
    EXPECT_EQ(marca(3), QStringLiteral("0/0")); // missing and non-numeric count as 0
    EXPECT_TRUE(marcador(2)->isVisible());
}

TEST_F(MesaSpades, theHandResultShowsTheSheetWithTheWholeSecondsOfItsCountdown)
{
    sentados();
    // The first field is the countdown in milliseconds, cut down to whole seconds: 2500 reads 2.
    // Below one second, as with 999, no countdown shows.
    llega("1026", {"2500", "a", "50", "1", "b", "c", "-40", "0"});
    ASSERT_TRUE(hoja()->isVisible());
    EXPECT_EQ(hoja()->pos(), TablaResultadosSpades::SITIO);
    EXPECT_TRUE(hoja()->SiguienteMano()->isVisible());
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), QStringLiteral("2"));
    llega("1026", {"999", "a", "50", "1", "b", "c", "-40", "0"});
    EXPECT_FALSE(hoja()->SiguienteMano()->isVisible());
    // A dealer notice hides it.
    llega("1004", {"201", "0"});
    EXPECT_FALSE(hoja()->isVisible());
}

TEST_F(MesaSpades, theRowsAddUpOverTwoHandsAndTotalsChangeOnlyTotalAndPrevious)
{
    sentados();
    llega("1026", {"10000", "a", "50", "1", "b", "c", "-40", "0"});
    // These totals equal what the first hand already gave, so they must not shift the rows.
    llega("1034", {"a", "50", "1", "b", "-40", "0"});
    llega("1026", {"10000", "a", "30", "2", "b", "c", "60", "1"});
    // The total adds the hand to the previous row column by column: 50+30=80, 1+2=3, -40+60=20 and
    // 0+1=1.
    EXPECT_EQ(filas(hoja()), (QStringList{"50 1 -40 0", "30 2 60 1", "80 3 20 1"}));
    // Hidden first, so that a sheet opened by the totals message would be noticed.
    hoja()->ocultar();
    llega("1034", {"a", "80", "3", "b", "20", "1"});
    EXPECT_EQ(filas(hoja()), (QStringList{"50 1 -40 0", "30 2 60 1", "80 3 20 1"}));
    EXPECT_FALSE(hoja()->isVisible()); // the totals do not show the sheet
    llega("1034", {"a", "90", "x"});
    // A changed total moves the old one, 80 3 20 1, into the previous row and leaves the hand's
    // row alone. The "x" and the absent second side read as 0.
    EXPECT_EQ(filas(hoja()), (QStringList{"80 3 20 1", "30 2 60 1", "90 0 0 0"}));
}

TEST_F(MesaSpades, theSideHeadingsFollowTheSeatCount)
{
    sentados(2);
    EXPECT_EQ(testkit::textOf(hoja(), QStringLiteral("tituloA")),
              Idioma::getEtiqueta(QStringLiteral("ini_s")));
    EXPECT_EQ(testkit::textOf(hoja(), QStringLiteral("tituloB")),
              Idioma::getEtiqueta(QStringLiteral("ini_n")));
    // The mode is set on the sheet directly, so the headings change without seating the players
    // again.
    hoja()->setMode(4);
    EXPECT_EQ(testkit::textOf(hoja(), QStringLiteral("tituloA")),
              Idioma::getEtiqueta(QStringLiteral("ini_ns")));
    EXPECT_EQ(testkit::textOf(hoja(), QStringLiteral("tituloB")),
              Idioma::getEtiqueta(QStringLiteral("ini_eo")));
}

TEST(TablaResultadosSpadesSola, aResultBeforeAnyClearingReadsZeroTotals)
{
    // Declared before the sheet so that it is destroyed after it, since locals go in reverse
    // order.
    testkit::FakeServices fx;
    TablaResultadosSpades t;
    // The lists hold points and second figures by side. The second list is one short, so the
    // missing figure counts as 0 and the row reads 5 1 7 0.
    t.setPuntosTimer(0, {"5", "7"}, {"1"});
    EXPECT_EQ(filas(&t), (QStringList{"0 0 0 0", "5 1 7 0", "5 1 7 0"}));
    t.setPuntos({"5", "7"}, {"1", "0"});
    t.limpiar();
    EXPECT_EQ(filas(&t), (QStringList{"0 0 0 0", "0 0 0 0", "0 0 0 0"}));
    EXPECT_EQ(t.anterior(), (std::array<int, 4>{0, 0, 0, 0}));
}

namespace {
bool blanco(QRgb c)
{
    // The limit of 225 accepts slightly tinted white, as at smoothed edges, but not a shaded card.
    return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}
} // namespace

// The dealt table as the player sees it at twice the pixels: the trump face left of the hand, the
// hand's faces, and a trick's faces on the felt, none hidden under another view of the frame.
TEST_F(MesaSpades, capturaDeLaMesaRepartidaConUnaBaza)
{
    sentados();
    repartidas({"D",  "3", "C",  "13", "P", "7", "T", "8", "C",  "4", "P", "1", "D",
                "10", "T", "11", "C",  "9", "D", "5", "P", "12", "T", "2", "D", "6"});
    llega("1011", {"201", "C", "2"});
    llega("1011", {"202", "C", "10"});
    // After TC come the playable cards, here the three C cards in the user's hand, which follow
    // the suit led.
    llega("1008", {"TC", "C", "13", "C", "9", "C", "4"});
    avanzar(400);
    // The two cards on the felt came from other seats, so the hand still holds its 13.
    ASSERT_EQ(baza()->listaCartasMano.size(), 13);
    const QImage img = testkit::render(frame(), 1.0, 2.0);
    const QPointF origen = frame()->bounds().topLeft();
    // Turns a view's bounds into image pixels: first relative to the frame's top left corner, then
    // doubled to match the render scale. A view 10 units right of that corner starts at pixel 20.
    auto rect = [&](const platform::View* v) {
        const QRectF r = v->bounds(frame()).translated(-origen);
        return QRect((r.topLeft() * 2).toPoint(), (r.size() * 2).toSize());
    };
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(baza()->vistaMuestra())), 0.3);
    for (const auto& c : baza()->cartasMesa())
        EXPECT_GT(testkit::fractionOf(img, blanco, rect(c)), 0.3);
    // A playable card shows its white face; the others are shaded (the last one shows whole).
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(cartaDeMano("C", "4"))), 0.3);
    EXPECT_LT(testkit::fractionOf(img, blanco, rect(baza()->listaCartasMano.last())), 0.02);
    // The chat lies lowered, clear of the hand.
    const QRectF mano = baza()->listaCartasMano.first()->bounds(frame());
    EXPECT_GT(frame()->chatMesa()->y(), mano.bottom()) << frame()->chatMesa()->y() << " " << mano.bottom();
}
