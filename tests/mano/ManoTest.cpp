/*
 * Drives the hand through layout, sorting, dealing, drawing, selection and resets, and compares it
 * with exact positions, texts and counts. Time moves only through advance(), so a delay is pinned
 * by looking just before and just at its end. Deals and draws are chains of timed steps: the cards
 * enter the list at once but stay hidden until their step. Several tests therefore reset or add
 * cards in the middle of a chain and then advance well past its end, to show that no leftover step
 * runs.
 */
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "ManoFixture.h"
#include "UI/botones/BotonComun.h"
#include "ViewHelpers.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

// ---- rows ----

struct CasoFilas {
    int cartas;
    QList<int> filas;
    // Index of the checked card in the hand, from 0; the place is its position in the hand's own
    // coordinates.
    int indice;
    QPointF lugar;
};

class Filas : public ManoTest, public ::testing::WithParamInterface<CasoFilas> {};

TEST_P(Filas, CadaCartaEnSuFilaCentrada)
{
    const CasoFilas& c = GetParam();
    ponerEnMano(cartasSeguidas(c.cartas));
    EXPECT_EQ(baza->POS_Y_FILA(), c.filas);
    CartaJuego* carta = baza->listaCartasMano[c.indice];
    EXPECT_EQ(carta->pos(), c.lugar);
    EXPECT_DOUBLE_EQ(carta->width(), 65);
    EXPECT_DOUBLE_EQ(carta->height(), 106);
}

// A full row holds 15 cards 40 apart, from x 10 to 570. Card 15 is alone in its row and sits at
// the centre, (10 + 570) / 2 = 290. The three row heights hold up to 45 cards; the 46th adds a row
// 31 higher, at 19 - 31 = -12, and the 61st another at -43, so the last row stays at 81.
INSTANTIATE_TEST_SUITE_P(Mano, Filas,
                         ::testing::Values(CasoFilas{15, {12, 50, 81}, 0, {10, 12}},
                                           CasoFilas{15, {12, 50, 81}, 14, {570, 12}},
                                           CasoFilas{16, {12, 50, 81}, 15, {290, 50}},
                                           CasoFilas{45, {12, 50, 81}, 44, {570, 81}},
                                           CasoFilas{46, {-12, 19, 50, 81}, 0, {10, -12}},
                                           CasoFilas{46, {-12, 19, 50, 81}, 45, {290, 81}},
                                           CasoFilas{61, {-43, -12, 19, 50, 81}, 60, {290, 81}}));

TEST_F(ManoTest, UnaCartaBloqueadaSubeDiezYVaPrimeroAlOrdenar)
{
    ponerEnMano({carta("9", "C"), carta("2", "P"), carta("5", "D")});
    // Without the lock the numeric order would be 2P, 5D, 9C; the lock alone moves 5D to the
    // front.
    baza->listaCartasMano[2]->lock();
    baza->ordenarCartas(QStringLiteral("NUMERICO"), false);
    baza->desplegarCartas();
    EXPECT_EQ(mano(), (QStringList{"5D", "2P", "9C"}));
    // 12 is the height of the first row, and a smaller y is higher on the stage.
    EXPECT_DOUBLE_EQ(baza->listaCartasMano[0]->y(), 12 - CartaJuego::LOCK_OFFSET);
}

// ---- sorting ----

TEST_F(ManoTest, OrdenarPorPaloYPorValor)
{
    const QList<Carta> cinco{carta("7", "P"), carta("3", "C"), carta("7", "T"), carta("5", "T"),
                             carta("2", "D")};
    ponerEnMano(cinco);
    baza->ordenarCartas(QStringLiteral("COLOR"), false);
    // Suits go C, P, D, T, and values rise within a suit.
    EXPECT_EQ(mano(), (QStringList{"3C", "7P", "2D", "5T", "7T"}));
    baza->ordenarCartas(QStringLiteral("NUMERICO"), false);
    // Equal values fall back to the suit order, so 7P comes before 7T.
    EXPECT_EQ(mano(), (QStringList{"2D", "3C", "5T", "7P", "7T"}));
    // Sorting by a direct call does not store the criterion; the next test shows that the button
    // does.
    EXPECT_EQ(baza->ULTIMO_CRITERIO(), "NINGUNO");
}

