#include "JuegoParticular/UI/JuegoBuraco.h"
#include "ManoFixture.h"
#include "ViewHelpers.h"
#include "platform/Tween.h"

namespace {
bool naranja(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 120 && qGreen(c) < 215 && qBlue(c) < 150;
}
bool blanco(QRgb c)
{
    return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}
} // namespace

// A dealt hand with two selected cards, a meld of each team and an open pile, as the player sees
// them.
TEST_F(ManoTest, CapturaDeManoJuegosYPozo)
{
    baza->pozoAbierto = true;
    baza->repartirCartasJugador(cartasSeguidas(15));
    advance(300 * 16 + 600);
    ASSERT_EQ(visibles(), 15);
    baza->habilitarCartas();
    advance(400);
    testkit::press(baza->listaCartasMano[3]);
    testkit::press(baza->listaCartasMano[4]);
    baza->exponerJuego(&jugadores[0], 1, 0,
                       {carta("4", "T"), carta("5", "T"), carta("6", "T"), carta("7", "T")});
    baza->exponerJuego(&jugadores[2], 2, 2, {carta("9", "P"), carta("9", "D"), carta("2", "C")});
    baza->avisoCartasPozo({carta("5", "T"), carta("9", "D"), carta("11", "P"), carta("3", "T")});
    advance(600);

    const QImage img = testkit::render(area, 1.0, 2.0);
    const QPointF origen = area->bounds().topLeft();
    auto rect = [&](const platform::View* v) {
        const QRectF r = v->bounds(area).translated(-origen);
        return QRect((r.topLeft() * 2).toPoint(), (r.size() * 2).toSize());
    };
    // The selected cards are tinted orange; their neighbours are not.
    EXPECT_GT(testkit::fractionOf(img, naranja, rect(baza->listaCartasMano[4])), 0.3);
    EXPECT_LT(testkit::fractionOf(img, naranja, rect(baza->listaCartasMano[8])), 0.05);
    // Meld cards and pile cards show their white faces where they were laid out.
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(baza->listaJuegosPropios[0]->cartas().last())), 0.3);
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(baza->listaJuegosAjenos[0]->cartas().last())), 0.3);
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(baza->listaCartasPozo.last())), 0.3);
    EXPECT_DOUBLE_EQ(baza->listaCartasPozo[3]->x() - baza->listaCartasPozo[0]->x(), 45);
}
