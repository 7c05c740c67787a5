// A move of the hand that the next message interrupts still ends at its place: a sort, a deal, a
// draw and a play, each cut by another player's message (which shades the hand) at 0, 0.1, 0.2
// and 0.29 s into the move; every card ends at its home and a press at a card's drawn place
// lands on that card.
#include "ManoFixture.h"
#include "UI/mesa/GloboDialogo.h"
#include "ViewHelpers.h"
#include "platform/PointerInput.h"

namespace {

enum class Movimiento { Orden, Reparto, Robo, Tiro };

struct CasoInterrupcion {
    Movimiento movimiento;
    int msEnElMovimiento;
};

std::string nombre(const ::testing::TestParamInfo<CasoInterrupcion>& info)
{
    static const char* nombres[] = {"orden", "reparto", "robo", "tiro"};
    return std::string(nombres[int(info.param.movimiento)]) + "_" +
           std::to_string(info.param.msEnElMovimiento);
}

const QList<Carta> DESORDENADAS{carta("9", "C"), carta("2", "P"), carta("13", "D"), carta("5", "T"),
                                carta("7", "C"), carta("1", "D"), carta("11", "P")};

class MovimientoInterrumpido : public ManoTest, public ::testing::WithParamInterface<CasoInterrupcion> {
protected:
    // Starts the move; returns when its first card starts moving, in ms from now.
    int empezar(Movimiento m)
    {
        switch (m) {
        case Movimiento::Orden:
            ponerEnMano(DESORDENADAS);
            baza->ordenarCartas(QStringLiteral("NUMERICO"));
            return 0;
        case Movimiento::Reparto:
            baza->CANT_JUGADORES = 4;
            baza->repartirCartasJugador(DESORDENADAS);
            return 300;
        case Movimiento::Robo:
            ponerEnMano(DESORDENADAS.mid(1));
            baza->agregarCartasBaza({DESORDENADAS.first()});
            return 350;
        case Movimiento::Tiro:
            ponerEnMano(DESORDENADAS);
            baza->jugadorTiroCarta(&jugadores[0], DESORDENADAS[2]);
            return 0;
        }
        return 0;
    }
    // The middle of the strip of card i that the card after it leaves uncovered, on the stage.
    QPointF dibujada(int i) const
    {
        const QPointF casa = baza->posicionCarta(i, int(baza->listaCartasMano.size()));
        return baza->mapToScene(casa + QPointF(baza->DISTANCIA_CARTAS() / 2.0, baza->ALTO_CARTA / 2.0));
    }
};

} // namespace

TEST_P(MovimientoInterrumpido, cadaCartaTerminaEnSuLugarYLaPresionDaEnLaCartaDibujada)
{
    const CasoInterrupcion& caso = GetParam();
    advance(empezar(caso.movimiento) + caso.msEnElMovimiento);
    baza->deshabilitarTirarCarta(); // another player's card: the hand is shaded
    advance(3000);
    baza->habilitarTirarCartas(); // the user's turn
    advance(300);

    const int n = int(baza->listaCartasMano.size());
    ASSERT_EQ(n, caso.movimiento == Movimiento::Tiro ? 6 : 7);
    for (int i = 0; i < n; ++i) {
        CartaJuego* c = baza->listaCartasMano[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->pos(), baza->posicionCarta(i, n));
        EXPECT_EQ(c->rotationDeg(), 0);
        EXPECT_EQ(QSizeF(c->width(), c->height()), QSizeF(65, 106));
        EXPECT_EQ(stage().pointer().targetAt(dibujada(i)), c);
        EXPECT_FALSE(platform::Tween::isTweening(c));
    }
    testkit::clickAt(baza, dibujada(3));
    EXPECT_EQ(baza->cartasSeleccionadas(), QList<Carta>{*baza->listaCartasMano[3]->carta()});
}

INSTANTIATE_TEST_SUITE_P(
    Mano, MovimientoInterrumpido, ::testing::ValuesIn([] {
        std::vector<CasoInterrupcion> casos;
        for (Movimiento m : {Movimiento::Orden, Movimiento::Reparto, Movimiento::Robo, Movimiento::Tiro})
            for (int ms : {0, 100, 200, 290})
                casos.push_back({m, ms});
        return casos;
    }()),
    nombre);

TEST_F(ManoTest, UnOrdenQueSigueAOtroLoReorientaDesdeDondeEsta)
{
    // The second sort does not jump a card to the first sort's end: it starts where the card is.
    ponerEnMano(DESORDENADAS);
    baza->ordenarCartas(QStringLiteral("NUMERICO"));
    advance(100);
    CartaJuego* rey = baza->getCarta(carta("13", "D"));
    const QPointF aMitad = rey->pos();
    baza->ordenarCartas(QStringLiteral("COLOR"));
    EXPECT_EQ(rey->pos(), aMitad);
    advance(300);
    const int n = int(baza->listaCartasMano.size());
    EXPECT_EQ(rey->pos(), baza->posicionCarta(int(baza->listaCartasMano.indexOf(rey)), n));
}

TEST_F(ManoTest, UnGloboSobreLaManoDejaPasarLaPresionALaCartaYSeVa)
{
    // The user's own balloon lies over the hand for 6 s: the card under it still takes the press.
    ponerEnMano(DESORDENADAS);
    baza->habilitarTirarCartas();
    auto* globo = new GloboDialogo(QStringLiteral("globoDialogo1"));
    stage().add(globo, platform::Layer::Balloons);
    globo->setPos(baza->mapToScene(baza->posicionCarta(2, int(DESORDENADAS.size())) + QPointF(10, 20)));
    globo->etiquetar(QStringLiteral("TUTE"));
    globo->mostrar();
    const QPointF casa = baza->posicionCarta(3, int(DESORDENADAS.size()));
    const QPointF dibujada = baza->mapToScene(casa + QPointF(20, 53));
    ASSERT_TRUE(globo->hitsStagePoint(dibujada));
    EXPECT_EQ(stage().pointer().targetAt(dibujada), baza->listaCartasMano[3]);
    testkit::clickAt(baza, dibujada);
    EXPECT_EQ(baza->cartasSeleccionadas(), QList<Carta>{DESORDENADAS[3]});
    EXPECT_FALSE(globo->isVisible());
    delete globo;
}
