/*
 * Checks the table area by giving it table parameters, result notices and stock notices, then
 * reading the text, visibility and position of its parts. Calling setUp again on the same area
 * must replace what the previous table left, so several tests set it up twice. Results pass
 * through the area to the score sheet and the points marker. Fades, counts and card flights move
 * only when a test advances the clock, which makes their midpoints checkable. Presses on the stock
 * end as entries in the delegate's list of requests.
 */
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "ManoFixture.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MesaRedonda.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

class Area : public ManoTest {
protected:
    // A dot in the path steps into a child, as in "equipo3.etiqueta".
    QString texto(const char* ruta) const { return testkit::textOf(area, QLatin1String(ruta)); }
    TablaResultadosBuraco* hoja() const { return dynamic_cast<TablaResultadosBuraco*>(area->tablaPuntaje()); }
};

TEST_F(Area, LasOpcionesDeLaMesa)
{
    // The second parameter is the points goal: 1000 is shown as it is, while 1 is shown as Quick.
    mesa.setParams({"0", "1000", "1", "0", "1", "2"});
    area->setUp(&mesa);
    EXPECT_EQ(texto("puntos"), "1000");
    EXPECT_EQ(texto("datosBuraco.campoTrinca"), Idioma::getEtiqueta("Si"));
    EXPECT_EQ(texto("datosBuraco.campoBatida"), Idioma::getEtiqueta("sucia"));
    EXPECT_EQ(texto("datosBuraco.campoCartas"), "2");
    EXPECT_TRUE(baza->pozoAbierto);
    mesa.setParams({"0", "1"});
    area->setUp(&mesa);
    EXPECT_EQ(texto("puntos"), "Quick");

    // Missing parameters fall back to Quick, No, 0 cards and a closed pile. The pile was opened by
    // the first setUp, so this also shows that the flag is written back to false.
    mesa.setParams({"0"});
    area->setUp(&mesa);
    EXPECT_EQ(texto("puntos"), "Quick");
    EXPECT_EQ(texto("datosBuraco.campoTrinca"), Idioma::getEtiqueta("No"));
    EXPECT_EQ(texto("datosBuraco.campoCartas"), "0");
    EXPECT_FALSE(baza->pozoAbierto);
}

TEST_F(Area, NombreDelUsuarioSentadoHastaElPrimerBlanco)
{
    area->setUp(&mesa);
    EXPECT_EQ(texto("nombre"), "");
}

TEST_F(Area, InsigniasDeEquipoPorAsientos)
{
    mesa.setMaxJugadores(2);
    area->setUp(&mesa);
    EXPECT_TRUE(area->child("equipo2_B")->isVisible());
    EXPECT_FALSE(area->child("equipo3")->isVisible());
    // Going from two seats to four on the same area means hiding equipo2_B as well as showing the
    // other badges.
    mesa.setMaxJugadores(4);
    area->setUp(&mesa);
    EXPECT_FALSE(area->child("equipo2_B")->isVisible());
    for (const char* n : {"equipo2_A", "equipo3", "equipo4"})
        EXPECT_TRUE(area->child(QLatin1String(n))->isVisible()) << n;
    EXPECT_EQ(texto("equipo3.etiqueta"), Idioma::getEtiqueta("equipo") + " B");
}

TEST_F(Area, ColorDeMesaConocidoODesconocido)
{
    Usuario::setMeta("mesa", "azul", false);
    area->setUp(&mesa);
    EXPECT_EQ(area->mesaRedonda()->currentState(), "azul");
    // An unknown colour falls back to verde and does not keep the azul set just before.
    Usuario::setMeta("mesa", "violeta", false);
    area->setUp(&mesa);
    EXPECT_EQ(area->mesaRedonda()->currentState(), "verde");
}

TEST_F(Area, CartasDelMazo)
{
    area->cartasRestantesMazo(0);
    EXPECT_FALSE(area->child("graficoMazo")->isVisible());
    area->cartasRestantesMazo(1);
    EXPECT_TRUE(area->child("graficoMazo")->isVisible());
    EXPECT_EQ(texto("txtCantidadMazo"), "1");
    area->limpiarMesa();
    EXPECT_FALSE(area->child("graficoMazo")->isVisible());
}

