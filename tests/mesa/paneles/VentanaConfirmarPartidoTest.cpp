/*
 * Checks the window that asks whether to start the match. The time given to iniciar() decides how
 * it behaves: with time it rings, counts down and takes cancel as a refusal; with 0 it asks about
 * the players present and the second button just closes it. Answers pass through enlace into
 * respuestas. Further tests cover reopening, growing into place, the background colour and a
 * language load.
 */
#include "UI/mesa/VentanaConfirmarPartido.h"

#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

class Confirmar : public PanelesFixture {
protected:
    VentanaConfirmarPartido* abrir(int ms)
    {
        // Later calls reuse the window, so tests that reopen it also meet whatever the earlier
        // opening left behind.
        if (!v) {
            marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
            v = new VentanaConfirmarPartido(marco);
            v->setEnlace(enlace);
        }
        v->iniciar(ms);
        platform::Tween::killTweensOf(v); // grown to its place
        return v;
    }
    QString tiempo() const { return v->etiquetaTiempo()->text(); }
    QString conNumero(int n) const
    {
        return Idioma::getEtiqueta("tiempoRestante") + ": " + QString::number(n);
    }

    platform::View* marco = nullptr;
    VentanaConfirmarPartido* v = nullptr;
};

TEST_F(Confirmar, fifteenSecondsCountDownToOneAndTheOneStays)
{
    abrir(15000);
    EXPECT_EQ(tiempo(), conNumero(15));
    EXPECT_EQ(sonido->names(), QStringList{"campanaConfirmacion"});
    EXPECT_EQ(v->mensaje()->text(), Idioma::getEtiqueta("deseaComenzarPartido"));
    EXPECT_EQ(v->descripcion()->text(), "");
    EXPECT_EQ(v->botonCancelar()->etiqueta()->text(), Idioma::getEtiqueta("cancelar"));
    // Fourteen steps lead from 15 to 1. There is no step to 0, so the five further seconds leave
    // the text alone.
    for (int n = 14; n >= 1; --n) {
        advance(1000);
        EXPECT_EQ(tiempo(), conNumero(n));
    }
    advance(5000);
    EXPECT_EQ(tiempo(), conNumero(1));
    EXPECT_TRUE(v->isVisible()); // running out neither answers nor closes
    EXPECT_TRUE(respuestas.isEmpty());
}

TEST_F(Confirmar, partSecondsAreCutToWholeOnes)
{
    abrir(1500);
    EXPECT_EQ(tiempo(), conNumero(1));
    v->cerrar();
    abrir(999);
    EXPECT_EQ(tiempo(), conNumero(0));
    // Although 0 is shown, the count runs: it depends on the time given being above zero, not on
    // the whole seconds displayed.
    EXPECT_TRUE(v->contando());
}

TEST_F(Confirmar, withNoTimeItAsksAboutThePlayersPresentAndWaitOnlyCloses)
{
    abrir(0);
    EXPECT_FALSE(v->etiquetaTiempo()->isVisible());
    EXPECT_TRUE(sonido->names().isEmpty());
    EXPECT_FALSE(v->contando());
    EXPECT_EQ(v->descripcion()->text(), Idioma::getEtiqueta("deseaComenzarConJugadoresActuales"));
    EXPECT_EQ(v->botonCancelar()->etiqueta()->text(), Idioma::getEtiqueta("esperar"));
    testkit::click(v->botonCancelar());
    EXPECT_FALSE(v->isVisible());
    // Waiting sends no refusal, unlike the same button while time runs.
    EXPECT_TRUE(respuestas.isEmpty());
}

TEST_F(Confirmar, acceptAnswersYesOnceAndALateClickDoesNothing)
{
    abrir(15000);
    testkit::click(v->botonAceptar());
    EXPECT_EQ(respuestas, QStringList{"SI"});
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->contando());
    v->setVisible(true); // a click that lands after the answer
    testkit::click(v->botonAceptar());
    testkit::click(v->botonCancelar());
    // The first answer used up both buttons, so a late click can neither repeat the yes nor
    // contradict it with a no.
    EXPECT_EQ(respuestas, QStringList{"SI"});
}

