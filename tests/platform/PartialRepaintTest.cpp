// The stage repaints only what changed. What the window shows after a run of partial repaints is
// what a full render of the scene shows: every change of a view (moves, states, texts, filters,
// masks, 3D turns, deletions) announces the areas it leaves and the areas it covers.
#include "ServicesFixture.h"
#include "ShownStage.h"
#include "platform/CardArt.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Makes a view filled with one colour. The painter runs on later repaints, long after this
// function has returned, so it holds the rectangle and the colour by value.
View* caja(const QString& nombre, const QRectF& r, const QColor& c, View* padre)
{
    auto* v = new View(nombre, padre);
    v->setPainter(r, [r, c](QPainter& p) { p.fillRect(r, c); });
    return v;
}

// Makes a view showing the named art in a 65 by 100 box, with its position given in the parent's
// coordinates.
View* carta(const QString& arte, const QPointF& en, View* padre)
{
    auto* v = new View(arte, padre);
    v->setArt(arte, QRectF(0, 0, 65, 100));
    v->setPos(en);
    return v;
}

// Builds a small scene with one view of each kind whose changes are tested: card art, a painted
// box, text fields with and without auto size, and a view with several states. ShownStage then
// offers two pictures of it: the screen as left by partial repaints, and a full render to compare
// it with.
class PartialRepaint : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        mesa = stage().layer(Layer::Table);
        fondo = caja("fondo", QRectF(0, 0, 300, 200), QColor(0x20, 0x40, 0x80), mesa);
        fondo->setPos(400, 350);
        siete =
            carta(CardArt::faceName(CardArt::Deck::French, "7", "C"), {20, 20}, stage().layer(Layer::Cards));
        rey = carta(CardArt::faceName(CardArt::Deck::Spanish, "12", "O"), {120, 20},
                    stage().layer(Layer::Cards));
        dorso = carta(CardArt::backName(CardArt::Deck::French), {220, 20}, stage().layer(Layer::Cards));
        texto = new TextField("texto");
        texto->setSize(200, 30);
        texto->setFontSize(18);
        texto->setText("Buraco 1250");
        texto->setPos(20, 300);
        stage().add(texto, Layer::Windows);
        // This box is sized around its centre to fit the text, so a new text moves both its left
        // and its right edge. The plain field above keeps the size it was given.
        ajustado = new TextField("ajustado");
        ajustado->setAutoSize(TextField::AutoSize::Center);
        ajustado->setSize(200, 24);
        ajustado->setFontSize(14);
        ajustado->setText("¡Te toca!");
        ajustado->setPos(300, 250);
        stage().add(ajustado, Layer::Windows);
        // The two states differ on all four sides. At (600, 100) the small one covers x 600 to 620
        // and y 100 to 120, the large one x 580 to 660 and y 80 to 140. Going back to the small
        // state must therefore clean a border all around it.
        estados = new View("estados", mesa);
        estados->addState("chico", QRectF(0, 0, 20, 20),
                          [](QPainter& p) { p.fillRect(0, 0, 20, 20, Qt::yellow); });
        estados->addState("grande", QRectF(-20, -20, 80, 60),
                          [](QPainter& p) { p.fillRect(-20, -20, 80, 60, Qt::magenta); });
        estados->setPos(600, 100);
        // Created last, when the scene is complete, so that the views above belong to the first
        // paint and do not count as changes.
        shown = std::make_unique<testkit::ShownStage>(stage());
    }

    // Plain pointers into the stage's tree, which owns the views. The last two steps of the long
    // test delete siete and fondo, and a mask view placed in fondo goes with it, so a step added
    // after them must not touch these.
    View* mesa = nullptr;
    View* fondo = nullptr;
    View *siete = nullptr, *rey = nullptr, *dorso = nullptr, *estados = nullptr;
    TextField *texto = nullptr, *ajustado = nullptr;
    // The last member, so it is destroyed first, while the stage it watches still exists.
    std::unique_ptr<testkit::ShownStage> shown;
};

