/*
 * Checks how melds and the discard pile are laid out and what a press on them asks for. Notices
 * from the server go into baza, which moves cards between the hand, the own melds, the rival melds
 * and the pile; the tests then read those lists and the card positions. Positions are read after
 * advancing the clock, because cards travel to their places. Presses depend on the cards selected,
 * on the permissions in reglas and on habilitarCartas, and leave their requests in the delegate's
 * list.
 */
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "ManoFixture.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

namespace {
// Values run from 1 to 13 and then start again with the third field raised by one. With n = 14 the
// last card is a 1 again, told apart from the first by "1" instead of "0".
QList<Carta> nCartas(int n, const char* palo = "T")
{
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 13 + 1), QLatin1String(palo), QString::number(i / 13));
    return r;
}
} // namespace

class Juegos : public ManoTest {
protected:
    Jugador* yo() { return &jugadores[0]; }
    double xDe(JuegoBuraco* j, int i) const { return j->cartas()[i]->x(); }
};

TEST_F(Juegos, TresJuegosEnLaPrimeraFilaDeLaBanda)
{
    // The arguments after the player are the meld's number, its type and its cards. Type 0 gives
    // the canastaLimpia label checked below.
    baza->exponerJuego(yo(), 1, 0, nCartas(7));
    baza->exponerJuego(yo(), 2, 2, nCartas(4, "P"));
    baza->exponerJuego(yo(), 3, 4, nCartas(5, "D"));
    advance(600);
    ASSERT_EQ(baza->listaJuegosPropios.size(), 3);
    JuegoBuraco* a = baza->listaJuegosPropios[0];
    JuegoBuraco* b = baza->listaJuegosPropios[1];
    JuegoBuraco* c = baza->listaJuegosPropios[2];
    // Cards stand 15 apart and a meld starts 30 after the full width of the one before. Seven
    // cards from -28 end at -28 + 6 * 15 = 62, and the next meld starts at -28 + 7 * 15 + 30 =
    // 107. Four cards more give 107 + 4 * 15 + 30 = 197.
    EXPECT_DOUBLE_EQ(xDe(a, 0), -28);
    EXPECT_DOUBLE_EQ(xDe(a, 6), 62);
    EXPECT_DOUBLE_EQ(xDe(b, 0), 107);
    EXPECT_DOUBLE_EQ(xDe(b, 3), 152);
    EXPECT_DOUBLE_EQ(xDe(c, 0), 197);
    EXPECT_DOUBLE_EQ(xDe(c, 4), 257);
    EXPECT_DOUBLE_EQ(a->cartas()[0]->y(), -154);
    EXPECT_DOUBLE_EQ(a->cartas()[0]->width(), 35);
    ASSERT_TRUE(a->membrete());
    EXPECT_DOUBLE_EQ(a->membrete()->x(), -35);
    EXPECT_DOUBLE_EQ(a->membrete()->y(), -169);
    EXPECT_DOUBLE_EQ(a->membrete()->anchoFondo(), 128);
    EXPECT_EQ(a->membrete()->texto(), Idioma::getEtiqueta("canastaLimpia"));
}

TEST_F(Juegos, UnJuegoQueNoCabePasaALaSegundaFilaYLosSiguientesTambien)
{
    // x reaches -28 + 15 * 20 + 30 + 15 * 19 + 30 = 617 for the third meld.
    baza->exponerJuego(yo(), 1, 6, nCartas(20));
    // Type 6 carries no label and type 3 carries canastaComodines.
    baza->exponerJuego(yo(), 2, 6, nCartas(19, "P"));
    baza->exponerJuego(yo(), 3, 3, nCartas(3, "D"));
    baza->exponerJuego(yo(), 4, 6, nCartas(3, "C"));
    advance(600);
    JuegoBuraco* tercero = baza->listaJuegosPropios[2];
    EXPECT_DOUBLE_EQ(tercero->cartas()[0]->x(), -28);
    // The second row lies 57 below the first, and the third meld starts it again at x = -28. The
    // fourth has just three cards but follows it there, so melds keep their order on screen.
    EXPECT_DOUBLE_EQ(tercero->cartas()[0]->y(), -97);
    EXPECT_DOUBLE_EQ(baza->listaJuegosPropios[3]->cartas()[0]->y(), -97);
    EXPECT_FALSE(baza->listaJuegosPropios[0]->membrete());
    ASSERT_TRUE(tercero->membrete());
    EXPECT_EQ(tercero->membrete()->texto(), Idioma::getEtiqueta("canastaComodines"));
    EXPECT_EQ(tercero->membrete()->fondo()->tintColor(), QColor(0xFF9100));
}

