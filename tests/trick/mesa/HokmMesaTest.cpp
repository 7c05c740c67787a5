// The Hokm table: the hakem's crown and cards, the trump request, the two-side sheet, the hand
// built over several deals and the stock.
#include "../MesaTrick.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/hokm/HokmDealer.h"
#include "trickgame/hokm/HokmFactory.h"
#include "trickgame/hokm/UI/HokmLayout.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

// The Hokm table with its own factory and dealer, plus readers for the sheet, the spots on the
// table and the crowns.
class HokmMesa : public MesaTrickReal<HokmFactory, HokmDealer> {
protected:
    HokmMesa() : MesaTrickReal("hokm") {}
    HokmLayout* hokm() const { return qobject_cast<HokmLayout*>(area()); }
    QString hojaTexto(const char* campo) const { return testkit::textOf(hoja(), QLatin1String(campo)); }
    // The seats whose table spots hold the cards in the middle, oldest first.
    QList<int> puestosEnMesa()
    {
        // Lets the cards come to rest, because the spots are compared by exact position and a card
        // still moving would match none.
        avanzar(400);
        QList<int> r;
        // The outer loop follows the cards, so the result keeps their order and not that of the
        // seats. A card that lies on no spot leaves no entry.
        for (const auto& c : baza()->cartasMesa())
            for (int p = 1; p <= 6; ++p)
                if (c && c->pos() == baza()->posicionEnMesa(p))
                    r << p;
        return r;
    }
    int puesto(const char* id) const
    {
        return frame()->getPuesto(JugadoresOnline::getById(QLatin1String(id)));
    }
    // The user's crown is a child of the table area, while the other players' crowns belong to
    // their seats, so the two are looked up differently.
    bool corona(const char* id) const
    {
        Jugador* j = JugadoresOnline::getById(QLatin1String(id));
        if (Usuario::soyYo(j))
            return area()->child("corona")->isVisible();
        return frame()->getPuestoJugador(j)->corona()->isVisible();
    }
};

TEST_F(HokmMesa, TheHakemsCardsGoToTheHakemThenToEachPlayerInTurn)
{
    sentados(4);
    // The first card goes to the hakem and the others follow in seat order from the user, without
    // the hakem: with 202 as hakem that is 202, 100, 201, 203. The third case sends seven cards to
    // four players and only the first four count. The last one sends none and moves just the
    // crown.
    const struct {
        const char* mensaje;
        const char* hakem;
        QList<const char*> destinos;
    } casos[] = {
        {"1037|202|P|1|C|2|T|3|D|4", "202", {"202", "100", "201", "203"}},
        {"1037|100|P|1|C|2|T|3|D|4", "100", {"100", "201", "202", "203"}},
        {"1037|201|P|1|C|2|T|3|D|4|P|5|C|6|T|7", "201", {"201", "100", "202", "203"}},
        {"1037|203", "203", {}},
    };
    for (const auto& c : casos) {
        llega("1006|100"); // each deal sweeps the table first
        avanzar(1000);
        llega(c.mensaje);
        // Ids are turned into seat numbers, which is what puestosEnMesa() gives.
        QList<int> esperados;
        for (const char* id : c.destinos)
            esperados << puesto(id);
        EXPECT_EQ(puestosEnMesa(), esperados) << c.mensaje;
        EXPECT_TRUE(corona(c.hakem)) << c.mensaje;
    }
    // The last hakem was 203, so the crown 202 wore in the first case must be gone.
    EXPECT_FALSE(corona("202")) << "one crown at a time";
}

TEST_F(HokmMesa, TheTrumpRequestOpensTheWindowAndTheTrumpClosesIt)
{
    sentados(4);
    VentanaSeleccionTriunfoTarneeb* v = hokm()->seleccionTriunfo();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isVisible());
    llega("1008|PT");
    ASSERT_TRUE(v->isVisible());
    // Button 4 is the diamond one, and its click must send D.
    platform::View* diamantes = v->boton(4);
    diamantes->dispatchEvent(platform::PointerEvent(platform::ViewEvents::CLICK, diamantes, true));
    EXPECT_EQ(link->sent(), QStringList{"1007|D"});
    llega("1007|D|5");
    EXPECT_FALSE(v->isVisible());
}

