// What the own panel and the language grid put on screen, read from their pixels.
#include "PropioFixture.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/LangFlag.h"
#include "UI/lobby/MarcadorVidas.h"
#include "UI/lobby/VentanaIdioma.h"
#include "ViewHelpers.h"

namespace {

using Pixeles = PropioTest;

// Renders views to an image and judges them by colour, which catches parts that exist but are not
// painted. This function accepts any clearly red pixel instead of one exact value, so shading and
// smoothed edges do no harm. The tests either measure the share of such pixels in a view's area or
// look at single points; both must convert view coordinates into image pixels first.
bool rojo(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

TEST_F(Pixeles, twoLivesPaintTwoRedHeartsAndThePieShowsBothWedges)
{
    JugarAhoraLobby panel;
    JugadorData d = yo()->data();
    // 20 wins in 40 give two equal wedges, so one limit serves both colours. The figures are set
    // before registration, when the pie is made.
    d.jugadas = 40;
    d.ganadas = 20;
    yo()->setData(d);
    panel.registrarDatosUsuario(yo());
    vidas(2, 90500);
    // This panel is not the lobby's own, so it is told directly to take up the lives just set.
    panel.setJugadorVidas();
    const double escala = 2;
    const QImage img = testkit::render(&panel, escala);
    // Turns a view's bounds into panel coordinates and then into pixels: at scale 2, a square of
    // side 10 at (5, 5) becomes one of side 20 at (10, 10).
    auto zona = [&](platform::View* v) {
        const QRectF r = v->mapRectToItem(&panel, v->boundingRect());
        return QRect((r.topLeft() * escala).toPoint(), (r.size() * escala).toSize());
    };
    EXPECT_GT(testkit::fractionOf(img, rojo, zona(panel.marcadorVidas()->corazon(1))), 0.15);
    EXPECT_GT(testkit::fractionOf(img, rojo, zona(panel.marcadorVidas()->corazon(2))), 0.15);
    // The third heart's area may hold a little red but not a filled heart.
    EXPECT_LT(testkit::fractionOf(img, rojo, zona(panel.marcadorVidas()->corazon(3))), 0.05);
    const QRect pie = zona(panel.findDescendant("mascaraPieChart"));
    EXPECT_GT(testkit::fractionOf(img, rojo, pie), 0.2);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qGreen(c) > 170 && qRed(c) < 90; }, pie),
              0.2);
}

TEST_F(Pixeles, fiveFlagsFillThreeCellsAboveAndTwoCentredBelow)
{
    QImage roja(70, 70, QImage::Format_ARGB32);
    roja.fill(Qt::red);
    VentanaIdioma v;
    for (const char* c : {"a", "b", "c", "d", "e"}) {
        const QString url = QStringLiteral("https://flags.example/%1.png").arg(QLatin1String(c));
        fx.images.answer(url, roja);
        v.addItem(new LangFlag(url, QString::fromLatin1(c)));
    }
    // The pictures arrive here; without the flush the flags would be drawn without them.
    fx.scheduler.flush();
    v.squareLayout();
    const QImage img = testkit::render(&v);
    // The window reaches left of its origin, so the image does not begin at (0, 0). Subtracting
    // this corner turns window positions into pixels.
    const QRectF caja = v.boundingRect() | v.childrenBoundingRect();
    for (LangFlag* f : v.data()) {
        // The picture's middle, in the rendered image (which starts at the window's left edge).
        const QPointF centro =
            f->pos() + QPointF(LangFlag::SIZE / 2, LangFlag::SIZE / 2 - 6) - caja.topLeft();
        EXPECT_TRUE(rojo(img.pixel(centro.toPoint()))) << f->data().toStdString();
    }
    // Nothing red where a full lower row would start: the short row is centred.
    const QPointF fuera =
        v.data()[3]->pos() - QPointF(LangFlag::SIZE / 4, -LangFlag::SIZE / 2) - caja.topLeft();
    // The point lies a quarter cell left of the fourth flag. Centring moves that flag half a cell
    // to the right, so in a row starting at the left edge the point would fall inside it.
    EXPECT_FALSE(rojo(img.pixel(fuera.toPoint())));
}

} // namespace
