/*
 * Drives the winners' panel through its rematch countdown, its showing, its buttons and its
 * delayed appearance after a match. Ganadores builds the panel inside a frame view and hands it
 * the recording link, so clicks end up as entries in respuestas and publicaciones. The tests step
 * time with advance() and then read clock text, visibility, child order and sounds. Revancha
 * covers the small rematch panel, whose current instance is tracked through a guarded pointer.
 */
#include "UI/mesa/PanelGanadores.h"

#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/PanelRevancha.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

#include <QPointer>

class Ganadores : public PanelesFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it fills the callbacks of enlace, which is handed to
        // the panel below.
        PanelesFixture::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
        panel = new PanelGanadores(marco);
        panel->setEnlace(enlace);
    }
    QString reloj() const { return panel->displayReloj()->text(); }

    platform::View* marco = nullptr;
    PanelGanadores* panel = nullptr;
};

TEST_F(Ganadores, theRematchCountdownShowsTheSecondsAndStepsFromTheirWholePart)
{
    struct Caso {
        int ms;
        QStringList pasos; // shown at 0, 1, 2 ... s
    };
    // 12500 ms shows 12.5 first, then steps from the whole part 12 to 11 and 10. 999 ms has whole
    // part 0, so its first step has no lower number to show and the text stays at 0.999.
    const Caso casos[] = {
        {15000, {"15", "14", "13"}}, {12500, {"12.5", "11", "10"}}, {999, {"0.999", "0.999"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ms);
        panel->iniciarCountdown(c.ms);
        for (const QString& paso : c.pasos) {
            // The text is read before time moves, so the first entry is what stands at the very
            // start of the count.
            EXPECT_EQ(reloj(), paso);
            advance(1000);
        }
    }
    EXPECT_FALSE(panel->contando()); // 999 stopped at its first step
    panel->iniciarCountdown(2000);
    advance(1000);
    EXPECT_EQ(reloj(), "1");
    advance(1000);
    // The step that would reach 0 ends the count instead and leaves the last text, so 1 stays.
    EXPECT_EQ(reloj(), "1");
    EXPECT_FALSE(panel->contando());
}

TEST_F(Ganadores, aNewCountdownReplacesTheRunningOne)
{
    panel->iniciarCountdown(15000);
    advance(2000);
    panel->iniciarCountdown(10000);
    advance(1000);
    // Had the first count gone on, it would write 12 at this moment or take an extra step from 10.
    EXPECT_EQ(reloj(), "9");
    advance(1000);
    EXPECT_EQ(reloj(), "8");
}

TEST_F(Ganadores, leavingHidesThePanelAndStopsItsCountWithoutAnsweringItself)
{
    panel->mostrar({yo()}, true);
    panel->iniciarCountdown(15000);
    // The frame's own handler answers the rematch, once.
    panel->botonAbandonar()->addEventListener(platform::ViewEvents::CLICK, marco,
                                              [this](const platform::Event&) { enlace.responder(false); });
    testkit::click(panel->botonAbandonar());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->contando());
    // A panel that also answered through its own link would leave a second entry here.
    EXPECT_EQ(respuestas, QStringList{"NO"});
}

TEST_F(Ganadores, theFramesShowingPlacesTheLabelledPanelOnTop)
{
    // This sibling starts above the panel, so the index check below shows that mostrar() raises
    // it.
    new platform::View(QStringLiteral("otro"), marco);
    panel->mostrar({yo()}, true);
    EXPECT_EQ(panel->pos(), QPointF(PanelGanadores::X, PanelGanadores::Y));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(marco->childIndex(panel), marco->numChildren() - 1);
    EXPECT_EQ(panel->botonRevancha()->etiqueta()->text(), Idioma::getEtiqueta("aceptarRevancha"));
    EXPECT_EQ(panel->botonPublicar()->etiqueta()->text(), Idioma::getEtiqueta("aceptarPublicar"));
    EXPECT_EQ(panel->etiquetaTiempo()->text(), Idioma::getEtiqueta("tiempoRestante") + ":");
}

TEST_F(Ganadores, publishingTellsTheSceneTheResultStory)
{
    panel->mostrar({yo()}, true);
    testkit::click(panel->botonPublicar());
    panel->mostrar({jugador("5", "Beto")}, false);
    testkit::click(panel->botonPublicar());
    ASSERT_EQ(publicaciones.size(), 2);
    // The strings are image, description, caption and type, in the order the recording link stores
    // them; index 2 is therefore the caption.
    EXPECT_EQ(publicaciones[0], (QStringList{Idioma::getEtiqueta("dialogo1_imagen"),
                                             Idioma::getEtiqueta("dialogo1_descripcion"),
                                             Idioma::getEtiqueta("dialogo1_caption_ganador"), "1"}));
    EXPECT_EQ(publicaciones[1][2], Idioma::getEtiqueta("dialogo1_caption_perdedor"));
}

