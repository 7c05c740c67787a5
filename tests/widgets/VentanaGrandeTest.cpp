/*
 * Puts notices on the screen, moves the test clock by hand and follows them to their end. A
 * paused-game notice takes its seconds from abrir() and closes when they run out; a suspended-chat
 * notice is closed by its button. Closing takes a notice off its parent at once, but the object
 * lives on until borrarPendientes(), so the closing tests hold it in a QPointer to see both steps.
 */
#include "UI/ventanas/VentanaGrande.h"

#include "UI/botones/BotonSimple.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "platform/TextField.h"

#include <QPointer>

class Aviso : public WidgetsFixture {
protected:
    VentanaGrande* abrir(int tipo, const QString& nick, int n)
    {
        auto* v = new VentanaGrande();
        v->setearTipoVentana(tipo, nick, n);
        return enPantalla(v);
    }
    static QString cuenta(VentanaGrande* v) { return v->countdown()->contadorEtiqueta()->text(); }
};

TEST_F(Aviso, aNewNoticeHidesItsExtrasAndBelongsToNobody)
{
    VentanaGrande v;
    EXPECT_EQ(v.getIdJugador(), "");
    EXPECT_FALSE(v.countdown()->isVisible());
    EXPECT_FALSE(v.iconoChatSuspendido()->isVisible());
    EXPECT_FALSE(v.botonCerrar()->isVisible());
    EXPECT_FALSE(v.countdown()->contadorEtiqueta2()->isVisible());
    EXPECT_TRUE(v.filters().empty());
    v.setIdJugador("42");
    EXPECT_EQ(v.getIdJugador(), "42");
}

TEST_F(Aviso, aPausedGameCountsDownAndClosesItself)
{
    // The tags in the name must reach the label as typed, not be taken for markup.
    QPointer<VentanaGrande> v = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "<i>Nico</i>", 15);
    EXPECT_EQ(v->titulo()->text(), Idioma::getEtiqueta("juegoEnPausa"));
    EXPECT_EQ(v->subtitulo()->text(), "<i>Nico</i> " + Idioma::getEtiqueta("estaTratandoReconectarse"));
    EXPECT_EQ(v->pie()->text(), Idioma::getEtiqueta("siSeAgotaElTiempo"));
    EXPECT_TRUE(v->countdown()->isVisible());
    EXPECT_EQ(cuenta(v), "15");
    advance(1000);
    EXPECT_EQ(cuenta(v), "14");
    // 14 of the 15 seconds are gone and the notice is still up; the next one closes it.
    advance(13000);
    EXPECT_NE(v->parentView(), nullptr);
    advance(1000);
    EXPECT_EQ(v->parentView(), nullptr);
    EXPECT_FALSE(v->countdown()->timer()->corriendo());
    borrarPendientes();
    EXPECT_TRUE(v.isNull());
    // Runs on after the deletion, so a timer still aimed at the notice would show itself.
    advance(5000);
}

TEST_F(Aviso, closedEarlyTheCountdownStopsAndTheTimedCloseFindsNothing)
{
    QPointer<VentanaGrande> v = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Ana", 15);
    advance(5000);
    v->cerrarVentana();
    EXPECT_EQ(v->parentView(), nullptr);
    EXPECT_FALSE(v->countdown()->timer()->corriendo());
    EXPECT_EQ(cuenta(v), "10");
    advance(10000); // the close comes due while the notice still waits for its deletion
    EXPECT_EQ(cuenta(v), "10");
    borrarPendientes();
    advance(1000);
    EXPECT_TRUE(v.isNull());
}

TEST_F(Aviso, theClockTicksInItsLastSecondsWhileSoundIsOn)
{
    abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Ana", 12);
    // 10 left makes no sound yet; ticking starts below that.
    advance(2000);
    EXPECT_TRUE(sonido->names().isEmpty());
    advance(1000); // 9 left
    EXPECT_EQ(sonido->names(), QStringList{"reloj"});
    Configuracion::setSONIDO_ON(false);
    advance(3000);
    EXPECT_EQ(sonido->names().size(), 1);
}

