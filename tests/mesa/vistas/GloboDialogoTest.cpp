/*
 * Checks the speech balloon in three parts: how its text is cut, escaped and padded, how long it
 * stays up, and where it is placed. etiquetar sets the text and mostrar shows it, starting a
 * six-second hide and a press listener on the stage; whichever ends the balloon first also empties
 * it and cancels the other. The placement tests need no display, since SitioGlobo::para works out
 * the body's corner, the tail's side and its tip from plain rectangles.
 */
#include "UI/mesa/GloboDialogo.h"

#include "MesaVistasFixture.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/SitioGlobo.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

class Globo : public MesaVistasTest {
protected:
    // Built and put on the display at the first call, then reused, so a test controls when the
    // balloon comes into being and successive calls act on the same one.
    GloboDialogo* globo()
    {
        if (!globo_)
            globo_ = enPantalla(new GloboDialogo(QStringLiteral("globoDialogo2")));
        return globo_;
    }
    GloboDialogo* globo_ = nullptr;
};

TEST_F(Globo, lengthsDecideTheCutAndTheLineBreaksInFront)
{
    struct Caso {
        int largo;
        const char* delante;
        int largoMostrado;
    };
    // The lengths sit on both sides of each limit: up to 12 gets two breaks in front, 13 to 24
    // one, 25 and over none. Up to 55 is shown whole; from 56 on, 50 characters and three dots
    // remain, hence 53.
    for (const Caso c :
         {Caso{0, "<br><br>", 0}, Caso{12, "<br><br>", 12}, Caso{13, "<br>", 13}, Caso{24, "<br>", 24},
          Caso{25, "", 25}, Caso{55, "", 55}, Caso{56, "", 53}, Caso{300, "", 53}}) {
        SCOPED_TRACE(c.largo);
        const QString texto(c.largo, QLatin1Char('x'));
        globo()->etiquetar(texto);
        const QString markup = globo()->texto()->htmlText();
        EXPECT_TRUE(markup.startsWith(QLatin1String(c.delante)));
        // The count settles the cases without breaks, because every string starts with an empty
        // one.
        EXPECT_EQ(markup.count(QStringLiteral("<br>")),
                  QString::fromLatin1(c.delante).count(QStringLiteral("<br>")));
        EXPECT_EQ(globo()->texto()->text().trimmed().size(), c.largoMostrado);
        if (c.largo > 55) {
            EXPECT_EQ(globo()->texto()->text(), QString(50, QLatin1Char('x')) + "...");
        }
    }
}

TEST_F(Globo, whatAPlayerTypedShowsLiterallyAndTheCutNeverSplitsAnEntity)
{
    // Length is measured before escaping. These 36 characters fit whole, while their escaped form
    // has 58 and would have been cut.
    globo()->etiquetar(QStringLiteral("<b>hola</b> & <font color='#FF0000'>"));
    EXPECT_EQ(globo()->texto()->text(), "<b>hola</b> & <font color='#FF0000'>");

    // Character 50 is the "&": it is kept whole and escaped after the cut.
    const QString largo = QString(49, QLatin1Char('a')) + "&" + QString(20, QLatin1Char('b'));
    const QString markup = GloboDialogo::markupDe(largo);
    EXPECT_EQ(markup, QString(49, QLatin1Char('a')) + "&amp;...");
    globo()->etiquetar(largo);
    EXPECT_EQ(globo()->texto()->text(), QString(49, QLatin1Char('a')) + "&...");
    // A "<" just past the cut is dropped whole with the rest.
    EXPECT_EQ(
        GloboDialogo::markupDe(QString(50, QLatin1Char('a')) + "<script>" + QString(10, QLatin1Char('c'))),
        QString(50, QLatin1Char('a')) + "...");
}

TEST_F(Globo, aCutKeepsACharacterOfTwoUnitsWhole)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
    // The two units are the 50th and 51st, so a plain cut at 50 would leave half a character. The
    // cut steps back to 49 instead, and the whole emoji goes.
    const QString texto = QString(49, QLatin1Char('a')) + emoji + QString(10, QLatin1Char('b'));
    EXPECT_EQ(GloboDialogo::markupDe(texto), QString(49, QLatin1Char('a')) + "...");
}

TEST_F(Globo, aPrivateBalloonShowsItsMarkOverALighterBackground)
{
    globo()->setPrivado(true);
    EXPECT_TRUE(globo()->etiquetaPrivado()->isVisibleTo(globo()));
    EXPECT_EQ(globo()->etiquetaPrivado()->text(), Idioma::getEtiqueta("Privado"));
    EXPECT_FALSE(globo()->etiquetaPrivado()->text().isEmpty());
    EXPECT_DOUBLE_EQ(globo()->fondo()->alpha(), 0.8);
    globo()->setPrivado(false);
    EXPECT_FALSE(globo()->etiquetaPrivado()->isVisibleTo(globo()));
    EXPECT_DOUBLE_EQ(globo()->fondo()->alpha(), 1.0);
}

