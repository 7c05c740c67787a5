// The layout check of the test kit on small trees: each rule finds its fault by view path, and
// the overlaps that are the design pass.
#include "LayoutCheck.h"

#include "../mesa/vistas/MesaVistasFixture.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/ventanas/Ventana.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::View;

namespace {

// Each test hangs views under raiz and compares the exact findings, so a change in the wording of
// a message breaks these tests. The tree stands on no stage except in the last test, which uses
// the fixture's stage and leaves raiz empty.
class Comprobacion : public MesaVistasTest {
protected:
    void TearDown() override
    {
        // The tests never delete what they hang under raiz; only the views put on the stage are
        // deleted by their own test.
        delete raiz;
        MesaVistasTest::TearDown();
    }
    // Hangs v under padre, or under raiz when none is given, with x and y counted from that
    // parent. A view added later is painted over its earlier siblings, so the order of the calls
    // matters to the tests about covering. The pointer comes back with its own type so that calls
    // can be chained.
    template <class T> T* en(T* v, double x, double y, View* padre = nullptr)
    {
        (padre ? padre : raiz)->addChild(v);
        v->setPos(x, y);
        return v;
    }
    static View* caja(const QString& nombre, const QRectF& r)
    {
        auto* v = new View(nombre);
        // The rectangle is captured by value because the painter can run after this function has
        // returned.
        v->setPainter(r, [r](QPainter& p) { p.fillRect(r, Qt::red); });
        return v;
    }
    MarcadorTrick* marcador(const QString& nombre, double x, double y)
    {
        auto* m = en(new MarcadorTrick(nombre), x, y);
        m->show();
        return m;
    }
    // A new check for each call: it reads the tree as it stands now, and no allow or ignore
    // carries over from an earlier one.
    QStringList hallazgos() const { return testkit::LayoutCheck(raiz).findings(); }

