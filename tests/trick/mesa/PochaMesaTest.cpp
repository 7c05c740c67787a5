// The Pocha and Podrida tables: the bid window, the bids on the seat markers, the crown after the
// dealer, the results grid and its rows.
#include "../MesaTrick.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/PuestoJugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/pocha/PochaDealer.h"
#include "trickgame/pocha/PochaFactory.h"
#include "trickgame/pocha/UI/PochaBaza.h"
#include "trickgame/pocha/UI/PochaLayout.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"
#include "trickgame/podrida/PodridaFactory.h"

namespace {
// Shared by both games, which differ here in factory and mode name. The base depends on F, so
// inherited members need this-> or the compiler would not find them.
template <class F> class MesaPochaDe : public MesaTrickReal<F, PochaDealer> {
protected:
    explicit MesaPochaDe(const char* modo) : MesaTrickReal<F, PochaDealer>(modo) {}
    PochaLayout* pocha() const { return qobject_cast<PochaLayout*>(this->area()); }
    VentanaSeleccionManos* ventana() const { return pocha()->seleccionMano(); }
    TablaResultadosPocha* grilla() const { return qobject_cast<TablaResultadosPocha*>(this->hoja()); }
    // The enabled bids, 0 the pass button.
    QList<int> habilitados() const
    {
        QList<int> r;
        for (int n = 0; n <= VentanaSeleccionManos::MAX_BOTON; ++n) {
            // Bid 0 stands for the pass button. A bid without a button is skipped, so it counts as
            // not enabled.
            BotonSeleccionManos* b = n == 0 ? ventana()->botonPasar() : ventana()->boton(n);
            if (b && b->habilitado)
                r << n;
        }
        return r;
    }
    QString etiquetaFila(int r) const
    {
        return testkit::textOf(grilla(), QStringLiteral("etiquetaPuntos%1").arg(r));
    }
    // A card from the top seat lands just under that seat's lowered plate, not over its name, and
    // goes with the trick that seat wins.
    void laCartaDeArribaQuedaBajoSuPlaca(const char* palo)
    {
        // The suit is a parameter because the two games are run with different suit letters. An
        // ASSERT in this helper leaves the helper, not the calling test, so callers should have
        // nothing after it that depends on its result.
        this->sentados(4);
        const PuestoJugador* arriba = this->frame()->getPuestoAt(2);
        ASSERT_EQ(arriba->y(), PochaLayout::Y_PUESTO_2);
        this->llega("1011", {"202", palo, "12"});
        // Gives the card time to land, since its place is measured next.
        this->avanzar(300);
        ASSERT_EQ(this->baza()->cartasMesa().size(), 1);
        const QPointer<CartaJuego> carta = this->baza()->cartasMesa().first();
        // The plate and the card have different parents, so both rectangles are mapped into the
        // frame before they are compared. The card's top must lie from 0 up to, but not including,
        // 10 units below the plate.
        const QRectF placa = this->frame()->mapRectFromItem(arriba, arriba->contentRect());
        const QRectF sitio = this->frame()->mapRectFromItem(carta, carta->contentRect());
        EXPECT_GE(sitio.top(), placa.bottom());
        EXPECT_LT(sitio.top(), placa.bottom() + 10);
        EXPECT_NEAR(sitio.center().x(),
                    this->frame()->mapFromItem(this->baza(), this->baza()->getMesaX(2), 0).x(), 0.01);

        this->llega("1028", {"202", "1"});
        // Covers a wait of one second plus the sweep animation; the deletion is then forced so
        // that the QPointer can turn null.
        this->avanzar(1000 + TrickBaza::ANIM_MS);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(carta.isNull());
        EXPECT_TRUE(this->baza()->cartasMesa().isEmpty());
    }
};
} // namespace

// The test framework builds a fixture without arguments, so this class supplies the mode, and its
// name becomes the test suite's.
class PochaMesa : public MesaPochaDe<PochaFactory> {
protected:
    PochaMesa() : MesaPochaDe("pocha") {}
};

class PodridaMesa : public MesaPochaDe<PodridaFactory> {
protected:
    PodridaMesa() : MesaPochaDe("podrida") {}
};