TEST_F(Aviso, theClockTurnsYellowBelowHalfAndRedBelowThirty)
{
    auto* v = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Ana", 20);
    TimerTurno* reloj = v->countdown()->timer();
    EXPECT_EQ(reloj->tintColor(), QColor(0x5E, 0xFD, 0x28));
    // The clock goes by whole seconds: with 10.4 gone it still counts 10 of 20 left. At 11.4 it is
    // 9, or 45 %, and at 15.4 it is 5, or 25 %.
    advance(10400);
    EXPECT_EQ(reloj->tintColor(), QColor(0x5E, 0xFD, 0x28)); // 50 % is not below half
    advance(1000);
    EXPECT_EQ(reloj->tintColor(), QColor(0xF2, 0xF2, 0x40));
    EXPECT_EQ(v->countdown()->contadorEtiqueta()->tintColor(), QColor(0xF2, 0xF2, 0x40));
    advance(4000);
    EXPECT_EQ(reloj->tintColor(), QColor(0xFF, 0x00, 0x19));
    EXPECT_GT(reloj->currentStateNumber(), 40);
}

TEST_F(Aviso, noSecondsAtAllCloseAtOnce)
{
    QPointer<VentanaGrande> v = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Ana", -4);
    // -4 shows as 0, and the close is left to the scheduler, so the test flushes it before looking
    // at the parent.
    EXPECT_EQ(cuenta(v), "0");
    scheduler().flush();
    EXPECT_EQ(v->parentView(), nullptr);
}

TEST_F(Aviso, aSuspendedChatShowsTheDaysLeftAndClosesOnThePress)
{
    QPointer<VentanaGrande> v = abrir(VentanaGrande::AVISO_CHAT_SUSPENDIDO, {}, 3);
    EXPECT_EQ(v->titulo()->text(), Idioma::getEtiqueta("chatSuspendido"));
    EXPECT_EQ(v->subtitulo()->text(), Idioma::getEtiqueta("noPuedesEscribirChat"));
    EXPECT_EQ(v->pie()->text(),
              Idioma::getEtiqueta("suspensionAunTiene") + "3 " + Idioma::getEtiqueta("diasRestantes"));
    EXPECT_TRUE(v->iconoChatSuspendido()->isVisible());
    EXPECT_FALSE(v->countdown()->isVisible());
    // A press alone closes it, without waiting for the release.
    testkit::press(v->botonCerrar());
    EXPECT_EQ(v->parentView(), nullptr);
}

TEST_F(Aviso, aLanguageChangeLeavesANoticeAsItWasWritten)
{
    auto* v = abrir(VentanaGrande::AVISO_CHAT_SUSPENDIDO, {}, 2);
    const QString titulo = v->titulo()->text();
    cargarIdioma("en");
    // Makes sure the new language has other words for it; otherwise the check below would prove
    // nothing.
    EXPECT_NE(Idioma::getEtiqueta("chatSuspendido"), titulo);
    EXPECT_EQ(v->titulo()->text(), titulo);
}

TEST_F(Aviso, twoPausedPlayersHaveTheirOwnNotices)
{
    QPointer<VentanaGrande> ana = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Ana", 10);
    ana->setIdJugador("1");
    advance(4000);
    QPointer<VentanaGrande> beto = abrir(VentanaGrande::DESCONEXION_JUGADOR_MESA, "Beto", 10);
    beto->setIdJugador("2");
    // Ana has used 4 of her 10 seconds by now; closing Beto's notice must leave her remaining 6
    // running.
    beto->cerrarVentana(); // Beto came back
    EXPECT_NE(ana->parentView(), nullptr);
    EXPECT_EQ(cuenta(ana), "6");
    advance(6000);
    EXPECT_EQ(ana->parentView(), nullptr);
}