    View* raiz = new View(QStringLiteral("main"));
};

TEST_F(Comprobacion, aNeededViewPartlyOffTheStageIsFoundByItsPath)
{
    marcador("marcadorTrick3", 748, 262);
    marcador("marcadorTrick4", 40, 262);
    const QStringList h = hallazgos();
    ASSERT_EQ(h.size(), 1) << h.join('\n').toStdString();
    // Only the start is compared, up to the position; the rest of the message is left free.
    EXPECT_TRUE(h[0].startsWith("off stage: main.marcadorTrick3 (748,262")) << h[0].toStdString();
}

TEST_F(Comprobacion, viewsNobodyNeedsMayLieAnywhere)
{
    // This one spans -20 to 880 across and -10 to 30 down, so it leaves the stage and also crosses
    // the next box, which starts at 10,10. Neither is a needed view, so neither fault is reported.
    en(caja("adorno", QRectF(0, 0, 900, 40)), -20, -10);
    en(caja("otro", QRectF(0, 0, 100, 100)), 10, 10);
    EXPECT_EQ(hallazgos(), QStringList());
}

TEST_F(Comprobacion, twoNeededViewsCoveringEachOtherAreAnOverlap)
{
    marcador("marcadorTrick2", 300, 100);
    marcador("marcadorTrick5", 310, 110);
    EXPECT_EQ(hallazgos(), QStringList{"overlap: main.marcadorTrick2 and main.marcadorTrick5"});
    // The two patterns excuse a pair of views, one matching each; the ? stands for the single
    // digit 5 here.
    EXPECT_EQ(testkit::LayoutCheck(raiz).allow("*.marcadorTrick2", "*.marcadorTrick?").findings(),
              QStringList());
}

TEST_F(Comprobacion, theCardsOfOnePileMayFanButNotCoverAnotherPile)
{
    View* mano = en(new View("mano"), 100, 400);
    View* pozo = en(new View("pozo"), 100, 300);
    for (int i = 0; i < 3; ++i)
        en(CartaJuego::deLaFamilia(), 20.0 * i, 0, mano);
    en(CartaJuego::deLaFamilia(QStringLiteral("tope")), 0, 0, pozo);
    EXPECT_EQ(hallazgos(), QStringList());
    // The pile's card rises to 20 above the hand's row at 400, so it now lies across cards of
    // another parent.
    pozo->setY(380);
    const QStringList h = hallazgos();
    // Without this an empty list would pass the loop below with nothing compared.
    ASSERT_FALSE(h.isEmpty());
    for (const QString& linea : h)
        EXPECT_TRUE(linea.startsWith("overlap: main.mano.") && linea.endsWith(" and main.pozo.tope"))
            << linea.toStdString();
}

TEST_F(Comprobacion, aViewOfNothingButCardsIsOnePileButOneThatDrawsMoreIsNot)
{
    View* mazo = en(new View("mazo"), 100, 100);
    en(CartaJuego::deLaFamilia(QStringLiteral("muestra")), 20, 10, mazo);
    en(CartaJuego::deLaFamilia(QStringLiteral("dorso1")), 0, 0, mazo);
    EXPECT_EQ(hallazgos(), QStringList());
    // The label sits at 300, away from where the cards start; what counts is that mazo now draws
    // something besides cards, so the same two cards stop being one pile. The message names dorso1
    // first although muestra was added first.
    View* etiqueta = en(caja("etiqueta", QRectF(0, 0, 20, 10)), 300, 0, mazo);
    EXPECT_EQ(hallazgos(), QStringList{"overlap: main.mazo.dorso1 and main.mazo.muestra"});
    etiqueta->setVisible(false);
    EXPECT_EQ(hallazgos(), QStringList()) << "only what is drawn counts";
}

TEST_F(Comprobacion, anythingDrawnOverAWindowThatWaitsIsFoundButNotWhatLiesUnderIt)
{
    auto* ventana = en(new Ventana(QStringLiteral("ventanaPregunta")), 0, 0);
    ventana->setearTipoVentana(Ventana::PREGUNTAR_REENGANCHE);
    // Kept for the last step, which puts a view at x = right - 1, just inside these bounds.
    const QRectF cara = ventana->stageBounds();
    // Added after the window it would be painted over it, hence the move to the back.
    en(caja("debajo", QRectF(0, 0, 200, 200)), 0, 0)->sendToBack();
    EXPECT_EQ(hallazgos(), QStringList());
    en(caja("encima", QRectF(0, 0, 40, 20)), Ventana::panel().center().x(), Ventana::panel().center().y());
    EXPECT_EQ(hallazgos(), QStringList{"over window: main.encima over main.ventanaPregunta"});
    // The window's dimming veil is no part of its face: a view beside the panel is not over it.
    raiz->child("encima")->setPos(cara.right() - 1, 0);
    EXPECT_EQ(hallazgos(), QStringList());
}

TEST_F(Comprobacion, aBalloonOverAnotherSeatsPlateIsFoundButNotOverItsOwn)
{
    auto* puesto = en(new PuestoJugador(QStringLiteral("puesto3")), 600, 262);
    puesto->setIndice(3);
    auto* globo = en(new GloboDialogo(QStringLiteral("globoDialogo3")), 520, 200);
    globo->etiquetar(QStringLiteral("hola"));
    globo->mostrar();
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"), QStringList());
    // The plate keeps its view name puesto3 but now has index 4. The balloon's own seat is told by
    // that index, not by the plate's name, so globoDialogo3 is now over another seat.
    puesto->setIndice(4);
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"),
              QStringList{"balloon over seat: main.globoDialogo3 over main.puesto3"});
}

TEST_F(Comprobacion, aBalloonOverAnEarlierOneIsFoundBesideItIsNot)
{
    auto* primero = en(new GloboDialogo(QStringLiteral("globoDialogo2")), 100, 100);
    primero->etiquetar(QStringLiteral("hola"));
    primero->mostrar();
    // Four units past the first balloon's width, so the two stand side by side.
    auto* segundo = en(new GloboDialogo(QStringLiteral("globoDialogo5")), 100 + GloboDialogo::ANCHO + 4, 100);
    segundo->etiquetar(QStringLiteral("buenas"));
    segundo->mostrar();
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"), QStringList());
    // Now only 60 right of and 30 below the first balloon. The one added later is named as lying
    // over the earlier.
    segundo->setPos(160, 130);
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"),
              QStringList{"balloon over balloon: main.globoDialogo5 over main.globoDialogo2"});
}