TEST_F(HokmMesa, TheSheetShowsPointsThenHandsWithThePointsBackToZero)
{
    sentados(4);
    // The sheet takes the third and sixth fields, 25 and 40. The nines fill the others, so a value
    // read from the wrong place would show as 9.
    llega("1012|9|9|25|9|9|40");
    EXPECT_EQ(hojaTexto("puntosEquipo1"), "25");
    EXPECT_EQ(hojaTexto("puntosEquipo2"), "40");
    // Here the second and fourth fields count, 2 and 1 hands, and the points must fall back from
    // 25 to 0.
    llega("1034|0|2|0|1");
    EXPECT_EQ(hojaTexto("rondasEquipo1"), "2");
    EXPECT_EQ(hojaTexto("rondasEquipo2"), "1");
    EXPECT_EQ(hojaTexto("puntosEquipo1"), "0");
    // A new dealer hides the sheet in other games, so this is where it could vanish.
    llega("1004|201|0");
    EXPECT_TRUE(hoja()->isVisible()) << "the Hokm sheet is never hidden";
    EXPECT_FALSE(area()->child("botonVerPuntos")->isVisible());
}

TEST_F(HokmMesa, TheHandAddsUpOverTwoDealsAndEmptiesAtTheNextDealer)
{
    sentados(4);
    llega("1004|201|0");
    // Five cards and then eight more: the second deal must add to the hand and not replace it,
    // which makes 13.
    repartidas("P|1|P|2|P|3|P|4|P|5");
    repartidas("C|1|C|2|C|3|C|4|C|5|C|6|C|7|C|8");
    EXPECT_EQ(mano().size(), 13);
    llega("1004|202|0");
    EXPECT_TRUE(mano().isEmpty());
}

TEST_F(HokmMesa, TheHandHoldsOneDeckAtMost)
{
    sentados(4);
    QStringList mazo;
    // Four suits of 13 values make 52 cards, written as 104 fields.
    for (const char* p : {"P", "C", "T", "D"})
        for (int v = 1; v <= 13; ++v)
            mazo << QLatin1String(p) << QString::number(v);
    // 60 fields are 30 cards, and the remaining 44 are 22. Cutting at an even number keeps each
    // suit with its value.
    llega("1006", QStringList{USUARIO} + mazo.mid(0, 60));
    // A long wait, so that a deal of 30 cards has finished before the next one starts.
    avanzar(20000);
    llega("1006", QStringList{USUARIO} + mazo.mid(60));
    avanzar(20000);
    EXPECT_EQ(mano().size(), 52);
    // Two cards more than a deck holds, with values beyond it: neither may enter.
    llega("1006", QStringList{USUARIO, "P", "20", "P", "21"});
    avanzar(2000);
    EXPECT_EQ(mano().size(), 52);
}

TEST_F(HokmMesa, TheStockLevelShowsTheStockAndDrawsJoinTheHand)
{
    sentados(2);
    // Kept to show that the stock messages leave the user's money alone.
    const double saldo = Usuario::saldo();
    llega("1033|2");
    EXPECT_TRUE(area()->child("graficoMazo")->isVisible());
    llega("1033|1");
    EXPECT_FALSE(area()->child("graficoMazo")->isVisible());
    EXPECT_EQ(Usuario::saldo(), saldo);
    // After the played card P 5 comes an index into the pairs that follow: 0 points at D 9, which
    // joins the hand. mano() writes the value first, hence "9D".
    llega("1011|201|P|5|0|D|9");
    avanzar(1000);
    EXPECT_EQ(mano(), QStringList{"9D"});
    // One pair follows, so only index 0 exists and 3 must draw nothing.
    llega("1011|201|P|6|3|D|9");
    avanzar(1000);
    EXPECT_EQ(mano(), QStringList{"9D"}) << "an index outside the pairs draws nothing";
}

