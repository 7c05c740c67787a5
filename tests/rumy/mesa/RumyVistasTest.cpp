// A Buraco table with the real frame, table area and own hand, the dealer on a fake link: the
// deal shows in the hand, the hand's pile take and discard leave as the server reads them, the
// hand results fill the score sheet and a refused discard shows its balloon.
#include "../MesaRumyReal.h"
#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"
#include "platform/TextField.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyFactory.h"
#include "rumy/RumyMesaScene.h"
#include "rumy/UI/LayoutRumy.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class RumyVistas : public MesaRumyReal<RumyFactory> {
protected:
    RumyVistas() : MesaRumyReal(QStringLiteral("buraco")) {}
    QString hoja(const QString& campo) const
    {
        auto* t = area()->tablaPuntaje()->child<platform::TextField>(campo);
        return t && t->isVisible() ? t->text() : QStringLiteral("-");
    }
};

} // namespace

TEST_F(RumyVistas, theViewsAreTheRummyOnesAndTheSceneHearsTheHand)
{
    sentados();
    auto* escena = dynamic_cast<RumyMesaScene*>(juego->scene());
    ASSERT_NE(escena, nullptr);
    ASSERT_NE(dynamic_cast<LayoutRumy*>(area()), nullptr);
    EXPECT_EQ(static_cast<MarcoRumy*>(frame())->vistaRumy(), dynamic_cast<VistaRumy*>(area()));
    EXPECT_NE(area()->rumyDelegate(), nullptr);

    // Drawn cards hold the pile back half a second each, from the moment already held.
    llega("1011", {USUARIO, "CB", "C", "7", "1", "C", "8", "1"});
    EXPECT_DOUBLE_EQ(baza()->pozoDelay(), 1.0);
    fx.scheduler.advance(400);
    llega("1011", {"201", "CB", "1", "x"});
    EXPECT_DOUBLE_EQ(baza()->pozoDelay(), 1.1);
    escena->tearDown();
    EXPECT_EQ(area()->rumyDelegate(), nullptr);
}

TEST_F(RumyVistas, aDealtHandThePileTakeTheDiscardAndTheScoreSheet)
{
    sentados();
    llega("1006", {"P", "5", "0", "C", "4", "0", "C", "5", "0", "C", "6", "0"});
    fx.scheduler.advance(5000);
    EXPECT_EQ(mano().size(), 4);
    EXPECT_TRUE(mano().contains(Carta("5", "P", "0").toString()));

    // The pile click takes the pile while the server allows it.
    llega("1008", {"CB", "TP"});
    baza()->clickPozo();
    EXPECT_EQ(link->sent(), QStringList{"1010|TP"});
    link->clearSent();

    // One selected card is discarded; two are refused with the balloon and nothing sent.
    llega("1008", {"TC"});
    CartaJuego* cinco = baza()->getCarta(Carta("5", "P", "0"));
    ASSERT_NE(cinco, nullptr);
    cinco->setSeleccionada(true);
    baza()->clickPozo();
    EXPECT_EQ(link->sent(), QStringList{"1010|TC|P|5|0"});
    baza()->getCarta(Carta("4", "C", "0"))->setSeleccionada(true);
    link->clearSent();
    baza()->clickPozo();
    EXPECT_TRUE(link->sent().isEmpty());
    const QString aviso = Idioma::getError(QStringLiteral("masCartaSeleccionada"));
    ASSERT_FALSE(aviso.isEmpty());
    EXPECT_TRUE(frame()->globoDialogoError()->isVisible());
    EXPECT_TRUE(frame()->globoDialogoError()->texto()->text().contains(aviso));

    // The user's side is column 2; a "-1" row does not apply and hides.
    llega("1026", {"5000", USUARIO, "0", "-1", "0", "0", "0", "0", "60", "0", "100", "160"});
    EXPECT_EQ(hoja("puntos2_7"), "60");
    EXPECT_EQ(hoja("puntos2_9"), "100");
    EXPECT_EQ(hoja("puntos2_2"), "-");
    EXPECT_EQ(hoja("totalRonda2"), "320");
    llega("1026", {"5000", "201", "0", "0", "0", "0", "0", "0", "40", "0", "0", "40", "200"});
    EXPECT_EQ(hoja("puntos1_7"), "40");
    EXPECT_EQ(hoja("totalPartido1"), "200");

    // The match totals on the points marker: the user's side in its own field.
    llega("1029", {USUARIO, "270", "201", "15"});
    EXPECT_EQ(area()->marcadorPuntos()->campo(2)->text(), "270");
    EXPECT_EQ(area()->marcadorPuntos()->campo(1)->text(), "15");
}

TEST_F(RumyVistas, inEnglishTheSheetsGoingOutAndHandRowsReadApart)
{
    Idioma::getInstance().cambiarIdioma("en");
    fx.scheduler.advance(0);
    sentados();
    llega("1026", {"5000", USUARIO, "0", "-1", "0", "0", "0", "0", "60", "0", "100", "-25"});
    fx.scheduler.advance(1000);
    EXPECT_EQ(hoja("etiquetaPuntos9"), "Going out:");
    EXPECT_EQ(hoja("etiquetaPuntos10"), "In hand:");
}

TEST_F(RumyVistas, giftsTurnedOffAtTheTableStayOffAfterAVisitToTheLobby)
{
    sentados();
    fx.scheduler.advance(2000);
    FondoFijo* shell = raiz->shell;
    // The gift button takes presses once the match is under way.
    llega("26", {"201", "jugada", "0", "12"});
    ASSERT_TRUE(testkit::click(testkit::requireView(frame(), "botonAnimaciones")));
    PanelAnimaciones* regalos = frame()->panelAnimaciones();
    ASSERT_TRUE(regalos->isVisible());
    ASSERT_TRUE(testkit::click(regalos->botonDesactivar()));
    EXPECT_FALSE(shell->habAnimaciones());
    const auto irYVolver = [&] {
        ASSERT_TRUE(testkit::click(shell->botonMostrarLobby()));
        fx.scheduler.advance(2000);
        EXPECT_TRUE(shell->pantallaLobby());
        EXPECT_FALSE(shell->habAnimaciones());
        ASSERT_TRUE(testkit::click(shell->botonMostrarMesa()));
        fx.scheduler.advance(2000);
        EXPECT_FALSE(shell->pantallaLobby());
    };
    irYVolver();
    EXPECT_FALSE(shell->habAnimaciones());
    EXPECT_EQ(regalos->botonDesactivar()->etiqueta()->text(), Idioma::getEtiqueta("activar"));
    // Turned on again, they are on after the next visit.
    ASSERT_TRUE(testkit::click(regalos->botonDesactivar()));
    irYVolver();
    EXPECT_TRUE(shell->habAnimaciones());
}

TEST_F(RumyVistas, aFlowerGivenToTheUserShowsDrawnOverHisName)
{
    TearDown();
    masParametros = {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}};
    SetUp();
    sentados();
    fx.scheduler.advance(2000);
    llega("45", {"regalarFlor", "201", USUARIO});
    fx.scheduler.advance(2000);
    sobreElNombreDelUsuario("florPropia");
    platform::View* flor = area()->child("florPropia");
    EXPECT_GT(
        fraccionDibujada(
            flor, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 140; }, QStringLiteral("florPropia")),
        0.25);
}