TEST_F(Comprobacion, aBalloonOverTheCardsItsSeatDeclaresIsFoundButNotOverItsBacks)
{
    auto* puesto = en(new PuestoJugador(QStringLiteral("puesto3")), 600, 262);
    puesto->setIndice(3);
    puesto->repartirCartasGrandes();
    advance(2000);
    auto* globo = en(new GloboDialogo(QStringLiteral("globoDialogo3")), 560, 150);
    globo->etiquetar(QStringLiteral("Tengo 27"));
    globo->mostrar();
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"), QStringList());
    // Neither balloon nor seat moves; showing the cards is the only change, and it turns an
    // accepted overlap into a finding.
    puesto->mostrarCartasGrandes(Carta(QStringLiteral("7"), QStringLiteral("O")));
    EXPECT_EQ(testkit::LayoutCheck(raiz).findingsAbout("*globo*"),
              QStringList{"balloon over declared cards: main.globoDialogo3 over "
                          "main.puesto3.cartasGrandes.copiaCartaGrande"});
}

TEST_F(Comprobacion, aNeededViewWithSomethingElseDrawnOverItIsCovered)
{
    auto* puesto = en(new PuestoJugador(QStringLiteral("puesto2")), 350, 80);
    puesto->setIndice(2);
    EXPECT_EQ(hallazgos(), QStringList());
    // A felt raised over the seat, then put back under it.
    View* pano = en(caja("pano", QRectF(0, 0, 600, 300)), 100, 100);
    // The felt spans 100 to 700 across and 100 to 400 down and was added last. It is not a needed
    // view itself, so the fault is reported as covered and not as an overlap.
    EXPECT_EQ(hallazgos(), QStringList{"covered: main.puesto2 under main.pano"});
    pano->sendToBack();
    EXPECT_EQ(hallazgos(), QStringList());
}

TEST_F(Comprobacion, aTextRightUnderASeatsPlateReadsAsThatPlayers)
{
    auto* puesto = en(new PuestoJugador(QStringLiteral("puesto4")), 32, 262);
    puesto->setIndice(4);
    auto* tipo = en(new platform::TextField(QStringLiteral("puntos")), 8, 358);
    tipo->setSize(120, 20);
    tipo->setText(QStringLiteral("Quick"));
    EXPECT_EQ(hallazgos(), QStringList{"reads as the seat's: main.puntos under main.puesto4"});
    // Above the seat's origin at 262 and 300 to its right, the same text is no longer taken for
    // the seat's.
    tipo->setPos(332, 56);
    EXPECT_EQ(hallazgos(), QStringList());
}

TEST_F(Comprobacion, aClockShownWithoutItsNumberIsEmpty)
{
    auto* cuenta = en(new platform::TextField(QStringLiteral("displayReloj")), 300, 300);
    EXPECT_EQ(hallazgos(), QStringList{"empty clock: main.displayReloj"});
    cuenta->setText(QStringLiteral("12"));
    EXPECT_EQ(hallazgos(), QStringList());
}

TEST_F(Comprobacion, ignoredViewsAndHiddenOnesAreLeftOut)
{
    marcador("marcadorTrick3", 748, 262);
    // One unit from the other marker, this would be off the stage and overlapping too if it were
    // shown; being hidden, it needs no ignore.
    auto* oculto = marcador("marcadorTrick4", 749, 262);
    oculto->hide();
    EXPECT_EQ(testkit::LayoutCheck(raiz).ignore("*.marcadorTrick3").findings(), QStringList());
}

TEST_F(Comprobacion, onAStageEveryLayerIsWalkedInPaintOrder)
{
    platform::Stage& s = stage();
    auto* ventana = new Ventana(QStringLiteral("ventanaPregunta"));
    ventana->setearTipoVentana(Ventana::PREGUNTAR_REENGANCHE);
    s.add(ventana, platform::Layer::Table);
    View* aviso = caja("aviso", QRectF(0, 0, 60, 30));
    aviso->setPos(Ventana::panel().center());
    s.add(aviso, platform::Layer::Notices);
    // Checked through a stage, paths begin with the layer's name, not with main.
    EXPECT_EQ(testkit::layoutFindings(s),
              QStringList{"over window: notices.aviso over table.ventanaPregunta"});
    // TearDown deletes only raiz, so each view is taken off the stage and then deleted here,
    // leaving the stage no pointer to a dead view.
    aviso->removeFromParent();
    delete aviso;
    ventana->removeFromParent();
    delete ventana;
}

} // namespace