TEST_F(Globo, aShownBalloonHidesAfterSixSecondsAndEachShowRestartsThem)
{
    EXPECT_FALSE(globo()->isVisible());
    globo()->etiquetar(QStringLiteral("hola"));
    globo()->mostrar();
    EXPECT_TRUE(globo()->isVisible());
    advance(4000);
    globo()->etiquetar(QStringLiteral("otra vez"));
    globo()->mostrar();
    // Counted from the second show. Had the first hide stayed pending, the balloon would have gone
    // 2000 ms after it, at 6000 in all.
    advance(5999);
    EXPECT_TRUE(globo()->isVisible());
    EXPECT_EQ(globo()->texto()->text().trimmed(), "otra vez");
    advance(1);
    EXPECT_FALSE(globo()->isVisible());
    EXPECT_EQ(globo()->texto()->text(), "");
    EXPECT_FALSE(globo()->hidePendiente());
}

TEST_F(Globo, aPressHidesAndEmptiesItAndThePressListenerGoes)
{
    // Read before globo() first builds the balloon, so a listener left by its construction would
    // show up in the counts too.
    const int antes = stage().listenerCount(platform::ViewEvents::MOUSE_DOWN);
    globo()->etiquetar(QStringLiteral("hola"));
    globo()->mostrar();
    globo()->mostrar(); // one press listener, one pending hide
    EXPECT_EQ(stage().listenerCount(platform::ViewEvents::MOUSE_DOWN), antes + 1);
    // The balloon only informs: the press is not its own, yet it hides it.
    EXPECT_FALSE(testkit::press(globo()));
    EXPECT_FALSE(globo()->isVisible());
    EXPECT_EQ(globo()->texto()->text(), "");
    EXPECT_FALSE(globo()->hidePendiente());
    EXPECT_EQ(stage().listenerCount(platform::ViewEvents::MOUSE_DOWN), antes);
    // Lets the original six seconds run out, to show that the cancelled hide has no late effect.
    advance(6000);
    EXPECT_FALSE(globo()->isVisible());
}

TEST_F(Globo, aPressBesideItOrOnAHiddenOneLeavesItAlone)
{
    globo()->mostrar();
    // The listener is on the stage and hears presses anywhere, so the balloon has to check for
    // itself that the point is inside it and that it is visible. The hide still pending at the end
    // shows that the press on the hidden balloon was ignored.
    testkit::clickAt(globo(),
                     globo()->mapToScene(QPointF(GloboDialogo::ANCHO + 40, GloboDialogo::ALTO + 40)));
    EXPECT_TRUE(globo()->isVisible());
    globo()->setVisible(false); // hidden with its frame, say
    testkit::clickAt(globo(), globo()->mapToScene(QPointF(GloboDialogo::ANCHO / 2, GloboDialogo::ALTO / 2)));
    EXPECT_TRUE(globo()->hidePendiente());
}

TEST_F(Globo, aBalloonDestroyedBeforeItsHideLeavesNothingBehind)
{
    auto* g = new GloboDialogo();
    // Leaves a six-second hide pending when the balloon is deleted. Advancing past it has nothing
    // to compare; the test passes if the hide does not act on the deleted object.
    g->mostrar();
    delete g;
    advance(7000);
}