TEST_F(Ganadores, leavingDuringTheMatchReportsTheLossWithoutButtons)
{
    panel->informarPerdioAlAbandonar();
    EXPECT_EQ(panel->titulo()->text(), Idioma::getResultado("perdiste").toUpper() + "!");
    // propio() reads each button's own flag, so the result does not depend on whether the panel
    // itself is showing.
    EXPECT_FALSE(propio(panel->botonAbandonar()));
    EXPECT_FALSE(propio(panel->botonPublicar()));
    EXPECT_FALSE(propio(panel->botonRevancha()));
    EXPECT_EQ(sonido->names(), QStringList{"cheerPerdiste"});
    Configuracion::setSONIDO_ON(false);
    panel->informarPerdioAlAbandonar();
    // The second report came with sound off, so the list still holds the one name from the first.
    EXPECT_EQ(sonido->names().size(), 1);
    panel->etiquetar({yo()}, true);
    // Labelling for a new end brings back the button that the loss report hid, so the same panel
    // can serve again.
    EXPECT_TRUE(propio(panel->botonRevancha()));
}

TEST_F(Ganadores, theLevelFlagAndBackgroundFollowTheUser)
{
    JugadorData d = yo()->data();
    d.nivel = "3";
    yo()->setData(d);
    // The colour is obtained through this callback, so it is set before etiquetar() applies the
    // background.
    ColorMesa::setConsulta([] { return std::optional<QString>(QStringLiteral("rojo")); });
    panel->etiquetar({yo()}, true);
    EXPECT_EQ(panel->banderaNivel()->currentState(), "B");
    EXPECT_EQ(panel->fondo()->currentState(), "rojo");
}

class Revancha : public PanelesFixture {};

TEST_F(Revancha, aNewSmallPanelTakesTheEarlierOffSoOnlyOneAnswers)
{
    auto* marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")));
    QPointer<PanelRevancha> actual;
    // primero is a guarded pointer of its own, because actual moves on to the second panel and
    // could not show what became of the first.
    QPointer<PanelRevancha> primero = PanelRevancha::poner(marco, actual, enlace);
    PanelRevancha* segundo = PanelRevancha::poner(marco, actual, enlace);
    EXPECT_EQ(actual, segundo);
    EXPECT_EQ(segundo->pos(), QPointF(PanelRevancha::X, PanelRevancha::Y));
    // The earlier panel is detached at once but deleted later, so it can still be read here;
    // primero turns null only after borrarPendientes().
    EXPECT_EQ(primero->parentView(), nullptr);
    EXPECT_EQ(segundo->botonAbandonar()->etiqueta()->text(), Idioma::getEtiqueta("abandonarMesa"));
    testkit::click(segundo->botonRevancha());
    EXPECT_EQ(respuestas, QStringList{"SI"});
    EXPECT_EQ(segundo->parentView(), nullptr);
    borrarPendientes();
    EXPECT_TRUE(actual.isNull());
    EXPECT_TRUE(primero.isNull());
    PanelRevancha* tercero = PanelRevancha::poner(marco, actual, enlace);
    testkit::click(tercero->botonAbandonar());
    EXPECT_EQ(respuestas, (QStringList{"SI", "NO"}));
    PanelRevancha::quitar(actual); // already gone: harmless
}

TEST_F(Ganadores, theWinnersShowThreeSecondsAfterTheEndOnTopOfWhatCameMeanwhile)
{
    // Moved away first, so the position check below shows that the delayed showing puts the panel
    // back in its place.
    panel->setPos(0, 0);
    panel->programarMostrar({yo()}, true);
    // One millisecond short of the three seconds, neither the panel nor its sound may have come.
    advance(2999);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(sonido->names().isEmpty());
    advance(1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPointF(-50, 24));
    new platform::View(QStringLiteral("globo"), marco); // added right after
    advance(10);
    // The view added after the showing would cover the panel; it must be back on top within these
    // 10 ms.
    EXPECT_EQ(marco->childIndex(panel), marco->numChildren() - 1);
}

TEST_F(Ganadores, aTearDownCancelsTheWinnersOfTheOldTable)
{
    panel->programarMostrar({yo()}, true);
    advance(1000);
    panel->cancelarProgramados();
    EXPECT_FALSE(panel->mostrarPendiente());
    // Five seconds go well past the three-second delay, so a showing that survived the cancel
    // would appear here.
    advance(5000);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(sonido->names().isEmpty());
    // A newer end replaces a pending one: one showing only.
    panel->programarMostrar({yo()}, true);
    advance(1000);
    panel->programarMostrar({jugador("5", "Beto")}, false);
    // The first showing would fall due two seconds into this wait, the second at its end. Only the
    // loser's cheer may sound, so the first was dropped.
    advance(3000);
    EXPECT_EQ(sonido->names(), QStringList{"cheerPerdiste"});
}
