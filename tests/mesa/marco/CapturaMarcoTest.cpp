// A picture of the four-seat frame: the header, the three other players around the round table
// and the user's own seat left empty; sharp at twice the density.
#include "MesaFixture.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/VentanaConfirmarPartido.h"

#include <QImage>

namespace {

class Captura : public MesaFixture {};

bool claro(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}
bool verde(QRgb c)
{
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 20;
}
bool placa(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) < 70 && qBlue(c) < 80;
}

TEST_F(Captura, theFourSeatFrameShowsHeaderAndThreeSeatsAroundTheTable)
{
    enElLobby();
    llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
    mesaEnLista("Demo", 4, 1050000);
    for (const auto& [id, pos] : {std::pair{YO, 0}, {"201", 1}, {"202", 2}, {"203", 3}})
        entra("Demo", id, pos);
    for (int n = 2; n <= 4; ++n)
        frame()->getPuestoAt(n)->setCantCartas(n + 2);
    const QImage img = testkit::render(frame(), 1.0, 2.0);
    if (qEnvironmentVariableIsSet("CARDCLIENT_KEEP_SCREENSHOT"))
        img.save(qEnvironmentVariable("CARDCLIENT_KEEP_SCREENSHOT"));
    ASSERT_EQ(img.size(), QSize(1500, 1220));

    // The header's texts in their row under the shell's top bar (the frame's top 44 px).
    EXPECT_GT(testkit::fractionOf(img, claro, QRect(60, 112, 236, 38)), 0.03);
    EXPECT_LT(testkit::fractionOf(img, claro, QRect(0, 0, 1500, 88)), 0.001);
    // The felt in the middle of the round table.
    EXPECT_GT(testkit::fractionOf(img, verde, QRect(600, 560, 300, 160)), 0.8);
    // Seats 2 (across), 3 (right) and 4 (left) show a name on a dark plate; seat 1 at the bottom
    // shows nothing.
    const auto nombre = [](QPoint s) { return QRect((s.x() - 20) * 2, (s.y() + 52) * 2, 240, 40); };
    const auto fondoPlaca = [](QPoint s) { return QRect((s.x() + 60) * 2, (s.y() + 30) * 2, 60, 30); };
    for (const QPoint& s : {QPoint(350, 80), QPoint(636, 262), QPoint(32, 262)}) {
        EXPECT_GT(testkit::fractionOf(img, claro, nombre(s)), 0.04) << s.x() << "," << s.y();
        EXPECT_GT(testkit::fractionOf(img, placa, fondoPlaca(s)), 0.5) << s.x() << "," << s.y();
    }
    EXPECT_LT(testkit::fractionOf(img, claro, nombre(QPoint(350, 505))), 0.001);
    EXPECT_EQ(testkit::textOf(frame(), "puesto2.nombreCorto"), "Carla");
}

// The match confirmation over the seats' balloons with the doubled-stake notice under it.
TEST_F(Captura, theConfirmationWindowShowsAboveTheBalloonsWithTheStakeNoticeBelowIt)
{
    enElLobby();
    llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
    mesaEnLista("Demo", 4, 1050000);
    for (const auto& [id, pos] : {std::pair{YO, 0}, {"201", 1}, {"202", 2}, {"203", 3}})
        entra("Demo", id, pos);
    llega("70", {"0", "15000", "0"});
    advance(1000); // the window has grown to its place
    for (const char* id : {"201", "202", "203"})
        llega("71", {QString::fromLatin1(id), "SI"});
    llega("71", {"DUPLICAR"});
    const QImage img = testkit::render(frame(), 1.0, 2.0);
    if (qEnvironmentVariableIsSet("CARDCLIENT_KEEP_SCREENSHOT"))
        img.save(qEnvironmentVariable("CARDCLIENT_KEEP_SCREENSHOT"));
    VentanaConfirmarPartido* ventana = frame()->ventanaConfirmarPartido();
    ASSERT_TRUE(ventana->isVisible());
    // The window that waits for an answer over everything, the stake notice under it.
    EXPECT_EQ(frame()->childAt(frame()->numChildren() - 1), ventana);
    EXPECT_TRUE(testkit::inFrontOf(ventana, frame()->popUpDuplicoApuesta()));
    EXPECT_TRUE(testkit::inFrontOf(frame()->popUpDuplicoApuesta(), frame()->globoDialogo(3)));
    // The window's green face where the balloons of seats 2 and 3 reach into it.
    const QRectF caja = ventana->stageBounds();
    const QRect centro((caja.center().x() - 150) * 2, (caja.top() + 60) * 2, 600, 80);
    EXPECT_GT(testkit::fractionOf(img, verde, centro), 0.5);
    // The notice's light text on its dark plate, below the window.
    const QRectF aviso = frame()->popUpDuplicoApuesta()->stageBounds();
    EXPECT_GE(aviso.top(), caja.bottom() - 1);
    const QRect textoAviso(int(aviso.left() + 40) * 2, int(aviso.top() + 18) * 2, 480, 60);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 150; }, textoAviso),
              0.03);
}

TEST_F(Captura, theBackdropHasAStatePerColourHidesItsMarkAndPutsItsMaskAtTheTop)
{
    MesaRedonda mesa;
    for (const char* color : {"verde", "azul", "rojo", "gris", "beige"})
        EXPECT_TRUE(mesa.gotoState(QString::fromLatin1(color))) << color;
    EXPECT_FALSE(mesa.pica()->isVisible());
    EXPECT_EQ(mesa.mascara()->y(), 0);
    EXPECT_TRUE(mesa.logoMarca()->isVisible());
}

} // namespace