TEST(ReglaGlobo, chatLinesNeedTheUsersChatAndTheRulesOthersAlwaysShow)
{
    struct Caso {
        bool chat, error, chatUsuario, reglas, muestra;
    };
    // Only a chat line that is not an error needs both the user's setting and the rules. An error
    // shows with both off, and so does anything that is not chat.
    for (const Caso c : {Caso{true, false, true, true, true}, Caso{true, false, false, true, false},
                         Caso{true, false, true, false, false}, Caso{true, true, false, false, true},
                         Caso{false, false, false, false, true}, Caso{false, false, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.chat << c.error << c.chatUsuario << c.reglas);
        EXPECT_EQ(GloboDialogo::debeMostrarse(c.chat, c.error, c.chatUsuario, c.reglas), c.muestra);
    }
}

TEST_F(Globo, aRecipientButtonIsAHiddenClickAreaWithItsSeat)
{
    auto* b = enPantalla(new BotonInvisible(QStringLiteral("botonInvisible3")));
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(b->handCursor());
    b->setPuesto(3);
    EXPECT_EQ(b->puesto(), 3);
    // It starts hidden, so it has to be shown before it can take the click.
    b->setVisible(true);
    int clics = 0;
    b->addEventListener(platform::ViewEvents::CLICK, b, [&](const platform::Event&) { ++clics; });
    EXPECT_TRUE(testkit::click(b));
    EXPECT_EQ(clics, 1);
}

// Where a balloon stands: beside its speaker's plate, away from the table's middle where it
// fits, inside the free zone and off what must stay clear, its tail reaching the plate.
TEST(SitioDelGlobo, aBalloonStandsBesideItsPlateAwayFromTheMiddleAndOffWhatMustStayClear)
{
    using Lado = GloboDialogo::Lado;
    const QRectF zona(0, 46, 750, 564);
    const QPointF medio(380, 320);
    const QRectF derecha(612, 256, 130, 84);
    const QRectF arriba(326, 74, 130, 84);
    const QRectF izquierda(8, 256, 130, 84);
    const QRectF cabecera(8, 46, 388, 28);
    const QRectF marcas(462, 80, 92, 76);
    struct Caso {
        const char* que;
        QRectF placa;
        QList<SitioGlobo::Evitar> evitar;
        Lado cola; // the bubble's side the tail leaves
    };
    // Both side plates have their centre at y 298, above the middle's 320, so over the plate is
    // the way out from the middle. The plate across starts at y 74, only 28 below the zone's top,
    // and the header fills that strip.
    const Caso casos[] = {
        {"the right seat: over its plate, the edge leaves no room beside", derecha, {}, Lado::Abajo},
        {"the right seat with the upper corner taken: under it",
         derecha,
         {{QRectF(541, 114, 130, 84)}},
         Lado::Arriba},
        {"the seat across: the bar leaves no room over it, its marks take the right",
         arriba,
         {{cabecera}, {marcas}},
         Lado::Derecha},
        {"the left seat: over its plate", izquierda, {}, Lado::Abajo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const SitioGlobo s = SitioGlobo::para(c.placa, c.evitar, zona, medio);
        // cuerpo is the body's top left corner in the plate's coordinates, while punta is relative
        // to that corner and has to be added to it.
        const QRectF cuerpo(s.cuerpo, QSizeF(GloboDialogo::ANCHO, GloboDialogo::ALTO));
        EXPECT_EQ(s.lado, c.cola);
        EXPECT_TRUE(zona.contains(cuerpo));
        for (const SitioGlobo::Evitar& e : c.evitar)
            EXPECT_FALSE(cuerpo.intersects(e.rect));
        // The tip touches the plate's edge on the balloon's side.
        const QPointF punta = s.cuerpo + s.punta;
        EXPECT_TRUE(c.placa.adjusted(-0.5, -0.5, 0.5, 0.5).contains(punta)) << punta.x() << "," << punta.y();
        // The plate is shrunk by one unit on each side, so touching its edge is allowed but
        // covering it is not.
        EXPECT_FALSE(cuerpo.intersects(c.placa.adjusted(1, 1, -1, -1)));
    }
}

TEST(SitioDelGlobo, withEverySideTakenTheBalloonTakesTheSideThatCoversLeast)
{
    const QRectF zona(0, 46, 750, 564);
    const QRectF placa(300, 300, 130, 84);
    // Above, below and right weigh 2 each, the left side 1.
    const QList<SitioGlobo::Evitar> evitar{{QRectF(200, 180, 330, 110), 2},
                                           {QRectF(430, 250, 200, 200), 2},
                                           {QRectF(200, 394, 330, 100), 2},
                                           {QRectF(100, 320, 60, 40), 1}};
    const SitioGlobo s = SitioGlobo::para(placa, evitar, zona, QPointF(380, 320));
    // The tail leaves on the right because the balloon stands to the left of the plate, where the
    // obstacle weighs 1 instead of 2.
    EXPECT_EQ(s.lado, GloboDialogo::Lado::Derecha);
}

TEST(SitioDelGlobo, alongOneSideTheBalloonCoversLessOfAnotherBalloonsWords)
{
    const QRectF zona(0, 46, 750, 564);
    const QRectF placa(300, 300, 130, 84);
    // Above, left and right are taken by seats; under the plate two balloons stand apart. Each
    // place below covers one or both: of the two that cover one, the one that covers less of it.
    const QList<SitioGlobo::Evitar> evitar{{QRectF(0, 150, 750, 140), 5},
                                           {QRectF(0, 290, 290, 100), 5},
                                           {QRectF(440, 290, 310, 100), 5},
                                           {QRectF(0, 400, 330, 80), 2, -1, true},
                                           {QRectF(390, 400, 360, 80), 2, -1, true}};
    const SitioGlobo s = SitioGlobo::para(placa, evitar, zona, QPointF(380, 320));
    EXPECT_EQ(s.lado, GloboDialogo::Lado::Arriba);
    // The body's right edge falls on the plate's centre, x 365. The left balloon ends at 330,
    // leaving 35 units uncovered; starting at 365 instead would leave only 25 before the right one
    // at 390, and so cover 10 more.
    EXPECT_EQ(s.cuerpo, QPointF(placa.center().x() - GloboDialogo::ANCHO, placa.bottom() + GloboDialogo::COLA));
}