TEST_F(Juegos, LasCartasDeLaManoPasanAlJuegoPropio)
{
    ponerEnMano({carta("4", "T"), carta("5", "T"), carta("6", "T"), carta("9", "C")});
    baza->exponerJuego(yo(), 7, 0, {carta("4", "T"), carta("5", "T"), carta("6", "T")});
    // The three cards that match the meld leave the hand; the 9C stays.
    EXPECT_EQ(mano(), QStringList{"9C"});
    EXPECT_EQ(baza->listaJuegosPropios.first()->cartas().size(), 3);
    // A notice for a number already shown adds nothing, and still sounds.
    const int antes = sonidos();
    baza->exponerJuego(yo(), 7, 0, {carta("4", "T"), carta("5", "T"), carta("6", "T")});
    EXPECT_EQ(baza->listaJuegosPropios.size(), 1);
    EXPECT_EQ(sonidos(), antes + 1);
}

TEST_F(Juegos, BajarPideTresCartasOMas)
{
    ponerEnMano(nCartas(4));
    baza->habilitarCartas();
    // Two selected cards are too few, so the press asks for nothing. The selection survives it,
    // and one more card makes the valid request, listed in hand order.
    testkit::press(baza->listaCartasMano[0]);
    testkit::press(baza->listaCartasMano[1]);
    testkit::press(baza->fondoJuegosPropios());
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    testkit::press(baza->listaCartasMano[2]);
    testkit::press(baza->fondoJuegosPropios());
    EXPECT_EQ(delegado.pedidos, QStringList{"exponer:1T,2T,3T"});
}

TEST_F(Juegos, PulsarUnaCartaDelJuegoColocaOSelecciona)
{
    usarReglas(std::make_unique<ReglasTresRojos>());
    baza->exponerJuego(yo(), 5, 0, nCartas(3, "P"));
    ponerEnMano({carta("9", "C"), carta("10", "C")});
    baza->habilitarCartas();
    CartaJuego* delJuego = baza->listaJuegosPropios.first()->cartas()[1];
    testkit::press(baza->listaCartasMano[0]);
    testkit::press(baza->listaCartasMano[1]);
    // With hand cards selected, a press on the meld asks to place them on meld 5.
    testkit::press(delJuego);
    EXPECT_EQ(delegado.pedidos, QStringList{"colocar:5:9C,10C"});
    // The selection has to be cleared first, or the next press would ask to place the cards again.
    // With nothing selected, a press selects the meld and a second one releases it, back to -1.
    baza->deseleccionarCartasSinColor();
    testkit::press(delJuego);
    EXPECT_EQ(baza->juegoSeleccionado(), 5);
    testkit::press(delJuego);
    EXPECT_EQ(baza->juegoSeleccionado(), -1);
}

TEST_F(Juegos, CompaneroEnSuBandaYRivalEnLaOtra)
{
    // The seat count is set before setUp, so the area is arranged for four when the melds arrive.
    mesa.setMaxJugadores(4);
    area->setUp(&mesa);
    baza->exponerJuego(&jugadores[1], 1, 0, nCartas(3));
    baza->exponerJuego(&jugadores[2], 2, 0, nCartas(3, "P"));
    advance(600);
    ASSERT_EQ(baza->listaJuegosPropios.size(), 1);
    ASSERT_EQ(baza->listaJuegosAjenos.size(), 1);
    EXPECT_DOUBLE_EQ(baza->listaJuegosAjenos.first()->cartas()[0]->y(), -375);
    // Own melds react to the mouse, since cards can be placed on them; rival melds do not.
    EXPECT_TRUE(baza->listaJuegosPropios.first()->cartas()[0]->mouseEnabled());
    EXPECT_FALSE(baza->listaJuegosAjenos.first()->cartas()[0]->mouseEnabled());
}

TEST_F(Juegos, UnTresRojoVaPrimeroEnSuBanda)
{
    usarReglas(std::make_unique<ReglasTresRojos>());
    baza->exponerJuego(yo(), 1, 0, nCartas(3));
    // The red three is exposed second, with type -1, yet takes the first place in the list.
    baza->exponerJuego(yo(), 2, -1, {carta("3", "D")});
    EXPECT_EQ(baza->listaJuegosPropios.first()->numero(), 2);
}

