/*
 * Renders one table tile to an image at double density and measures how much of chosen areas has
 * the expected colour. The areas come from the positions of the tile's own views, so a moved seat
 * or text is still found. The player is seated before setup, which means the tile has to draw him
 * without any join event.
 */
#include "MesasFixture.h"
#include "UI/lobby/ArteLobby.h"

namespace {

using PixelTileTest = MesasFixture;

// Compares channel by channel and leaves alpha out; a difference equal to the tolerance already
// fails.
bool cerca(QRgb a, const QColor& b, int tolerancia = 40)
{
    return std::abs(qRed(a) - b.red()) < tolerancia && std::abs(qGreen(a) - b.green()) < tolerancia &&
           std::abs(qBlue(a) - b.blue()) < tolerancia;
}

TEST_F(PixelTileTest, aFourSeatTileShowsThePhotosAndLevelsOfItsPlayersSharpAtDoubleDensity)
{
    Mesa* m = mesa("Cuatro", 1, 4, 1250000, "0;20");
    Jugador* rojo = jugador("7", "Rojo", "4");
    QImage foto(50, 50, QImage::Format_ARGB32_Premultiplied);
    foto.fill(QColor(0xD0, 0x20, 0x20));
    // The photo is handed over as a ready image, so the tile has it at once when it is set up.
    rojo->cachedImage = foto;
    m->addJugador(0, rojo);
    clipMesa tile;
    tile.setup(m);
    const QImage img = testkit::render(&tile, 1.0, 2.0);
    ASSERT_EQ(img.size(), QSize(int(clipMesa::ANCHO * 2), int(clipMesa::ALTO * 2)));

    const QPointF s0 = testkit::requireView(&tile, "portaFoto0")->pos();
    const QPointF s1 = testkit::requireView(&tile, "portaFoto1")->pos();
    // View units become pixels by doubling. The inset of 14 units keeps clear of the seat's edge,
    // and 52 x 40 pixels cover 26 x 20 units.
    auto zona = [](const QPointF& p) { return QRect(int(p.x() + 14) * 2, int(p.y() + 14) * 2, 52, 40); };
    // The seated player's photo fills his seat; the free seat shows no red at all.
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return cerca(c, QColor(0xD0, 0x20, 0x20)); }, zona(s0)),
              0.9);
    EXPECT_LT(testkit::fractionOf(
                  img, [](QRgb c) { return cerca(c, QColor(0xD0, 0x20, 0x20)); }, zona(s1)),
              0.01);
    // Level A's ring at the seat's left edge.
    const QRect anillo(int(s0.x()) * 2, int(s0.y() + 20) * 2, 4, 24);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return cerca(c, ArteLobby::colorNivel("A"), 60); }, anillo),
              0.3);
    // The stake text is drawn in amber on the name plate.
    const QPointF apuesta = testkit::requireView(&tile, "campoApuesta")->pos();
    const QRect texto(int(apuesta.x()) * 2, int(apuesta.y()) * 2, 120, 36);
    // Thin strokes fill little of the text's box, so a small share of amber pixels is enough.
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) < 160; }, texto),
              0.04);
}

} // namespace
