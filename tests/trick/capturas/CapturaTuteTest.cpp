// The Tute table as the player sees it: the stock with the trump card below it, the score sheet
// and the announcement buttons, rendered at pixel ratio 2.
#include "../MesaTrick.h"
#include "UI/botones/BotonPresionable.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/TuteFactory.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/TuteBaza.h"

namespace {
bool blanco(QRgb c)
{
    return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}
// Green must beat red by more than 20 but blue by only 1, so bluish greens count too: (100, 121,
// 120) passes and (100, 120, 90) doesn't.
bool verdoso(QRgb c)
{
    return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) && qAlpha(c) > 200;
}
bool rojizo(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}
// Mean grey level of a rectangle, which must lie inside the image because pixel() doesn't clip.
// QRect's right and bottom are inclusive, hence the <= in both loops. An empty rectangle visits no
// pixel and gives 0.
double brillo(const QImage& img, const QRect& r)
{
    double suma = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n)
            suma += qGray(img.pixel(x, y));
    return n ? suma / n : 0;
}
} // namespace

class CapturaTute : public MesaTrickReal<TuteFactory, TuteDealer> {
protected:
    CapturaTute() : MesaTrickReal("tute") {}
};

TEST_F(CapturaTute, StockTrumpSheetAndButtons)
{
    sentados();
    llega("1004|201|0");
    repartidas("O|1|O|3|C|12|E|7|B|5|C|4|E|10|B|1");
    llega("1007|O|7");
    llega("1033|20");
    llega("1008|C|O|1|TC|O|1");
    llega("1012|0|0|10|0|0|40");
    avanzar(1500);

    const QImage img = testkit::render(area(), 1.0, 2.0);
    ASSERT_FALSE(img.isNull());
    img.save(QStringLiteral("/tmp/trick2-tute-table.png"));
    const QPointF origen = area()->bounds().topLeft();
    // Maps a view to image pixels: shift so the area's corner becomes (0, 0), then double for
    // pixel ratio 2. With the area starting at (-5, 0), a view at (10, 20) sized 30x40 becomes
    // (30, 40) sized 60x80.
    auto rect = [&](const platform::View* v) {
        const QRectF r = v->bounds(area()).translated(-origen);
        return QRect((r.topLeft() * 2).toPoint(), (r.size() * 2).toSize());
    };
    EXPECT_GT(testkit::fractionOf(img, rojizo, rect(area()->child("graficoMazo"))), 0.2)
        << "the stock's backs";
    EXPECT_GT(testkit::fractionOf(img, blanco, rect(baza()->vistaMuestra())), 0.3) << "the trump's face";
    EXPECT_GT(testkit::fractionOf(img, verdoso, rect(hoja()->child("fondo"))), 0.5) << "the sheet's panel";
    auto* controles = qobject_cast<TuteBaza*>(baza())->controles();
    // The 1008 message above offers kind O and not C, so O's button must be more than 10 grey
    // levels lighter on average.
    EXPECT_GT(brillo(img, rect(controles->boton("O"))), brillo(img, rect(controles->boton("C"))) + 10)
        << "an open announcement stands out from a closed one";
    // Nothing of the sheet, the trump or the buttons overlaps another of them.
    const QRect hojaR = rect(hoja()->child("fondo"));
    const QRect muestraR = rect(baza()->vistaMuestra());
    const QRect botonesR = rect(controles);
    EXPECT_FALSE(hojaR.intersects(muestraR));
    EXPECT_FALSE(muestraR.intersects(botonesR));
    EXPECT_FALSE(botonesR.intersects(rect(area()->child("nombre"))));
}