TEST_F(Confirmar, cancelRefusesWhileTheTimeRuns)
{
    abrir(15000);
    testkit::click(v->botonCancelar());
    EXPECT_EQ(respuestas, QStringList{"NO"});
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->contando());
}

TEST_F(Confirmar, acceptDoesNothingUntilItIsBound)
{
    // Built by hand because abrir() calls iniciar(), which binds the buttons; starting the
    // countdown alone does not.
    marco = enPantalla(new platform::View());
    v = new VentanaConfirmarPartido(marco);
    v->setEnlace(enlace);
    v->setVisible(true);
    v->iniciarCountdown(15000);
    testkit::click(v->botonAceptar());
    EXPECT_TRUE(respuestas.isEmpty());
    v->agregarListeners();
    testkit::click(v->botonAceptar());
    EXPECT_EQ(respuestas, QStringList{"SI"});
}

TEST_F(Confirmar, reopeningWhileItCountsStartsOneCountOnly)
{
    abrir(15000);
    advance(3000);
    abrir(10000);
    EXPECT_EQ(tiempo(), conNumero(10));
    advance(1000);
    // Two counts running together would have taken more than one step in this second.
    EXPECT_EQ(tiempo(), conNumero(9));
    // Reopened without time, the earlier refusal is gone too: the wait button only closes.
    abrir(0);
    testkit::click(v->botonCancelar());
    EXPECT_TRUE(respuestas.isEmpty());
}

TEST_F(Confirmar, itOpensOnTopOfTheFrameAndOnTheWebBuildGrowsIntoPlace)
{
    marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
    v = new VentanaConfirmarPartido(marco);
    // Placed over the window, so the index check shows that iniciar() raises it.
    new platform::View(QStringLiteral("encima"), marco);
    v->setPos(160, 150);
    v->iniciar(15000);
    EXPECT_EQ(marco->childIndex(v), marco->numChildren() - 1);
    // Growth starts at half size with the window moved by (180, 100), from (160, 150) to (340,
    // 250). It is back at full size and place after 500 ms.
    EXPECT_EQ(v->scaleX(), 0.5);
    EXPECT_EQ(v->pos(), QPointF(340, 250));
    advance(200);
    EXPECT_GT(v->scaleX(), 0.5);
    advance(300);
    EXPECT_EQ(v->scaleX(), 1.0);
    EXPECT_EQ(v->pos(), QPointF(160, 150));
    // Reopened while growing, it still grows to the same place.
    v->iniciar(15000);
    advance(100);
    // Here the window is between its starting and final positions. Taking the current position as
    // the target would make it drift with each reopening, so the final place has to be remembered.
    v->iniciar(15000);
    advance(500);
    EXPECT_EQ(v->pos(), QPointF(160, 150));
}

TEST_F(Confirmar, theInstalledAppShowsItAtOnce)
{
    Opciones::setIsApp(true);
    marco = enPantalla(new platform::View());
    v = new VentanaConfirmarPartido(marco);
    v->setPos(160, 150);
    v->iniciar(15000);
    // No time has passed since iniciar(), so full size here means that no growth was started.
    EXPECT_EQ(v->scaleX(), 1.0);
    EXPECT_EQ(v->pos(), QPointF(160, 150));
}

TEST_F(Confirmar, theBackgroundFollowsTheTableColour)
{
    ColorMesa::setConsulta([] { return std::optional<QString>(QStringLiteral("azul")); });
    abrir(15000);
    EXPECT_EQ(v->fondo()->currentState(), "azul");
    ColorMesa::setConsulta([] { return std::optional<QString>(QStringLiteral("violeta")); });
    abrir(15000);
    // A colour that the background does not take leaves the previous one standing.
    EXPECT_EQ(v->fondo()->currentState(), "azul");
}

TEST_F(Confirmar, aLanguageLoadRelabelsItAsForACountdown)
{
    abrir(0);
    cargarIdioma("en");
    // The window was opened without time, with a wait button. The load writes the countdown texts
    // regardless: the time label without a number, and cancel.
    EXPECT_EQ(tiempo(), Idioma::getEtiqueta("tiempoRestante") + ":");
    EXPECT_EQ(v->botonCancelar()->etiqueta()->text(), Idioma::getEtiqueta("cancelar"));
    EXPECT_FALSE(v->botonSalir()->isVisible());
}