TEST_F(Juegos, DeshacerElJuegoPropioDevuelveLasCartasYAvisa)
{
    ponerEnMano({carta("4", "T"), carta("5", "T"), carta("6", "T")});
    baza->exponerJuego(yo(), 3, 0, {carta("4", "T"), carta("5", "T"), carta("6", "T")});
    // The meld number arrives as text. Its cards return to the hand in order and the meld leaves
    // the list.
    baza->avisoRollback(yo(), QStringLiteral("3"));
    EXPECT_EQ(mano(), (QStringList{"4T", "5T", "6T"}));
    EXPECT_TRUE(baza->listaJuegosPropios.isEmpty());
    // A rival's meld goes silently; an unknown number changes nothing.
    baza->exponerJuego(&jugadores[2], 4, 0, nCartas(3, "P"));
    baza->avisoRollback(&jugadores[2], QStringLiteral("4"));
    EXPECT_TRUE(baza->listaJuegosAjenos.isEmpty());
    // The text "x" is no number at all, while 99 is one that no meld has.
    baza->avisoRollback(yo(), QStringLiteral("x"));
    baza->avisoRollback(yo(), QStringLiteral("99"));
}

TEST_F(Juegos, ReordenarNoLeeMasAllaDelFinal)
{
    JuegoBuraco j(1, 0);
    CartaJuego a, b;
    const Carta c1 = carta("1", "T"), c2 = carta("2", "T");
    a.valorCarta(&c1);
    b.valorCarta(&c2);
    j.agregarCarta(&a);
    j.agregarCarta(&b);
    // The order names four cards but the meld holds two. Those found are rearranged, so b comes
    // first, and the rest are ignored.
    j.reordenarCartas({c2, c1, carta("3", "T"), carta("4", "T")});
    EXPECT_EQ(j.cartas()[0].data(), &b);
    // An empty order must not empty the meld.
    j.reordenarCartas({});
    EXPECT_EQ(j.cartas().size(), 2);
}

// ---- the pile ----

class Pozo : public ManoTest {};

TEST_F(Pozo, CerradoMuestraLasDosUltimasApiladas)
{
    baza->avisoCartasPozo(nCartas(7));
    int mostradas = 0;
    // All 7 cards are in the list and in the counter, but just the top two are drawn, both exactly
    // on the pile's place.
    for (const QPointer<CartaJuego>& c : baza->listaCartasPozo)
        if (c->isVisible()) {
            ++mostradas;
            EXPECT_EQ(c->pos(), baza->cartaPozo()->pos());
        }
    EXPECT_EQ(mostradas, 2);
    EXPECT_EQ(baza->campoPozo()->text(), "7");
}

TEST_F(Pozo, AbiertoMuestraLasDiezDeArribaCadaQuince)
{
    baza->pozoAbierto = true;
    baza->avisoCartasPozo(nCartas(14));
    // Of 14 cards the top ten are indexes 4 to 13. Index 4 stands at the whole part of the pile's
    // x, and index 13 is 9 * 15 = 135 further right.
    EXPECT_FALSE(baza->listaCartasPozo[3]->isVisible());
    EXPECT_TRUE(baza->listaCartasPozo[4]->isVisible());
    EXPECT_DOUBLE_EQ(baza->listaCartasPozo[4]->x(), std::trunc(baza->cartaPozo()->x()));
    EXPECT_DOUBLE_EQ(baza->listaCartasPozo[13]->x(), std::trunc(baza->cartaPozo()->x()) + 9 * 15);
}

TEST_F(Pozo, ConLasReglasDeCanastaTodoEnUnLugarYLasEspecialesGiradas)
{
    usarReglas(std::make_unique<ReglasTresRojos>());
    baza->avisoCartasPozo({carta("5", "T"), carta("2", "P"), carta("0", "J"), carta("3", "C")});
    for (int i = 0; i < 4; ++i) {
        CartaJuego* c = baza->listaCartasPozo[i];
        EXPECT_TRUE(c->isVisible());
        EXPECT_DOUBLE_EQ(c->x(), std::trunc(baza->cartaPozo()->x()));
        // The 5 stays upright; the 2, the joker and the black 3 are turned by 90 degrees.
        EXPECT_DOUBLE_EQ(c->rotationDeg(), i == 0 ? 0 : 90);
    }
}

TEST_F(Pozo, UnDescarteDelAsientoTresEsperaElRetrasoDelPozo)
{
    // The delay is in seconds and is used up by the next pile notice, so it must be set before
    // avisoCartasPozo and reads 0 at the end.
    baza->setPozoDelay(1.0);
    baza->jugadorTiroCarta(&jugadores[2], carta("9", "P"));
    baza->avisoCartasPozo({carta("4", "T"), carta("9", "P")});
    CartaJuego* arriba = baza->listaCartasPozo.last();
    // The card starts from the place of the seat that discarded it. At 999 ms it has not moved,
    // and at 1399 ms it lies on the pile, at whole coordinates.
    EXPECT_EQ(arriba->pos(), QPointF(753.45, -328.6));
    advance(999);
    EXPECT_EQ(arriba->pos(), QPointF(753.45, -328.6));
    advance(400);
    EXPECT_EQ(arriba->pos(), baza->cartaPozo()->pos().toPoint());
    EXPECT_DOUBLE_EQ(baza->pozoDelay(), 0);
}