TEST_F(Area, ResultadosSinEsperaCarganSinMostrarNiLimpiar)
{
    area->setUp(&mesa);
    ponerEnMano(cartasSeguidas(3));
    // With a wait of 0 the sheet is filled but stays hidden and the hand keeps its cards. The 2000
    // ms are well past the moment at which the next test finds the sheet fully shown.
    area->avisoResultadosMano(0, 2, {"10"});
    advance(2000);
    EXPECT_FALSE(hoja()->isVisible());
    EXPECT_EQ(baza->listaCartasMano.size(), 3);
}

TEST_F(Area, ResultadosConEsperaSeFundenYLimpianLaMesa)
{
    area->setUp(&mesa);
    ponerEnMano(cartasSeguidas(3));
    // Before any result has been shown, pressing the marker does not open the sheet.
    testkit::press(area->marcadorPuntos());
    EXPECT_FALSE(hoja()->isVisible());
    area->avisoResultadosMano(5000, 2, {"10"});
    // The hand is emptied at once, before the sheet starts to appear.
    EXPECT_TRUE(baza->listaCartasMano.isEmpty());
    // At 350 ms the sheet is partly faded in, and by 1050 ms it is opaque.
    advance(350);
    EXPECT_TRUE(hoja()->isVisible());
    EXPECT_GT(hoja()->alpha(), 0.0);
    EXPECT_LT(hoja()->alpha(), 1.0);
    advance(700);
    EXPECT_DOUBLE_EQ(hoja()->alpha(), 1.0);
    EXPECT_EQ(texto("tablaPuntaje.etiquetaFinRonda"), Idioma::getEtiqueta("finDeRonda"));
    // From now on the marker toggles the sheet and hides its countdown.
    testkit::press(area->marcadorPuntos());
    EXPECT_FALSE(hoja()->isVisible());
    testkit::press(area->marcadorPuntos());
    EXPECT_TRUE(hoja()->isVisible());
    EXPECT_FALSE(hoja()->SiguienteMano()->isVisible());
}

TEST_F(Area, UnResetCancelaLaMuestraPendienteDeResultados)
{
    area->setUp(&mesa);
    area->avisoResultadosMano(5000, 2, {"10"});
    // The sheet is not yet visible when tearDown runs, so the showing still to come has to be
    // dropped with it.
    area->tearDown();
    advance(2000);
    EXPECT_FALSE(hoja()->isVisible());
}

// ---- the score sheet ----

TEST_F(Area, HojaDeUnaManoYDeDos)
{
    // The -1 in second place hides its row and adds nothing, while the -25 is a real score: 100 +
    // 50 + 30 + 100 - 25 = 255. Zeros keep their rows.
    const QVariantList filas{"100", "-1", "0", "50", "0", "0", "30", "0", "100", "-25"};
    hoja()->cargarDatos(0, 2, filas);
    EXPECT_EQ(texto("tablaPuntaje.totalRonda2"), "255");
    EXPECT_FALSE(hoja()->child("puntos2_2")->isVisibleTo(hoja()));
    EXPECT_FALSE(hoja()->child("etiquetaPuntos2")->isVisibleTo(hoja()));
    EXPECT_TRUE(hoja()->child("puntos2_10")->isVisibleTo(hoja()));
    EXPECT_TRUE(hoja()->child("etiquetaPuntos3")->isVisibleTo(hoja()));
    EXPECT_EQ(area->marcadorPuntos()->campo(2)->text(), "255");
    EXPECT_EQ(hoja()->pos(), QPointF(353, 248));
    // A second hand adds to the match total: 255 + 120 = 375. After limpiar the sum starts again,
    // so the same hand gives 120.
    hoja()->cargarDatos(0, 2, {"120"});
    EXPECT_EQ(texto("tablaPuntaje.totalPartido2"), "375");
    hoja()->limpiar();
    hoja()->cargarDatos(0, 2, {"120"});
    EXPECT_EQ(texto("tablaPuntaje.totalPartido2"), "120");
    // When the notice carries a match total, that figure is shown instead of a sum: 900, not 5.
    area->avisoResultadosManoTotalPartido(0, 1, {"5"}, 900);
    EXPECT_EQ(texto("tablaPuntaje.totalPartido1"), "900");
}

TEST_F(Area, CuentaAtrasLinealHastaCero)
{
    hoja()->cargarDatos(10000, 1, {});
    // With a countdown the sheet sits 20 higher than the 248 it has without one.
    EXPECT_EQ(hoja()->pos(), QPointF(353, 228));
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "10");
    // At 4500 ms there are 5.5 seconds left, shown as 6. Passing the end by 100 ms leaves 0, not a
    // negative number.
    advance(4500);
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "6");
    advance(5600);
    EXPECT_EQ(hoja()->SiguienteMano()->displayReloj()->text(), "0");
}