TEST_F(ManoTest, ElBotonOrdenaYGuardaSuCriterioParaElOrdenDiferido)
{
    ponerEnMano({carta("7", "P"), carta("3", "C"), carta("2", "D")});
    testkit::press(baza->botonOrdenarColor());
    EXPECT_EQ(mano(), (QStringList{"3C", "7P", "2D"}));
    EXPECT_EQ(baza->ULTIMO_CRITERIO(), "COLOR");
    // The new card is appended behind the sorted ones, so only the deferred sort can bring it to
    // the front.
    ponerEnMano({carta("1", "C")});
    baza->debounceOrdenarCartas();
    // The deferred sort waits 500 ms: at 499 the card is still last.
    advance(499);
    EXPECT_EQ(mano().last(), "1C");
    advance(1);
    EXPECT_EQ(mano(), (QStringList{"1C", "3C", "7P", "2D"}));

    // Reset empties the hand and forgets the stored criterion. The deferred sort then goes by
    // number: 2D, 3C, 7P, where the suit order would give 3C, 7P, 2D.
    baza->reset();
    EXPECT_EQ(baza->ULTIMO_CRITERIO(), "NINGUNO");
    ponerEnMano({carta("7", "P"), carta("3", "C"), carta("2", "D")});
    baza->debounceOrdenarCartas();
    advance(500);
    EXPECT_EQ(mano(), (QStringList{"2D", "3C", "7P"}));
}

TEST_F(ManoTest, UnaEntradaVaciaVaAlFinal)
{
    CartaJuego a;
    const Carta cinco = carta("5", "P");
    a.valorCarta(&cinco);
    // A positive result places the first argument after the second. Two empty entries must compare
    // equal, or the sort would get contradictory answers about them.
    EXPECT_GT(BazaPropiaParticularJuego::ordenarNumerico(nullptr, &a), 0);
    EXPECT_EQ(BazaPropiaParticularJuego::ordenarColor(nullptr, nullptr), 0);
}

// Values at the ends of what the server may write order as numbers do: their difference would
// overflow, and a comparator that subtracts gives the wrong sign for them.
TEST_F(ManoTest, LosComparadoresComparanValoresExtremosSinRestar)
{
    struct Caso {
        const char* menor;
        const char* mayor;
    };
    // Both directions are checked because the first pair overflows in only one of them: -1 -
    // 2147483647 is exactly -2147483648 and still fits, while 2147483647 + 1 does not.
    for (const Caso c :
         {Caso{"-1", "2147483647"}, Caso{"-2147483648", "1"}, Caso{"-2147483648", "2147483647"}}) {
        CartaJuego a, b;
        // Both cards share suit C, so the colour comparator has to decide by value too.
        const Carta ca = carta(c.menor, "C"), cb = carta(c.mayor, "C");
        a.valorCarta(&ca);
        b.valorCarta(&cb);
        EXPECT_LT(BazaPropiaParticularJuego::ordenarColor(&a, &b), 0) << c.menor << " " << c.mayor;
        EXPECT_GT(BazaPropiaParticularJuego::ordenarColor(&b, &a), 0) << c.menor << " " << c.mayor;
        EXPECT_LT(BazaPropiaParticularJuego::ordenarNumerico(&a, &b), 0) << c.menor << " " << c.mayor;
        EXPECT_GT(BazaPropiaParticularJuego::ordenarNumerico(&b, &a), 0) << c.menor << " " << c.mayor;
    }
}

// Every path that puts a card into the hand leaves out a card the deck lacks.
TEST_F(ManoTest, UnaCartaFueraDelMazoNoEntraEnLaMano)
{
    // Each of the three calls brings exactly one valid card. The others fail by value (-1, 0, 14,
    // or a number too large for 32 bits) or by the unknown suit X.
    baza->repartirCartasJugador({carta("5", "P"), carta("-1", "C"), carta("14", "D"), carta("3", "X")});
    baza->agregarCartasBaza({carta("99999999999", "C"), carta("7", "T")});
    baza->usuarioRobaMuerto({carta("0", "C"), carta("9", "D")});
    advance(5000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mano().size(), 3);
    for (const char* c : {"5P", "7T", "9D"})
        EXPECT_TRUE(mano().contains(QLatin1String(c))) << c << " in " << mano().join(' ').toStdString();
}

// ---- the deal ----

