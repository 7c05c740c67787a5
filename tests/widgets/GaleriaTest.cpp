/*
 * Renders the whole sheet into an image and checks it three ways: by its width and number of
 * colours, by the cells that must have an area, and by the pixels of the disabled buttons. The
 * last check renders the sheet again with a button hidden and then at full strength, changing the
 * view in place and restoring it afterwards.
 */
#include "galeria/Galeria.h"

#include "WidgetsFixture.h"
#include "platform/View.h"

#include <QSet>

namespace {
// The mean of each channel over a rectangle.
std::array<double, 3> media(const QImage& img, const QRect& r)
{
    std::array<double, 3> s{0, 0, 0};
    const QImage im = img.convertToFormat(QImage::Format_ARGB32);
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds;
    // an empty rectangle would end in a division by zero below.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = im.pixelColor(x, y);
            s[0] += c.red();
            s[1] += c.green();
            s[2] += c.blue();
        }
    const double n = double(r.width()) * r.height();
    for (double& v : s)
        v /= n;
    return s;
}
} // namespace

class GaleriaTest : public WidgetsFixture {};

TEST_F(GaleriaTest, theSheetShowsEveryControlAndWindowAndDimsTheDisabledOnes)
{
    Galeria g;
    advance(Galeria::PREPARACION_MS);
    const QImage hoja = g.renderizar();
    ASSERT_FALSE(hoja.isNull());
    EXPECT_EQ(hoja.width(), int(Galeria::ANCHO));
    QSet<QRgb> colores;
    // One pixel in every 7 each way is enough to count colours, at about a 49th of the cost.
    for (int y = 0; y < hoja.height(); y += 7)
        for (int x = 0; x < hoja.width(); x += 7)
            colores.insert(hoja.pixel(x, y));
    EXPECT_GT(colores.size(), 500);
    for (int tipo = 0; tipo < 18; ++tipo)
        EXPECT_FALSE(g.rectCelda(QString("Ventana/%1").arg(tipo)).isEmpty()) << tipo;
    for (const char* celda :
         {"VentanaGrande/0", "VentanaGrande/1", "OurComboBox/0", "SwitchOnOff/off", "OurScrollBar/chat",
          "PortaThumb/foto", "BotonGrafico1/brillo", "Francesa/P", "Francesa/J", "Espaniola/B", "Ficha/T",
          "Ficha/J", "Tamanio/40", "Volteo/60", "ContenedorSalas/abierta", "GloboDialogo/cola-derecha",
          "Paneles/ganadores-sin-cuenta"})
        EXPECT_FALSE(g.rectCelda(celda).isEmpty()) << celda;
    // A winners panel without a rematch countdown shows no caption and no empty ring.
    EXPECT_FALSE(g.muestra("Paneles/ganadores-sin-cuenta")->child("esferaReloj")->isVisible());
    EXPECT_TRUE(g.muestra("Paneles/ganadores-gano")->child("esferaReloj")->isVisible());

    // A disabled button is its enabled look at half strength over the cell (measured on the face
    // beside the label).
    for (const char* celda : {"BotonComun/deshabilitado", "BotonComun/secundarioDeshabilitado"}) {
        SCOPED_TRACE(celda);
        platform::View* b = g.muestra(celda);
        ASSERT_NE(b, nullptr);
        EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
        const QRect caja = b->mapRectToItem(g.hoja(), b->bounds()).toAlignedRect();
        // Starts 3 in from the left edge and is 12 wide, keeping to the strip before the label;
        // the 6 and the 14 leave out 6 rows above and 8 below.
        const QRect r(caja.left() + 3, caja.top() + 6, 12, caja.height() - 14);
        const auto medio = media(hoja, r);
        b->setVisible(false);
        const auto fondo = media(g.renderizar(), r);
        b->setVisible(true);
        b->setAlpha(1);
        const auto lleno = media(g.renderizar(), r);
        b->setAlpha(0.5);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(medio[i], (lleno[i] + fondo[i]) / 2, 3.0) << i;
        // Without a clear difference between face and background, the half-way check would pass at
        // any alpha.
        EXPECT_GT(std::abs(lleno[0] - fondo[0]) + std::abs(lleno[1] - fondo[1]) +
                      std::abs(lleno[2] - fondo[2]),
                  60);
    }
}
