/*
 * Renders panels to images and checks what share of a part's area has an expected colour. zona()
 * turns a part's stage bounds into image pixels, and the colour predicates accept broad ranges, so
 * smoothed edges and slight changes of shade do not matter. Thresholds are low for text, which
 * covers little of its box, and higher for filled shapes such as buttons.
 */
#include "PanelesFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/Animaciones.h"
#include "UI/mesa/ModuloAnimaciones.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QColor>

namespace {
// Where a part of the panel lies in the panel's rendered image.
QRect zona(platform::View* panel, platform::View* parte, qreal dpr = 1)
{
    // Both bounds are in stage coordinates, so the difference is the offset inside the image. A
    // part at (10, 20) sized 30 by 5 becomes, at dpr 2, a 60 by 10 area at (20, 40); fractions are
    // then widened outwards to whole pixels.
    const QRectF r = parte->stageBounds().translated(-panel->stageBounds().topLeft());
    return QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect();
}

bool ambar(QRgb c)
{
    const QColor q = QColor::fromRgba(c);
    // The alpha limit leaves out transparent pixels. (220, 170, 40) passes, while white fails on
    // its blue.
    return qAlpha(c) > 200 && q.red() > 200 && q.green() > 150 && q.blue() < 150;
}

bool verdeMesa(QRgb c)
{
    // Green has to lead by a margin, not reach a fixed level, so dark cloth counts: (20, 90, 54)
    // passes with 90 > 50 and 90 > 74.
    return qAlpha(c) > 200 && qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 20;
}

bool pardo(QRgb c)
{
    // (150, 100, 50) passes, but so does an amber such as (220, 170, 40): this predicate does not
    // tell the two apart.
    return qAlpha(c) > 200 && qRed(c) > qBlue(c) + 50 && qRed(c) > 90 && qGreen(c) < qRed(c);
}

bool claro(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}
} // namespace

class Pixeles : public PanelesFixture {};

TEST_F(Pixeles, theWonPanelWithTwoWinnersShowsItsTitleFiguresBagAndButtons)
{
    PanelGanadores gano;
    gano.diferenciaSaldo(12.345, 1523.45);
    gano.diferenciaRanking(1234, 1523456);
    gano.mostrar({yo(), jugador("5", "Martina")}, true);
    gano.iniciarCountdown(12500);
    // Both densities are rendered because a part's area must scale with the image; a mismatch
    // would sample the wrong pixels at 2.
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage im = testkit::render(&gano, 1, dpr);
        // Two pixels of slack allow for rounding the bounds to whole pixels.
        EXPECT_NEAR(im.width(), gano.stageBounds().width() * dpr, 2);
        EXPECT_GT(testkit::fractionOf(im, verdeMesa), 0.5);
        EXPECT_GT(testkit::fractionOf(im, ambar, zona(&gano, gano.titulo(), dpr)), 0.04);
        EXPECT_GT(testkit::fractionOf(im, pardo, zona(&gano, gano.bolsaMonedas(), dpr)), 0.2);
        EXPECT_GT(testkit::fractionOf(im, claro, zona(&gano, gano.texto(), dpr)), 0.002);
        // The image is written for viewing by eye only when the variable is set; no check reads
        // the file.
        if (qEnvironmentVariableIsSet("MESA_PNG"))
            im.save(QString("/tmp/ganadores-%1.png").arg(dpr));
        EXPECT_GT(testkit::fractionOf(im, claro, zona(&gano, gano.campoSaldo(), dpr)), 0.05);
        EXPECT_GT(testkit::fractionOf(im, ambar, zona(&gano, gano.botonRevancha(), dpr)), 0.4);
    }
    // Lost, the bag's place shows the cloth.
    gano.etiquetar({jugador("5", "Martina")}, false);
    const QImage perdio = testkit::render(&gano);
    // The same area needed over 20% brown when won. Cloth cannot pass as brown, since that needs
    // red above green and cloth has the reverse.
    EXPECT_LT(testkit::fractionOf(perdio, pardo, zona(&gano, gano.bolsaMonedas())), 0.02);
}