TEST_F(HokmMesa, theStockStandsInNoSeatsColumn)
{
    // Right over or under a seat's plate, the stock would read as that player's cards.
    sentados(4);
    llega("1033|2");
    // Stage bounds put the stock and the plates, which have different parents, in the same
    // coordinates.
    const QRectF mazo = area()->child("graficoMazo")->stageBounds();
    for (int p = 2; p <= 4; ++p) {
        const QRectF placa = frame()->getPuestoAt(p)->stageBounds();
        // Two ranges overlap when each starts before the other ends. Only x is compared, since
        // sharing a column is enough to confuse the player, whatever the height.
        EXPECT_FALSE(mazo.left() < placa.right() && placa.left() < mazo.right())
            << "the stock at x " << mazo.left() << " over or under seat " << p << "'s plate at x "
            << placa.left();
    }
}

TEST_F(HokmMesa, TwoSeatsTitleTheSidesAndPlaceTheMessageLines)
{
    sentados(2);
    // With two seats the sides carry their own titles, taken from the language labels so that the
    // test does not depend on their wording.
    EXPECT_EQ(hojaTexto("titulo1"), Idioma::getEtiqueta("ini_s"));
    EXPECT_EQ(hojaTexto("titulo2"), Idioma::getEtiqueta("ini_n"));
    EXPECT_EQ(frame()->getPuestoAt(2)->membrete()->currentState(), "azul");
    EXPECT_EQ(frame()->texto()->y(), 390);
    EXPECT_EQ(frame()->detalles()->y(), 337);
    // The first title is in the red of the user's side, while the plate of the other seat is blue.
    EXPECT_EQ(hokm()->hokmPuntaje()->campo("titulo1")->defaultFormat().color,
              QColor::fromRgb(Opciones::ROJO));
}

TEST_F(HokmMesa, TheMatchEndsInTheRematchPanel)
{
    sentados(4);
    llega("1018|100|202");
    // The end panel comes 2 s after the winners' message.
    avanzar(2000);
    ASSERT_NE(frame()->panelGanadorAbandono(), nullptr);
    EXPECT_TRUE(frame()->panelGanadorAbandono()->isVisible());
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), "revancha");
    EXPECT_TRUE(hoja()->isVisible()) << "under the end panel the sheet stays, empty";
    EXPECT_EQ(hojaTexto("rondasEquipo1"), "");
}

TEST_F(HokmMesa, theUsersCrownIsDrawnOverHisNameLikeTheSeatsCrowns)
{
    sentados(4);
    llega("1037|100|P|1|C|2|T|3|D|4");
    sobreElNombreDelUsuario("corona");
    platform::View* corona = area()->child("corona");
    // Centred over it, at the seats' size.
    const QRectF caja = corona->stageBounds();
    // The centres may differ by less than 2 across, which leaves room for rounding.
    EXPECT_LT(std::abs(caja.center().x() - area()->child("nombre")->stageBounds().center().x()), 2);
    EXPECT_EQ(caja.size(), frame()->getPuestoAt(2)->corona()->stageBounds().size());
    // Counts the pixels that are really drawn in gold, with high red and green and low blue. This
    // catches a crown that is visible by its flags but covered or blank. The shape does not fill
    // its box, so 30 per cent is enough.
    EXPECT_GT(fraccionDibujada(
                  corona, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 140; },
                  QStringLiteral("coronaPropia")),
              0.3);
}

TEST_F(HokmMesa, theSeatedUsersPlateIsRedUnderHisNameClearOfHisClockOnTheBareFelt)
{
    sentados(4);
    platform::View* placa = area()->child("membrete");
    ASSERT_TRUE(placa->isVisible());
    // The same check for a strong red. The name is written over the plate, so more than half is
    // asked and not all of it.
    EXPECT_GT(fraccionDibujada(
                  placa, [](QRgb c) { return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90; },
                  QStringLiteral("membretePropio")),
              0.5);
    const QRectF r = placa->stageBounds();
    // Only the centre of the name has to lie on the plate, so a long name may be wider than it.
    EXPECT_TRUE(r.contains(area()->child("nombre")->stageBounds().center()));
    EXPECT_FALSE(r.intersects(area()->child("timer")->stageBounds()));
    // Hokm plays without the round table, which would lie over the side seats.
    EXPECT_FALSE(area()->mesaRedonda()->isVisible());
}