TEST_F(PochaMesa, TheBidRequestEnablesUpToTheMaximumButTheForbiddenBid)
{
    sentados(4);
    ASSERT_NE(ventana(), nullptr);
    EXPECT_EQ(ventana()->pos(), QPointF(160, 200));
    // After CON come the highest bid and the one bid forbidden. With 5 and 3, bids 0 to 5 are
    // enabled except 3. A forbidden 0 disables passing, -1 forbids nothing, and a missing field
    // acts like 0, as the last case shows.
    const struct {
        const char* mensaje;
        QList<int> habilitados;
    } casos[] = {{"1008|CON|5|3", {0, 1, 2, 4, 5}},
                 {"1008|CON|4|0", {1, 2, 3, 4}},
                 {"1008|CON|4|-1", {0, 1, 2, 3, 4}},
                 {"1008|CON|4", {1, 2, 3, 4}}};
    for (const auto& c : casos) {
        llega(c.mensaje);
        EXPECT_TRUE(ventana()->isVisible()) << c.mensaje;
        EXPECT_EQ(habilitados(), c.habilitados) << c.mensaje;
    }
    BotonSeleccionManos* dos = ventana()->boton(2);
    dos->dispatchEvent(platform::PointerEvent(platform::ViewEvents::CLICK, dos, true));
    // The click sends the bid but leaves the window open; report 1022 closes it in the next test.
    EXPECT_EQ(link->sent(), QStringList{"1007|CON|2"});
    EXPECT_TRUE(ventana()->isVisible()) << "open until the server reports the bid";
}

TEST_F(PochaMesa, TheUsersReportedBidClosesTheWindowAndShowsOnItsMarker)
{
    sentados(4);
    llega("1008|CON|5|3");
    // The fields come in threes: player, bid, then a second count. A bid of -1 means none yet, so
    // the user's window stays open. For 201 the bid 3 goes to valor2 and the 1 to valor1.
    llega("1022|100|-1|0|201|3|1");
    EXPECT_TRUE(ventana()->isVisible()) << "not bid yet";
    MarcadorPuntajeTrick* beto = frame()->getMarcadorPuntajeJugador(JugadoresOnline::getById("201"));
    EXPECT_EQ(beto->valor2()->text(), "3");
    EXPECT_EQ(beto->valor1()->text(), "1");
    EXPECT_TRUE(beto->isVisibleTo(frame()));
    llega("1022|100|2|0");
    EXPECT_FALSE(ventana()->isVisible());
    EXPECT_EQ(frame()->getMarcadorPuntajeJugador(Usuario::jugador())->valor2()->text(), "2");
    repartidas("O|1");
    EXPECT_FALSE(beto->isVisibleTo(frame())) << "each deal hides the markers";
}

TEST_F(PochaMesa, TheCrownGoesToThePlayerAfterTheDealer)
{
    sentados(4);
    // The seats run 100, 201, 202, 203, so the player after 203 wraps round to the user, whose
    // crown is a child of the area. Other players wear theirs on their seat.
    llega("1004|203|0"); // the last position
    EXPECT_TRUE(area()->child("corona")->isVisible()) << "position 0 is the user";
    llega("1004|100|0");
    EXPECT_FALSE(area()->child("corona")->isVisible());
    EXPECT_TRUE(frame()->getPuestoJugador(JugadoresOnline::getById("201"))->corona()->isVisible());
    llega("1004|999|0"); // a dealer not seated: no crown, and nothing at position 0
    EXPECT_FALSE(area()->child("corona")->isVisible());
    EXPECT_FALSE(frame()->getPuestoJugador(JugadoresOnline::getById("201"))->corona()->isVisible());
}

TEST_F(PochaMesa, TheResultsFillTheGridByTheSeatsOnScreen)
{
    sentados(4, "0;32");
    // Twenty hands are centred in a grid of 22 rows: (22 - 20) / 2 = 1 row stays empty above, so
    // hand 1 stands in row 2 and hand 20 in row 21.
    EXPECT_EQ(etiquetaFila(1), "");
    EXPECT_EQ(etiquetaFila(2), Idioma::getEtiqueta("mano") + " 1");
    EXPECT_EQ(etiquetaFila(21), Idioma::getEtiqueta("mano") + " 20");
    // Figures are split at "+", so "5+-3+0=2" gives 5, -3 and 0 with total 2. In getPuntos() the
    // column counts from 0 and the hand from 1.
    llega("1034|10000|100|5+-3+0=2|202|<b>1</b>=1");
    ASSERT_TRUE(grilla()->isVisible());
    EXPECT_EQ(grilla()->getPuntos(0, 1)->text(), "5");
    EXPECT_EQ(grilla()->getPuntos(0, 2)->text(), "-3");
    EXPECT_EQ(grilla()->getTotal(0)->text(), "2");
    // 202 sits across the table, in the top seat: column N.
    EXPECT_EQ(grilla()->getPuntos(1, 1)->text(), "<b>1</b>");
    // The message says 10000 ms, yet the clock reads 8, two seconds less.
    EXPECT_EQ(grilla()->SiguienteMano()->displayReloj()->text(), "8");

    llega("1004|201|0");
    EXPECT_FALSE(grilla()->isVisible());
    // RECO marks results that are sent again: they load without opening the grid or its countdown,
    // and the user can still open it by hand.
    llega("1034|2500|100|5=5|RECO|");
    EXPECT_FALSE(grilla()->isVisible()) << "results sent again load without showing";
    EXPECT_FALSE(grilla()->SiguienteMano()->isVisibleTo(grilla()));
    area()->alternarTablaPuntaje();
    EXPECT_TRUE(grilla()->isVisible());
}

