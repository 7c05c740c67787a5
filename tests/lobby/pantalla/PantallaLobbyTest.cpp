// A screenshot of the lobby shell at its lobby view: the parts sit apart on the felt, the top
// bar and the panels are drawn, and the picture is sharp at device pixel ratio 2.
#include "ShellFixture.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "ViewHelpers.h"
#include "platform/Stage.h"

namespace {

class PantallaLobby : public ShellTest {};

QColor pixel(const QImage& img, QPointF p, double escala)
{
    return img.pixelColor(int(p.x() * escala), int(p.y() * escala));
}

} // namespace

TEST_F(PantallaLobby, thePartsOfTheLobbyPageSitApartOnTheFelt)
{
    Lobby* pagina = shell->lobby();
    const QList<platform::View*> partes = {pagina->panelJugarAhora(), pagina->chatLobby(),
                                           pagina->listaJugadores(), pagina->panelClasificacion()};
    const QRectF escenario(0, 0, 750, 610);
    for (int i = 0; i < partes.size(); ++i) {
        const QRectF a = partes[i]->bounds(shell.get());
        EXPECT_TRUE(escenario.contains(a)) << partes[i]->name().toStdString();
        EXPECT_FALSE(a.intersects(Lobby::ZONA_MESAS)) << partes[i]->name().toStdString();
        for (int k = i + 1; k < partes.size(); ++k)
            EXPECT_FALSE(a.intersects(partes[k]->bounds(shell.get())))
                << partes[i]->name().toStdString() << " / " << partes[k]->name().toStdString();
    }
    // The arrows and the top bar's buttons stay inside the stage too.
    for (const char* nombre : {"lobbyPagina.botonRankingIzq", "lobbyPagina.botonRankingDer", "botonSalir",
                               "botonOpciones", "botonMaximizar", "botonIdioma", "saldo"})
        EXPECT_TRUE(escenario.contains(testkit::requireView(shell.get(), nombre)->bounds(shell.get())))
            << nombre;
}

TEST_F(PantallaLobby, theLobbyViewRendersSharpWithItsBarPanelsAndFelt)
{
    platform::Stage stage;
    stage.add(shell.release());
    constexpr double DPR = 2;
    const QImage img = stage.renderToImage(1.0, DPR);
    ASSERT_EQ(img.width(), int(750 * DPR));
    const QString salida = qEnvironmentVariable("CARDCLIENT_SHOT_DIR");
    if (!salida.isEmpty())
        img.save(salida + QStringLiteral("/lobby.png"));
    // The felt shows between the panels, green.
    const QColor felpa = pixel(img, QPointF(515, 590), DPR);
    EXPECT_GT(felpa.green(), felpa.red() + 30);
    // The top bar and the panels are dark slate.
    for (QPointF p : {QPointF(400, 40), QPointF(600, 200), QPointF(200, 500)}) {
        const QColor c = pixel(img, p, DPR);
        EXPECT_LT(c.lightness(), 90) << p.x() << "," << p.y();
    }
    // Text was drawn inside the player list's title strip.
    const double claros = testkit::fractionOf(
        img, [](QRgb c) { return qGray(c) > 200; }, QRect(500 * DPR, 52 * DPR, 200 * DPR, 20 * DPR));
    EXPECT_GT(claros, 0.02);
}

TEST_F(PantallaLobby, theLeaveConfirmationAtTheTableViewIsDrawnOverEverything)
{
    preparar(true);
    platform::Stage stage;
    FondoFijo* vista = shell.release();
    stage.add(vista);
    vista->jugar(mesa(true));
    vista->abandonarMesa();
    const QImage img = stage.renderToImage(1.0, 2);
    const QString salida = qEnvironmentVariable("CARDCLIENT_SHOT_DIR");
    if (!salida.isEmpty())
        img.save(salida + QStringLiteral("/abandonar.png"));
    EXPECT_EQ(vista->frame(), 10);
    // The dimming backdrop covers the top bar; the window's panel is lit in the middle.
    EXPECT_LT(pixel(img, QPointF(700, 20), 2).lightness(), 40);
    const double claros = testkit::fractionOf(
        img, [](QRgb c) { return qGray(c) > 200; }, QRect(250 * 2, 220 * 2, 250 * 2, 60 * 2));
    EXPECT_GT(claros, 0.01);
}