TEST_F(ManoTest, RepartoDeQuinceATresJugadores)
{
    // With three players, each step sends one card back to each of the other two, so the list of
    // backs grows by 2: after step 15 it holds 30.
    baza->CANT_JUGADORES = 3;
    baza->repartirCartasJugador(cartasSeguidas(15));
    // The cards are already in the hand, but each waits for its own step to be shown.
    EXPECT_EQ(visibles(), 0);
    for (int paso = 1; paso <= 15; ++paso) {
        advance(300);
        EXPECT_EQ(visibles(), paso);
        EXPECT_EQ(baza->listaCartasAnimar.size(), 2 * paso);
        EXPECT_EQ(sonidos(), paso);
    }
    EXPECT_EQ(sonido->names().first(), "reparteCarta4");
    // One more step after the last card clears the backs and sets the counter to 0 for the next
    // deal.
    advance(300);
    EXPECT_TRUE(baza->listaCartasAnimar.isEmpty());
    EXPECT_EQ(baza->contadorCartasRepartidas, 0);
}

TEST_F(ManoTest, UnTresRojoNoEntraPeroCuentaSuPaso)
{
    usarReglas(std::make_unique<ReglasTresRojos>());
    QList<Carta> once;
    for (int v = 1; v <= 10; ++v)
        once << Carta(QString::number(v), QStringLiteral("T"));
    // Eleven cards are dealt, with the red three fifth; ten enter the hand.
    once.insert(4, carta("3", "D"));
    baza->repartirCartasJugador(once);
    EXPECT_EQ(baza->listaCartasMano.size(), 10);
    // The red three leaves no gap at the fifth step: ten steps show all ten cards, and the step it
    // still counts for comes last, with a sound and no new card.
    advance(300 * 10);
    EXPECT_EQ(visibles(), 10);
    EXPECT_EQ(sonidos(), 10);
    advance(300);
    EXPECT_EQ(sonido->names().count("reparteCarta4"), 11);
    EXPECT_TRUE(baza->listaCartasAnimar.isEmpty());
}

TEST_F(ManoTest, RepartoSinMesaLlenaNoVuelaDorsos)
{
    // The number of players is left as it starts, so no backs fly.
    baza->repartirCartasJugador(cartasSeguidas(3));
    advance(900);
    EXPECT_EQ(visibles(), 3);
    EXPECT_TRUE(baza->listaCartasAnimar.isEmpty());
}

TEST_F(ManoTest, RepartoSinCartasTerminaEnSuPrimerPaso)
{
    // An empty deal still runs one step, which sounds once. The 3000 ms that follow would hold ten
    // more steps if the chain went on.
    baza->repartirCartasJugador({});
    advance(300);
    EXPECT_EQ(sonido->names().count("reparteCarta4"), 1);
    advance(3000);
    EXPECT_EQ(sonido->names().count("reparteCarta4"), 1);
}

TEST_F(ManoTest, UnResetAMitadDelRepartoCancelaLosPasos)
{
    baza->CANT_JUGADORES = 4;
    baza->repartirCartasJugador(cartasSeguidas(15));
    // Three of the fifteen steps have run; the remaining ones would fit easily into the 10000 ms
    // after the reset.
    advance(900);
    baza->reset();
    EXPECT_TRUE(baza->listaCartasMano.isEmpty());
    EXPECT_TRUE(baza->listaCartasAnimar.isEmpty());
    const int antes = sonidos();
    advance(10000);
    EXPECT_EQ(sonidos(), antes);
}

TEST_F(ManoTest, TresCartasRobadasSeRevelanCadaTrescientosCincuenta)
{
    baza->agregarCartasBaza(cartasSeguidas(3));
    EXPECT_EQ(visibles(), 0);
    for (int paso = 1; paso <= 3; ++paso) {
        // Stopping at 349 ms and then adding 1 pins each reveal to its exact moment.
        advance(349);
        EXPECT_EQ(visibles(), paso - 1);
        advance(1);
        EXPECT_EQ(visibles(), paso);
    }
    EXPECT_EQ(baza->CANT_CARTAS_ROBADAS_MAZO, 0);
}

TEST_F(ManoTest, UnRoboDuranteLaRevelacionAlargaLaMismaCadena)
{
    baza->agregarCartasBaza(cartasSeguidas(2));
    advance(350);
    // The third card joins the running chain. With a chain of its own it would appear at 700 ms
    // together with the second; instead it waits until 1050.
    baza->agregarCartasBaza({carta("9", "T")});
    advance(350);
    EXPECT_EQ(visibles(), 2);
    advance(350);
    EXPECT_EQ(visibles(), 3);
    advance(3500);
    EXPECT_EQ(visibles(), 3);
    EXPECT_EQ(baza->CANT_CARTAS_ROBADAS_MAZO, 0);
}

// ---- selection and presses ----