TEST_F(PochaMesa, AFullTableHasTwentyTwoRowsAndTheStockStaysHidden)
{
    // Without a second figure the grid uses its full 22 rows, against 20 hands for "0;32".
    sentados(4, "0");
    EXPECT_EQ(grilla()->manos(), 22);
    llega("1033|20");
    EXPECT_FALSE(area()->child("graficoMazo")->isVisible());
    EXPECT_TRUE(area()->child("botonVerPuntos")->isVisible());
    // The controls exist here but stay hidden, unlike at the Sueca table, where the pointer is
    // null.
    ASSERT_NE(qobject_cast<PochaBaza*>(baza())->controles(), nullptr);
    EXPECT_FALSE(qobject_cast<PochaBaza*>(baza())->controles()->isVisible());
}

TEST_F(PochaMesa, TheGridIsClearedASecondAfterTheWinners)
{
    sentados(4);
    llega("1034|10000|100|5=5");
    llega("1018|201");
    avanzar(2000);
    // Shown again just before the clearing falls due, so that finding it hidden afterwards can be
    // put down to the clearing.
    grilla()->mostrar();
    avanzar(1000);
    EXPECT_FALSE(grilla()->isVisible());
    EXPECT_EQ(grilla()->getTotal(0)->text(), "0");
}

TEST_F(PodridaMesa, TheShortGameHasTwelveRowsAndThirteenBids)
{
    sentados(4, "0;32");
    // Twelve hands in 22 rows leave (22 - 12) / 2 = 5 empty above and below, so they fill rows 6
    // to 17.
    EXPECT_EQ(etiquetaFila(5), "");
    EXPECT_EQ(etiquetaFila(6), Idioma::getEtiqueta("mano") + " 1");
    EXPECT_EQ(etiquetaFila(17), Idioma::getEtiqueta("mano") + " 12");
    EXPECT_EQ(etiquetaFila(18), "");
    // Right of the left seat's plate, which would cover the bid of 1 further left.
    EXPECT_EQ(ventana()->pos(), QPointF(160, 200));
    llega("1008|CON|13|-1");
    // Thirteen bids and the pass button make 14, as -1 forbids none of them.
    EXPECT_EQ(habilitados().size(), 14);
    repartidas("P|1|C|12");
    EXPECT_EQ(cartaDeMano("12C")->currentState(), "12C") << "French faces";
}

TEST_F(PochaMesa, TheGridClearingSurvivesAClearingOfTheTable)
{
    sentados(4);
    llega("1018|201");
    avanzar(2000);
    // Loaded after the winners' wait, so there is a total of 5 for the pending clearing to set
    // back to 0. limpiarMesa() must not cancel that clearing.
    llega("1034|10000|100|5=5");
    area()->limpiarMesa();
    avanzar(1000);
    EXPECT_EQ(grilla()->getTotal(0)->text(), "0") << "the clearing a second after the winners still ran";
}

TEST_F(PochaMesa, TheHandSortsTheThreeByItsNumber)
{
    sentados(4);
    repartidas("O|3|O|1|O|12|O|2");
    // The ace ranks highest, while the 3 keeps the place of its number instead of ranking next to
    // the ace.
    EXPECT_EQ(mano(), (QStringList{"2O", "3O", "12O", "1O"}));
}

TEST_F(PochaMesa, TheTopSeatsCardLandsUnderItsLoweredPlate)
{
    laCartaDeArribaQuedaBajoSuPlaca("O");
}

TEST_F(PodridaMesa, TheTopSeatsCardLandsUnderItsLoweredPlate)
{
    laCartaDeArribaQuedaBajoSuPlaca("D");
}
