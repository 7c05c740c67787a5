/*
 * Renders the points tally and the call panel off screen at device pixel ratio 2 and judges them
 * by the share of pixels that pass a colour test, with no stored image to compare against. Each
 * test puts a view in a known state, advances the fixture's clock past the animations and renders
 * it. `pixeles` then turns a rectangle of a child view into image pixels, so the ratio passed to
 * it has to be the one used for the render.
 */
#include "../PanelFixture.h"
#include "UI/botones/BotonPresionable.h"
#include "ViewHelpers.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/IndicadorPuntos.h"
#include "truco/UI/TablaPuntosGrande.h"

#include <QColor>

using platform::View;

namespace {

bool tiza(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 180;
}
bool opaco(QRgb c)
{
    return qAlpha(c) > 180;
}

// The image pixels of a rectangle given in the coordinates of `parte`, inside the render of
// `todo` at a device pixel ratio.
QRect pixeles(const View* todo, const View* parte, const QRectF& local, qreal dpr)
{
    const QPointF origen = todo->stageBounds().topLeft();
    const QRectF r(parte->localToStage(local.topLeft()) - origen,
                   parte->localToStage(local.bottomRight()) - origen);
    return QRectF(r.topLeft() * dpr, r.bottomRight() * dpr).toAlignedRect();
}

} // namespace

class PixelTest : public PanelFixture {};

TEST_F(PixelTest, theTallyShowsFullBoxesPartBoxesAndEmptyOnesSharplyAtRatioTwo)
{
    TablaPuntosGrande tabla;
    tabla.setSeparador(12); // no mark across the boxes
    tabla.mostrarPuntos(1, 7);
    tabla.mostrarPuntos(2, 7);
    advance(2000);
    // The figure is a running total: 12 after 7 leaves 5 + 5 + 2 strokes, not 19.
    tabla.mostrarPuntos(1, 12);
    advance(3000);
    const QImage img = testkit::render(&tabla, 1.0, 2.0);
    ASSERT_EQ(img.width(), int(std::ceil(tabla.stageBounds().width() * 2)));

    // The inset of 2 at the sides and 1 above and below keeps the box's outer edge out of the
    // measure.
    auto chalk = [&](ColumnaPuntos* c, int caja) {
        return testkit::fractionOf(
            img, tiza,
            pixeles(&tabla, c->cuadro(caja),
                    QRectF(2, 1, IndicadorPuntos::ANCHO - 4, IndicadorPuntos::ALTO - 2), 2));
    };
    // Team 1 after 7 then 12: two full boxes and one of two strokes; team 2 one full, one of two.
    const double lleno = chalk(tabla.equipo1(), 1);
    // This floor gives the relative checks below their meaning, since a blank tally would have
    // every box equal at zero.
    EXPECT_GT(lleno, 0.05);
    EXPECT_NEAR(chalk(tabla.equipo1(), 2), lleno, lleno * 0.1);
    EXPECT_NEAR(chalk(tabla.equipo2(), 1), lleno, lleno * 0.1);
    const double dos = chalk(tabla.equipo1(), 3);
    // Two strokes of five should give about 0.4 of a full box: with `lleno` at 0.10, `dos` has to
    // fall between 0.025 and 0.06.
    EXPECT_GT(dos, lleno * 0.25);
    EXPECT_LT(dos, lleno * 0.6);
    EXPECT_NEAR(chalk(tabla.equipo2(), 2), dos, lleno * 0.1);
    EXPECT_LT(chalk(tabla.equipo1(), 4), 0.005);
    EXPECT_LT(chalk(tabla.equipo2(), 3), 0.005);

    // A stroke at ratio 2 has a crisp core: some pixels are fully chalk-white.
    const QRect caja = pixeles(&tabla, tabla.equipo1()->cuadro(1),
                               QRectF(0, 0, IndicadorPuntos::ANCHO, IndicadorPuntos::ALTO), 2);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > 235 && qGreen(c) > 235; }, caja),
              0.02);
}

TEST_F(PixelTest, bothSubPanelsOpenShowAboveTheRowAndClosedOnesDoNot)
{
    struct Destino : ControlesTruco::Destino {
        void enviarPeticion(const QString&) override {}
        void enviarRespuestaManoDeOnce(const QString&) override {}
        void echarPerros() override {}
        void cancelarPerros() override {}
        void calcularPuntos() override {}
        std::pair<QString, QString> ultimaAccion() const override { return {}; }
    };
    ControlesTruco panel;
    panel.setDestino(std::make_unique<Destino>());
    panel.habilitarPeticion("E");
    panel.habilitarPeticion("F");
    // Each call renders again, so it sees the panel's present state. The row starts at y = 0 and
    // the sub-panels lie at negative y: for a height of 68 the strip runs from -64 to -4.
    auto zona = [&](View* sub, double alto) {
        const QImage img = testkit::render(&panel, 1.0, 2.0);
        const QRectF encima(sub->x() + 4, -alto + 4, 56, alto - 8); // above the row, panel coordinates
        return testkit::fractionOf(img, opaco, pixeles(&panel, &panel, encima, 2));
    };
    // The same strips are measured while closed, so the later coverage can only come from opening
    // the sub-panels.
    EXPECT_LT(zona(panel.toques(), 68), 0.01);
    EXPECT_LT(zona(panel.cantos(), 86.5), 0.01);
    testkit::press(panel.botonToques());
    testkit::press(panel.botonCantos());
    advance(500);
    EXPECT_GT(zona(panel.toques(), 68), 0.9);
    EXPECT_GT(zona(panel.cantos(), 86.5), 0.9);
}
