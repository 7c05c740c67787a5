// The table frame and the shell around it read at a glance at the moments a player meets: the
// header under the top bar, the lobby view while seated, the chat lowered, the score sheet and the
// winners panel. (A message over a question waiting for an answer: the Conga demo's re-entry.)
#include "ClienteFixture.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "LayoutCheck.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/Lobby.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/TablaPuntaje.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"

namespace {

class Marco : public ClienteFixture {
protected:
    // The user at a four-seat Spades table with Beto, Carla and Dani, dealt and at the turn.
    void sentado()
    {
        iniciarEnModo(QStringLiteral("spades"));
        ASSERT_NO_FATAL_FAILURE(sentarseEnMesa(QStringLiteral("Picas"), {"Beto", "Carla", "Dani"}, "0;1"));
        ASSERT_TRUE(
            spin([&] { return frame() && frame()->mesa() && frame()->mesa()->cantJugadores() == 4; }));
        peer->send("1006", QString("100|D|3|C|13|P|7|T|8|C|4|P|1|D|10|T|11|C|9|D|5|P|12|T|2|D|6").split('|'));
        ASSERT_TRUE(alDia());
        ASSERT_TRUE(pasarTiempo(6000));
    }
    QStringList hallazgos() const { return testkit::LayoutCheck(*stage).findings(); }
};

TEST_F(Marco, theHeaderShowsUnderTheShellsTopBar)
{
    ASSERT_NO_FATAL_FAILURE(sentado());
    EXPECT_EQ(testkit::textOf(frame(), "nombre"), "Picas");
    EXPECT_EQ(testkit::textOf(frame(), "puntosParaGanar"), "500");
    for (const char* campo :
         {"*mesaLayout.nombre", "*mesaLayout.cantJugadores", "*mesaLayout.puntosParaGanar",
          "*mesaLayout.rozamiento", "*mesaLayout.banderaNivel", "*juegoParticular.puntos"})
        EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout(campo), QStringList()) << campo;
    // The table type joins the header with its caption.
    EXPECT_EQ(testkit::textOf(frame(), "juegoParticular.puntos"), "Quick");
    EXPECT_EQ(testkit::textOf(frame(), "juegoParticular.etiquetaPuntos"), "Tipo");
}

TEST_F(Marco, theLobbyViewWhileSeatedShowsNothingOfTheTable)
{
    ASSERT_NO_FATAL_FAILURE(sentado());
    ASSERT_TRUE(testkit::click(main->lobby()->child("botonMostrarLobby")));
    fx.scheduler.frames(30);
    EXPECT_TRUE(main->lobby()->lobby()->isVisible());
    EXPECT_EQ(hallazgos(), QStringList());
    // Back at the table, it shows again.
    ASSERT_TRUE(testkit::click(main->lobby()->child("botonMostrarMesa")));
    fx.scheduler.frames(30);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(main->lobby()->lobby()->isVisible());
}

TEST_F(Marco, theLoweredChatShowsNoHalfLine)
{
    ASSERT_NO_FATAL_FAILURE(sentado());
    ChatMesa* chat = frame()->chatMesa();
    if (chat->posicion() != ChatMesa::POSICION_BAJA)
        chat->ocultarMostrar();
    fx.scheduler.frames(30);
    ASSERT_EQ(chat->posicion(), ChatMesa::POSICION_BAJA);
    EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout("*chatMesa*"), QStringList());
}

TEST_F(Marco, aShownScoreSheetLeavesTheSeatsOverTheFelt)
{
    ASSERT_NO_FATAL_FAILURE(sentado());
    TablaPuntaje* hoja = frame()->tablaPuntaje();
    ASSERT_NE(hoja, nullptr);
    hoja->mostrar();
    fx.scheduler.advance(100);
    EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout("*puesto*"), QStringList());
}

TEST_F(Marco, theWinnersPanelShowsNoEmptyClock)
{
    ASSERT_NO_FATAL_FAILURE(sentado());
    QList<Jugador*> ganadores{JugadoresOnline::getById(QString::fromLatin1(USUARIO))};
    frame()->ganadoresJuego(ganadores, true, false);
    fx.scheduler.advance(4000);
    ASSERT_TRUE(frame()->panelGanadores()->isVisible());
    EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout("*panelGanadores*"), QStringList());
    // The rematch countdown, when the server starts one, shows with its number.
    frame()->mostrarConfirmacionPartido({"0", "15000", "1"});
    EXPECT_TRUE(frame()->panelGanadores()->etiquetaTiempo()->isVisible());
    EXPECT_EQ(testkit::LayoutCheck(*stage).findingsAbout("*panelGanadores*"), QStringList());
}

} // namespace