TEST_F(Pozo, PulsarElPozoTiraPideOTomaSegunLaSeleccion)
{
    ponerEnMano({carta("4", "T"), carta("5", "T")});
    baza->habilitarCartas();
    // With no card selected and no permission to take the pile, the press asks for nothing.
    testkit::press(baza->fondoPozo());
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    testkit::press(baza->listaCartasMano[0]);
    testkit::press(baza->fondoPozo());
    // The first card is still selected, so this makes two. A discard takes a single card, and the
    // request carries a dash in place of one.
    testkit::press(baza->listaCartasMano[1]);
    testkit::press(baza->fondoPozo());
    // Once the pile may be taken, that goes before discarding. The -1 says that no meld is
    // selected, and the selected cards go along.
    reglas->puedeRobarPozo = true;
    testkit::press(baza->fondoPozo());
    EXPECT_EQ(delegado.pedidos, (QStringList{"tirar:4T", "tirar:-", "robarPozo:-1:4T,5T"}));
}

TEST_F(Pozo, LaManoRecibeLoQueElServidorDioAunqueElPozoNoLoTenga)
{
    baza->avisoCartasPozo({carta("4", "T")});
    // The server's list decides what the hand gets: the 8D arrives although the pile never showed
    // it.
    baza->jugadorRobaPozo(&jugadores[0], {carta("4", "T"), carta("8", "D")});
    EXPECT_EQ(mano(), (QStringList{"4T", "8D"}));
    EXPECT_TRUE(baza->listaCartasPozo.isEmpty());
}

TEST_F(Pozo, OtroJugadorSeLlevaElPozoYQuedanHuecosSaltados)
{
    baza->avisoCartasPozo(nCartas(3));
    baza->jugadorRobaPozo(&jugadores[1], {});
    advance(1500);
    // The entries stay in the list after their cards are gone and read as null, since they are
    // QPointers. The next pile notice has to step over them.
    EXPECT_EQ(baza->listaCartasPozo.size(), 3);
    EXPECT_FALSE(baza->listaCartasPozo[0]);
    baza->avisoCartasPozo(nCartas(2));
    EXPECT_EQ(baza->campoPozo()->text(), "2");
}

TEST_F(Pozo, ElMuertoDelAsientoCuatroVuelaDoceDorsos)
{
    baza->avisoCantMuertos(2);
    // Counted after the dead hands are in place, so the difference is just the 12 flying backs.
    const int hijos = baza->numChildren();
    baza->jugadorRobaMuerto(&jugadores[3]);
    EXPECT_EQ(baza->numChildren(), hijos + 12);
    // The backs leave 150 ms apart, so the last starts at 11 * 150 = 1650 ms and flies for 300.
    // The other 50 are margin, after which every back has been removed.
    advance(150 * 11 + 300 + 50);
    EXPECT_EQ(baza->numChildren(), hijos);
}

TEST_F(Pozo, PiesPorAsientoConCuatroYConDos)
{
    baza->avisoCantMuertos(4);
    mesa.setMaxJugadores(4);
    area->setUp(&mesa);
    baza->avisoCantMuertos(4);
    // With four seats, this player takes foot 1 and leaves foot 2 for the user's side.
    baza->jugadorLevantaPie(&jugadores[2], 11, nullptr);
    EXPECT_FALSE(baza->cartaMuerto(1)->isVisible());
    EXPECT_TRUE(baza->cartaMuerto(2)->isVisible());
    // A foot of the user: the cards at 0, 3, 6 ... of the list.
    QList<Carta> lista;
    for (int i = 0; i < 4; ++i)
        lista << carta("9", "T") << Carta() << Carta();
    // The list has 12 entries for a count of 4, so the cards are read at 0, 3, 6 and 9.
    baza->jugadorLevantaPie(&jugadores[0], 4, &lista);
    EXPECT_EQ(baza->listaCartasMano.size(), 4);
    EXPECT_FALSE(baza->cartaMuerto(2)->isVisible());
    // The cards appear one by one, 350 ms for each.
    advance(350 * 4);
    EXPECT_EQ(visibles(), 4);
    advance(5000);

    mesa.setMaxJugadores(2);
    baza->avisoCantMuertos(4);
    baza->jugadorLevantaPie(&jugadores[1], 11, nullptr);
    EXPECT_FALSE(baza->cartaMuerto(1)->isVisible());
    // Seat 5 does not exist at a table for two. Nothing is checked afterwards; the call just has
    // to return.
    area->puestos.insert(&jugadores[1], 5);
    baza->jugadorLevantaPie(&jugadores[1], 11, nullptr);
}