TEST_F(Pixeles, theRankedPanelDrawsItsPlacesCrownsAndCountdown)
{
    jugador("A", "Alba");
    jugador("B", "Bruno");
    jugador("C", "Ciro");
    PanelGanadoresOrdenados panel;
    panel.setApuesta(500);
    // After the first two entries the list alternates player id and figure: four pairs, matching
    // the four places checked in the loop. The names come from the players registered above.
    panel.setData({"30000", "2", "A", "120", YO, "95", "B", "40", "C", "3"});
    const QImage im = testkit::render(&panel, 1, 2);
    EXPECT_GT(testkit::fractionOf(im, verdeMesa), 0.4);
    EXPECT_GT(testkit::fractionOf(im, ambar, zona(&panel, panel.parte("corona", 1), 2)), 0.2);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(testkit::fractionOf(im, claro, zona(&panel, panel.parte("nombre", k), 2)), 0.02);
        EXPECT_GT(testkit::fractionOf(im, ambar, zona(&panel, panel.parte("monedas", k), 2)), 0.1);
    }
    EXPECT_GT(testkit::fractionOf(im, ambar, zona(&panel, panel.displayReloj(), 2)), 0.02);
}

TEST_F(Pixeles, theConfirmationWindowShowsItsQuestionTimeAndButtonsOnTop)
{
    platform::View* marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
    auto* v = new VentanaConfirmarPartido(marco);
    // Added after the window, this black cover lies over it until iniciar() raises the window.
    auto* tapa = new platform::View(QStringLiteral("tapa"), marco);
    tapa->setPainter(QRectF(0, 0, 750, 610),
                     [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), Qt::black); });
    v->iniciar(15000);
    // Ends the growing animation, so the window is rendered in its final place and size.
    platform::Tween::killTweensOf(v);
    // On top of everything its frame holds.
    const QImage todo = testkit::render(marco);
    // With the window still under the cover, this area would be black and its share of green zero.
    EXPECT_GT(testkit::fractionOf(todo, verdeMesa, zona(marco, v->fondo())), 0.6);
    const QImage im = testkit::render(v, 1, 2);
    EXPECT_GT(testkit::fractionOf(im, claro, zona(v, v->mensaje(), 2)), 0.04);
    EXPECT_GT(testkit::fractionOf(im, ambar, zona(v, v->etiquetaTiempo(), 2)), 0.04);
    EXPECT_GT(testkit::fractionOf(im, ambar, zona(v, v->botonAceptar(), 2)), 0.4);
    // The upper limit tells the two buttons apart: accept is mostly amber, cancel must hardly have
    // any.
    EXPECT_LT(testkit::fractionOf(im, ambar, zona(v, v->botonCancelar(), 2)), 0.1);
}

TEST_F(Pixeles, aGiftInFlightIsDrawnNearItsSeat)
{
    auto* modulo = enPantalla(new ModuloAnimaciones());
    auto* fondo = new platform::View(QStringLiteral("mesa"), modulo);
    fondo->setPainter(QRectF(0, 0, 750, 610),
                      [](QPainter& p) { p.fillRect(QRectF(0, 0, 750, 610), QColor(0x14, 0x5A, 0x36)); });
    // The background was added last and would paint over the gift clips, so it goes to the bottom.
    modulo->setChildIndex(fondo, 0);
    Animaciones anim;
    anim.setClipAnimaciones(modulo);
    anim.reproducirAnimacion("pato", 0, Animaciones::SIN_SLOT);
    anim.reproducirAnimacion("regalarFlor", 1, 4);
    anim.reproducirAnimacion("perro", 0, 5);
    // Half a second in, the gifts are still in flight; later the clips end and hide.
    advance(500);
    const QImage im = testkit::render(modulo);
    if (qEnvironmentVariableIsSet("MESA_PNG"))
        im.save("/tmp/regalos.png");
    // pos() is relative to the clip, so using it as an image position relies on clip and module
    // sharing their origin.
    const QPointF pato = modulo->child("pato0")->child("figura")->pos();
    const QRect cerca(pato.toPoint() - QPoint(25, 25), QSize(50, 50));
    EXPECT_GT(testkit::fractionOf(im, ambar, cerca), 0.2);    // the yellow duck
    // y grows downwards, so a smaller value means higher than the seat.
    EXPECT_LT(pato.y(), ModuloAnimaciones::lugarSlot(0).y()); // rising from the seat
}