TEST_F(ManoTest, SeleccionarTineYDeshabilitarOscurece)
{
    ponerEnMano(cartasSeguidas(3));
    baza->habilitarCartas();
    CartaJuego* c = baza->listaCartasMano[1];
    testkit::press(c);
    EXPECT_TRUE(c->seleccionada());
    EXPECT_DOUBLE_EQ(c->tintStrength(), 0.5);
    EXPECT_EQ(c->tintColor(), QColor(0xFF, 0xA2, 0x1A));
    EXPECT_EQ(baza->cartasSeleccionadas().size(), 1);
    testkit::press(c);
    EXPECT_FALSE(c->seleccionada());
    // Disabling darkens the card at strength 0.4, and the press that follows no longer selects it.
    baza->deshabilitarTirarCarta();
    EXPECT_DOUBLE_EQ(c->tintStrength(), 0.4);
    testkit::press(c);
    EXPECT_FALSE(c->seleccionada());
}

TEST_F(ManoTest, DoblePulsacionSoloConLaPreferenciaYFueraDeLaApp)
{
    ponerEnMano({carta("5", "C"), carta("6", "C")});
    baza->habilitarCartas();
    Usuario::setMeta(QStringLiteral("dobleClick"), QStringLiteral("0"), false);
    testkit::doubleClick(baza->listaCartasMano[0]);
    EXPECT_TRUE(delegado.pedidos.isEmpty());

    Usuario::setMeta(QStringLiteral("dobleClick"), QStringLiteral("1"), false);
    Opciones::setIsApp(true);
    testkit::doubleClick(baza->listaCartasMano[0]);
    EXPECT_TRUE(delegado.pedidos.isEmpty());

    Opciones::setIsApp(false);
    // Another card is selected first, to show that a double click throws the card under it and not
    // the selection.
    testkit::press(baza->listaCartasMano[1]);
    testkit::doubleClick(baza->listaCartasMano[0]);
    EXPECT_EQ(delegado.pedidos, QStringList{"tirar:5C"});
}

TEST_F(ManoTest, PasarSoloCuandoLasReglasLoPermiten)
{
    ponerEnMano(cartasSeguidas(2));
    // The button shows even while the rules forbid passing; the rules are asked at the press.
    baza->habilitarPasarTurno();
    EXPECT_TRUE(baza->botonPasar()->isVisible());
    testkit::press(baza->botonPasar());
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    // reglas points at the registered rules, so the change counts from the next press without
    // registering them again.
    reglas->puedePasarTurno = true;
    testkit::press(baza->botonPasar());
    EXPECT_EQ(delegado.pedidos, QStringList{"pasar"});
    EXPECT_FALSE(baza->botonPasar()->isVisible());
}

TEST_F(ManoTest, EtiquetaDeBajadaMinima)
{
    // The first number is what has been reached and the second what is needed. With 0 reached only
    // the need is shown, and a need of 0 hides the label.
    baza->avisoBajadaMinima(0, 50);
    EXPECT_TRUE(baza->etiquetaBajadaMinima()->isVisible());
    EXPECT_EQ(baza->etiquetaBajadaMinima()->text(), "Bajada mínima: 50");
    baza->avisoBajadaMinima(30, 90);
    EXPECT_EQ(baza->etiquetaBajadaMinima()->text(), "Bajada mínima: 30/90");
    baza->avisoBajadaMinima(30, 0);
    EXPECT_FALSE(baza->etiquetaBajadaMinima()->isVisible());
}

TEST_F(ManoTest, UnResetDuranteLaRevelacionYElOrdenNoTocaSpritesQuitados)
{
    baza->agregarCartasBaza(cartasSeguidas(4));
    // One card of four is shown; three reveals, a deferred sort, an animated layout and another
    // player's draw are all pending when the table is cleared.
    advance(350);
    baza->debounceOrdenarCartas();
    baza->desplegarCartasConAnimacion(false, true);
    area->mazoCamaleon()->jugadorRobaCartas(&jugadores[2], 3);
    area->limpiarMesa();
    EXPECT_EQ(area->mazoCamaleon()->cartasEnVuelo(), 0);
    EXPECT_EQ(baza->CANT_CARTAS_ROBADAS_MAZO, 0);
    // Long enough for each of those delays to end, so a step that survived the clearing would run
    // here.
    advance(5000);
    EXPECT_TRUE(baza->listaCartasMano.isEmpty());
    // A new draw after the reset starts its own chain.
    baza->agregarCartasBaza(cartasSeguidas(1));
    advance(350);
    EXPECT_EQ(visibles(), 1);
}