TEST_F(Area, MarcadorYPuntosDeLosJuegos)
{
    MarcadorPuntosBuraco* m = area->marcadorPuntos();
    // The order is crossed: the first argument goes to field 2 and the second to field 1.
    m->mostrarPuntosTotal(1200, 800);
    EXPECT_EQ(m->campo(1)->text(), "800");
    EXPECT_EQ(m->campo(2)->text(), "1200");
    m->mostrarPuntos(5, 3);
    EXPECT_EQ(m->campo(2)->text(), "1200");

    JuegosMesa* j = baza->fondoJuegosPropios();
    // The count takes up to a second and is faster at the start, so at half time it is already
    // past 45, half of 90.
    j->setPuntaje(90);
    advance(500);
    const int aMitad = j->txtPuntos()->text().toInt();
    EXPECT_GT(aMitad, 45);
    EXPECT_LT(aMitad, 90);
    advance(500);
    EXPECT_EQ(j->txtPuntos()->text(), "90");
    j->setPuntaje(40);
    advance(1000);
    EXPECT_EQ(j->txtPuntos()->text(), "40");
}

// ---- the stock ----

TEST_F(Area, ElMazoVuelaDosDorsosAlAsientoTres)
{
    MazoCamaleon* mazo = area->mazoCamaleon();
    // The backs leave from the end of the list: index 1 is in flight by 250 ms and index 0 appears
    // later. At 550 ms index 1 has arrived while index 0 is visible. Both stay until 1250 ms and
    // are then removed together.
    mazo->jugadorRobaCartas(&jugadores[2], 2);
    EXPECT_EQ(mazo->cartasEnVuelo(), 2);
    EXPECT_FALSE(mazo->volando()[1]->isVisible());
    advance(250);
    EXPECT_TRUE(mazo->volando()[1]->isVisible());
    EXPECT_FALSE(mazo->volando()[0]->isVisible());
    advance(300);
    EXPECT_EQ(mazo->volando()[1]->pos(), QPointF(741, 106));
    EXPECT_TRUE(mazo->volando()[0]->isVisible());
    const double giro = mazo->volando()[1]->rotationDeg();
    EXPECT_GE(giro, 61);
    EXPECT_LE(giro, 180);
    advance(699);
    EXPECT_EQ(mazo->cartasEnVuelo(), 2);
    advance(1);
    EXPECT_EQ(mazo->cartasEnVuelo(), 0);
}

TEST_F(Area, MazoConCeroCartasOUnSegundoAviso)
{
    MazoCamaleon* mazo = area->mazoCamaleon();
    // A notice of zero cards still plays its sound but launches nothing.
    mazo->jugadorRobaCartas(&jugadores[1], 0);
    EXPECT_EQ(sonidos(), 1);
    advance(3000);
    EXPECT_EQ(mazo->cartasEnVuelo(), 0);
    mazo->jugadorRobaCartas(&jugadores[1], 3);
    advance(300);
    // The new notice replaces the flight under way: the three backs of the first are dropped and
    // one remains.
    mazo->jugadorRobaCartas(&jugadores[3], 1);
    EXPECT_EQ(mazo->cartasEnVuelo(), 1);
    advance(250 + 300);
    EXPECT_EQ(mazo->volando()[0]->pos(), QPointF(-251, 140));
}

TEST_F(Area, PulsarElMazoPideRobarSoloConPermiso)
{
    MazoCamaleon* mazo = area->mazoCamaleon();
    // Enabling twice must not register the press twice: two presses later give two requests, not
    // four.
    mazo->habilitarRobarCarta();
    mazo->habilitarRobarCarta();
    EXPECT_TRUE(mazo->flecha()->isVisible());
    testkit::press(mazo);
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    // Permission is read at the moment of the press, so granting it now needs no new call to
    // habilitarRobarCarta.
    reglas->puedeRobarCarta = true;
    testkit::press(mazo);
    testkit::press(mazo);
    EXPECT_EQ(delegado.pedidos, (QStringList{"robarCarta", "robarCarta"}));
    EXPECT_FALSE(mazo->flecha()->isVisible());
}