TEST_F(PartialRepaint, everyChangeOfAViewLeavesTheScreenAsAFullRenderShowsIt)
{
    // The steps build on this picture, so the test stops here if the first paint is already wrong.
    ASSERT_EQ(shown->difference(16), QRect()) << "first paint";
    // Filled by one step and used by a later one, so the steps capture it by reference; it is
    // still null when the table is built.
    View* mascara = nullptr;
    // The steps are cumulative and their order matters. For example, siete moves to (330, 140) and
    // rey to (350, 160), so the two cards share an area of 45 by 80, and bringing one to the front
    // really changes pixels. A step inserted in between changes the scene that the later ones
    // start from.
    const struct {
        const char* que;
        std::function<void()> cambio;
    } pasos[] = {
        {"a card moves", [&] { siete->setPos(330, 140); }},
        {"a card moves under another", [&] { rey->setPos(350, 160); }},
        {"a card comes to the front", [&] { siete->bringToFront(); }},
        {"a card is scaled", [&] { dorso->setScaleXY(1.6); }},
        {"a card is rotated", [&] { dorso->setRotationDeg(30); }},
        {"a card turns in 3D", [&] { rey->setRotationY(60); }},
        {"it turns back", [&] { rey->setRotationY(0); }},
        {"a card fades", [&] { siete->setAlpha(0.3); }},
        {"a card is hidden", [&] { siete->setVisible(false); }},
        {"it shows again", [&] { siete->setVisible(true); }},
        {"a larger state", [&] { estados->gotoState("grande"); }},
        {"a smaller state", [&] { estados->gotoState("chico"); }},
        {"longer text", [&] { texto->setText("Buraco 1250 - Beto 980 - Carla 1100"); }},
        {"shorter text", [&] { texto->setText("B"); }},
        {"a smaller text box", [&] { texto->setSize(60, 18); }},
        {"text in a centred box grows", [&] { ajustado->setText("¡Te toca, Ana María! Juega ya"); }},
        {"and shrinks", [&] { ajustado->setText("Ya"); }},
        {"a glow",
         [&] {
             // The glow paints outside the card's own rectangle, so the repainted area has to
             // include that margin.
             dorso->addFilter(GlowFilter{QColor(0xFFD700), 1.0, 12, 12, 2.0});
         }},
        {"a wider glow",
         [&] {
             // Replaces the whole list and does not add a second glow. The margin grows, so the
             // old extent is not enough for the new paint.
             dorso->setFilters({GlowFilter{QColor(0xFFD700), 1.0, 24, 24, 2.0}});
         }},
        {"a drop shadow",
         [&] {
             rey->setFilters({DropShadowFilter{12, 45, Qt::black, 0.8, 6, 6}});
         }},
        {"the filters go",
         [&] {
             // The cards themselves stay as they are; what must be cleaned is the margin around
             // them where the glow and the shadow were.
             dorso->clearFilters();
             rey->clearFilters();
         }},
        {"a tint", [&] { siete->setTint(Qt::red, 0.6); }},
        {"a rectangle mask", [&] { fondo->setMask(QRectF(0, 0, 120, 80)); }},
        {"a mask view",
         [&] {
             // As a child of fondo the mask lives in its coordinates. The later move from (0, 0)
             // to (150, 60) leaves no overlap for a 100 by 100 mask, so one part of fondo must
             // vanish and a separate part must appear.
             mascara = caja("mascara", QRectF(0, 0, 100, 100), Qt::black, fondo);
             fondo->setMask(mascara);
         }},
        {"the mask view moves", [&] { mascara->setPos(150, 60); }},
        {"the mask goes", [&] { fondo->clearMask(); }},
        {"new art of another size",
         [&] { dorso->setArt(CardArt::backName(CardArt::Deck::Tiles), QRectF(0, 0, 110, 212)); }},
        {"content cleared", [&] { estados->clearContent(); }},
        {"a view goes to another parent", [&] { stage().add(rey, Layer::Table); }},
        {"a view is deleted", [&] { delete siete; }},
        {"a subtree is deleted", [&] { delete fondo; }},
    };
    for (const auto& p : pasos) {
        // Each step is painted and compared before the next one, so that a trail is reported under
        // the change that left it. A trail can stay on the screen and fail later steps too, so the
        // first one named is where to look.
        p.cambio();
        shown->paint();
        int n = 0;
        // A trail differs by far more than the antialiasing of a turned edge painted in pieces.
        const QRect d = shown->difference(16, &n);
        EXPECT_EQ(d, QRect()) << p.que << ": " << n << " pixels differ";
        // The pictures are saved only on request. The file names are fixed, so each differing step
        // overwrites the pair before it.
        if (!d.isEmpty() && qEnvironmentVariableIsSet("CARDCLIENT_SHOT_DIR")) {
            const QString dir = qEnvironmentVariable("CARDCLIENT_SHOT_DIR");
            shown->onScreen().save(dir + "/shown.png");
            shown->fullRender().save(dir + "/full.png");
        }
    }
}

TEST_F(PartialRepaint, aSmallChangeRepaintsASmallAreaAndAStillStageNothing)
{
    // Resets the paint count, so that work done while the scene was set up is not taken for a
    // repaint.
    shown->forgetPaints();
    shown->paint();
    EXPECT_EQ(shown->paints(), 0) << "nothing changed";
    estados->gotoState("chico"); // the state it shows: no change
    texto->setText("Buraco 1250");
    shown->paint();
    EXPECT_EQ(shown->paints(), 0) << "the same state and the same text";
    // Same box and same font, so the change concerns the text alone and must cost exactly one
    // paint.
    texto->setText("Buraco 1300");
    shown->paint();
    ASSERT_EQ(shown->paints(), 1);
    // The box with the repaint margin of the text's own item, which the field does not clip.
    const QRect caja = stage().mapFromScene(texto->sceneBoundingRect()).boundingRect().adjusted(-3, -3, 3, 3);
    EXPECT_TRUE(caja.contains(shown->painted().boundingRect())) << "the text's box, not the stage";
}

} // namespace
