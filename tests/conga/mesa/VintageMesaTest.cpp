// A vintage table with the real frame, table area and hand, the dealer on a fake link: the row of
// groups, the cut button and its window, another's cut and the lay-down window, the user's cut.
#include "../MesaConga.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/MesaRedonda.h"
#include "conga/CongaScene.h"
#include "conga/UI/MazoConga.h"
#include "conga/UI/MesaAuxiliarRummy.h"
#include "conga/vintage/CongaVintageDealer.h"
#include "conga/vintage/CongaVintageFactory.h"
#include "conga/vintage/CongaVintageScene.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "conga/vintage/UI/CongaVintageLayout.h"
#include "conga/vintage/UI/VentanaBajarJuegos.h"
#include "platform/TextField.h"

namespace {

// The vintage hand with its protected steps open to the tests.
class BazaVintageAbierta : public CongaVintageBaza {
public:
    using CongaVintageBaza::enviarCortar;
    using CongaVintageBaza::reacomodarCartas;
};

// Makes the table build the opened hand above. The unchecked cast in the fixture's baza() depends
// on it.
class FabricaVintage : public CongaVintageFactory {
protected:
    BazaPropiaParticularJuego* nuevaBaza() override { return new BazaVintageAbierta(); }
};

// Three fields per card: three of O, three of C and one of E, seven in all. The deal can therefore
// form two full groups of three with one card left over.
const QStringList SIETE{"O", "1", "0", "O", "2", "0", "O", "3", "0", "C", "4",
                        "0", "C", "5", "0", "C", "6", "0", "E", "7", "0"};

class VintageMesa : public MesaConga<FabricaVintage, CongaVintageDealer> {
protected:
    VintageMesa() : MesaConga(QStringLiteral("congavintage")) {}
    BazaVintageAbierta* baza() const { return static_cast<BazaVintageAbierta*>(area()->bazaPropia()); }
    // Left edges in hand order, not in screen order, so a comparison checks the order of the list
    // and the spacing together.
    QList<double> xs() const
    {
        QList<double> r;
        for (const auto& c : baza()->listaCartasMano)
            r << c->x();
        return r;
    }
    // An offset is the extra gap that follows a card in the row. It stays on the card itself, so a
    // test can set up a grouping by writing offsets directly.
    QList<double> offsets() const
    {
        QList<double> r;
        for (const auto& c : baza()->listaCartasMano)
            r << c->offset();
        return r;
    }
    // Picks hand card i and lets it go with its left edge at x.
    void soltarEn(int i, double x)
    {
        // The card is fetched before the pick because picking removes it from the list, after
        // which index i would mean its neighbour.
        CartaJuego* c = baza()->listaCartasMano[i];
        baza()->pickCardForDrag(c);
        c->setX(x);
        // Works out the new place from the x just set, so the card has to be moved before this
        // call.
        baza()->reacomodarCartas();
        fx.scheduler.advance(400);
    }
};

TEST_F(VintageMesa, theVintageViewsMakeTheTable)
{
    sentados();
    EXPECT_NE(dynamic_cast<CongaVintageLayout*>(area()), nullptr);
    EXPECT_NE(dynamic_cast<CongaVintageBaza*>(area()->bazaPropia()), nullptr);
    auto* vintage = static_cast<CongaVintageLayout*>(area());
    EXPECT_NE(vintage->congaGameVintageDelegate(), nullptr);
    // The backdrop stands behind the whole frame.
    MesaRedonda* m = area()->mesaRedonda();
    // The backdrop hangs from the frame and not from the table area. As child 0 it is drawn before
    // its siblings, so it cannot cover them.
    EXPECT_EQ(m->parentView(), frame());
    EXPECT_EQ(frame()->childIndex(m), 0);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(m->logoMarca()->isVisible());
    EXPECT_EQ(m->pos(), QPointF(88, 90));
    EXPECT_DOUBLE_EQ(m->scaleX(), 1.1);
    EXPECT_EQ(m->mascara()->y(), -105);
    // The hand has an auxiliary table object, but it has no parent view, so it is not part of the
    // picture.
    EXPECT_EQ(baza()->mesaAuxiliar()->parentView(), nullptr);
}

// Cards stand 40 apart, and a card with an offset of 60 pushes the next one to 100. From 105 that
// gives 145 and 185, then 285 after the first gap, 325 and 365, then 465 after the second.
TEST_F(VintageMesa, aSortedHandStandsInGroupsOfThree)
{
    sentados();
    repartir(SIETE);
    EXPECT_EQ(baza()->listaCartasMano.size(), 7);
    EXPECT_EQ(offsets(), (QList<double>{0, 0, 60, 0, 0, 60, 0}));
    EXPECT_EQ(xs(), (QList<double>{105, 145, 185, 285, 325, 365, 465}));
    EXPECT_EQ(baza()->listaCartasMano[0]->y(), 12);
    EXPECT_NEAR(baza()->listaCartasMano[0]->width(), 75, 0.5);

    QStringList nueve = SIETE;
    nueve << "B"
          << "8"
          << "0"
          << "B"
          << "9"
          << "0";
    repartir(nueve);
    EXPECT_EQ(offsets(), (QList<double>{0, 0, 60, 0, 0, 60, 0, 0, 60}));
    // With nine cards three offsets are 60, but the one on the last card has nothing after it to
    // separate. The count is 2, the number of gaps between groups.
    EXPECT_EQ(baza()->getCantOffsets(), 2);
}

// Where a card lands and whether it opens a new group depend on the gaps already in the row. The
// steps run in sequence on one hand, so each starts from the order the previous one left.
TEST_F(VintageMesa, dropsMoveCardsBetweenGroupsAndLockNothing)
{
    sentados();
    repartir(SIETE);
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    // A pick leaves the row as it stands.
    baza()->pickCardForDrag(baza()->listaCartasMano[0]);
    fx.scheduler.advance(1000);
    // The picked card stood at 105 and is out of the list. The other six keep their places, so the
    // row does not close up under a card being dragged.
    EXPECT_EQ(xs(), (QList<double>{145, 185, 285, 325, 365, 465}));
    baza()->releaseCardAt();
    fx.scheduler.advance(400);
    // In place: nothing changes, nothing locks.
    soltarEn(1, 145);
    EXPECT_EQ(offsets(), (QList<double>{0, 0, 60, 0, 0, 60, 0}));
    for (const auto& c : baza()->listaCartasMano)
        EXPECT_FALSE(c->isLocked());
    // Far right of the last card with two gaps: it joins the last group.
    soltarEn(0, 540);
    // The 1 of O goes to index 6 and the former last card, the 7 of E, moves to index 5. Its
    // offset of 0 means that no gap parts the two, so they form one group.
    EXPECT_EQ(mano().last(), "[1|O|0]");
    EXPECT_EQ(baza()->listaCartasMano[5]->offset(), 0);
    // With fewer gaps it stands on its own: take the gaps away first.
    for (const auto& c : baza()->listaCartasMano)
        c->setOffset(0);
    // Leaves a single gap in the row. Now a card dropped at 600 gets a gap before it: the card at
    // index 5 takes the 60, while the dropped card at index 6 has none of its own.
    baza()->listaCartasMano[2]->setOffset(60);
    soltarEn(0, 600);
    EXPECT_EQ(baza()->listaCartasMano[5]->offset(), 60);
    EXPECT_EQ(baza()->listaCartasMano[6]->offset(), 0);
}

// Follows the whole exchange: the click sends the hand in a 1016, the reply opens the window, a
// 1046 with the verdicts unlocks its button, and that button sends the cut as a 1010.
TEST_F(VintageMesa, theCutButtonAsksForAProposalAndItsWindowCuts)
{
    sentados();
    repartir(SIETE);
    EXPECT_FALSE(baza()->botonCortar()->enabled()) << "the deal does not enable it";
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    ASSERT_TRUE(baza()->botonCortar()->enabled());
    testkit::click(baza()->botonCortar());
    // Every card is written as three fields with a bar after each, so the text ends with a bar
    // even though no card follows.
    EXPECT_EQ(link->sent(), QStringList{"1016|O|1|0|O|2|0|O|3|0|C|4|0|C|5|0|C|6|0|E|7|0|"});
    link->clearSent();

    // The reply comes in sections, each with a label and a flag before its cards. Here there are
    // two melds of three, no loose cards, and the card to cut with after "corte".
    llega("1016", {"x", "1", "O", "1", "0", "O", "2", "0", "O",       "3", "0",     "juego2", "1", "C",
                   "4", "0", "C", "5", "0", "C", "6", "0", "sueltas", "1", "corte", "E",      "7", "0"});
    VentanaBajarJuegos* v = baza()->ventanaBajarJuegos();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->CORTAR);
    EXPECT_EQ(v->mapToItem(baza(), QPointF()), QPointF(0, 0));
    EXPECT_TRUE(baza()->ventanaMostrada());
    // While it shows, another reply and the button change nothing.
    llega("1016", {"x", "1", "B", "1", "0"});
    EXPECT_EQ(baza()->ventanaBajarJuegos(), v);
    EXPECT_EQ(v->juego1().size(), 3);
    testkit::click(baza()->botonCortar());
    EXPECT_TRUE(link->sent().isEmpty());

    // One verdict per part of the arrangement. With 1, 1, 0 the button stays hidden, and with 1,
    // 1, 1 it shows, so a single refusal is enough to hold back the cut.
    llega("1046", {"a", "1", "b", "1", "c", "0"});
    EXPECT_FALSE(v->btnBajar()->isVisible());
    llega("1046", {"a", "1", "b", "1", "c", "1"});
    ASSERT_TRUE(v->btnBajar()->isVisible());
    testkit::click(v->btnBajar());
    EXPECT_EQ(link->sent(),
              QStringList{"1010|C|juego1|O|1|0|O|2|0|O|3|0|juego2|C|4|0|C|5|0|C|6|0|sueltas|corte|E|7|0"});
    EXPECT_FALSE(baza()->ventanaMostrada());
    // The hand keeps its closed window: a late verdict still reaches it.
    llega("1046", {"a", "0", "b", "1", "c", "0"});
    // The cross belongs to the first verdict, the one that has just come back as 0.
    EXPECT_TRUE(v->child("cruz1")->isVisible());
}

// The first click comes before 1008, when the user may not cut yet. The second has permission but
// a hand of three cards. Neither click may send anything.
TEST_F(VintageMesa, fewCardsOrNoPermissionSendNoProposalRequest)
{
    sentados();
    repartir({"O", "1", "0", "O", "2", "0", "O", "3", "0"});
    testkit::click(baza()->botonCortar());
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    testkit::click(baza()->botonCortar());
    EXPECT_TRUE(link->sent().isEmpty());
}

// Nobody clicks here: once 201 has cut, the 1008 with BJ makes the hand send its cards in a 1050
// by itself. The reply opens the same kind of window, with CORTAR false and placed 20 higher than
// for the user's own cut.
TEST_F(VintageMesa, anotherPlayersCutLeadsToTheLayDownWindow)
{
    sentados();
    repartir(SIETE);
    llega("1011", {"201", "C"});
    llega("1008", {"BJ"});
    EXPECT_EQ(link->sent(), QStringList{"1050|O|1|0|O|2|0|O|3|0|C|4|0|C|5|0|C|6|0|E|7|0|"});
    EXPECT_EQ(frame()->texto()->y(), 270);
    link->clearSent();
    llega("1050", {"x", "1", "O", "1", "0", "O", "2", "0", "O", "3", "0", "juego2", "0", "sueltas", "0", "C",
                   "4", "0"});
    VentanaBajarJuegos* v = baza()->ventanaBajarJuegos();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->CORTAR);
    EXPECT_EQ(v->mapToItem(baza(), QPointF()), QPointF(0, -20));
    // A second proposal replaces the first.
    llega("1050", {"x", "1", "O", "1", "0", "O", "2", "0", "O", "3", "0"});
    VentanaBajarJuegos* w = baza()->ventanaBajarJuegos();
    EXPECT_NE(w, v);
    EXPECT_TRUE(baza()->ventanaMostrada());
    // Counts the windows still attached to the frame. The sum adds 1 for each child that is a
    // lay-down window, so an old one left behind would make it 2.
    int ventanas = 0;
    for (platform::View* h : frame()->childViews())
        ventanas += dynamic_cast<VentanaBajarJuegos*>(h) != nullptr;
    EXPECT_EQ(ventanas, 1);
    testkit::click(w->btnBajar());
    // Sections without cards keep their label, so the message has the same shape whatever was laid
    // down.
    EXPECT_EQ(link->sent(), QStringList{"1010|BJ|juego1|O|1|0|O|2|0|O|3|0|juego2|sueltas|corte|"});
}

TEST_F(VintageMesa, anEmptyHandAsksWithTheEmptyText)
{
    sentados();
    llega("1008", {"BJ"});
    // With no cards the message is still sent, as its number and the separator alone, so the
    // server gets an answer to 1008 from an empty hand too.
    EXPECT_EQ(link->sent(), QStringList{"1050|"});
}

TEST_F(VintageMesa, aCutByDropGoesOutBehindAuto)
{
    sentados();
    repartir({"O", "1", "0", "C", "5", "0"});
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    baza()->pickCardForDrag(baza()->listaCartasMano[0]);
    baza()->enviarCortar();
    // Both cards are named, the picked one and the one still in the hand, although the pick has
    // taken the first out of the list.
    EXPECT_EQ(link->sent(), QStringList{"1010|C|auto|O|1|0|C|5|0|"});
    EXPECT_NE(baza()->getCartaDRAG(), nullptr) << "without melds the card stays picked";
}

// The server's 1011 names the card, and the hand finds it, gives it up and sends it face down to
// the cut pile. The list changes at once, from seven cards to six, while the movement takes time.
TEST_F(VintageMesa, theUsersCutTakesTheNamedCardToTheCutPile)
{
    sentados();
    repartir(SIETE);
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    llega("1011", {YO, "C", "E", "7", "0"});
    EXPECT_FALSE(baza()->canDrag());
    EXPECT_EQ(baza()->listaCartasMano.size(), 6);
    // Stops the test here if the pile is empty, since last() on an empty list is not allowed.
    ASSERT_FALSE(baza()->mazoConga()->listaCartasPozo().isEmpty());
    CartaJuego* corte = baza()->mazoConga()->listaCartasPozo().last();
    fx.scheduler.advance(2000);
    MazoConga* mazo = baza()->mazoConga();
    // The cut spot is placed relative to the deck, so the two positions are added to compare with
    // the card. The card then rests 20 to the left of that point and 5 above it.
    EXPECT_NEAR(corte->x(), mazo->x() + mazo->pozoCortar()->x() - 20, 0.5);
    EXPECT_NEAR(corte->y(), mazo->y() + mazo->pozoCortar()->y() - 5, 0.5);
    EXPECT_NEAR(corte->width(), mazo->carta()->width(), 0.5);
    EXPECT_EQ(corte->carta(), nullptr) << "face down";

    // A card the hand does not hold moves nothing.
    llega("1011", {YO, "C", "B", "12", "0"});
    EXPECT_EQ(baza()->listaCartasMano.size(), 6);
}

} // namespace

namespace {

// Checks the drawn picture and not the view tree: small patches inside the window are sampled for
// its own colours, so a view lying over it would show up as another colour.
TEST_F(VintageMesa, theArrangementWindowShowsOverTheTable)
{
    sentados();
    repartir(SIETE);
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    llega("1016", {"x", "1", "O", "1", "0", "O",       "2", "0", "O", "3", "0",     "juego2", "0", "C",
                   "4", "0", "C", "5", "0", "sueltas", "0", "C", "6", "0", "corte", "E",      "7", "0"});
    // Gives timed movement a second to finish, so that the picture shows the table at rest.
    fx.scheduler.advance(1000);
    VentanaBajarJuegos* v = baza()->ventanaBajarJuegos();
    ASSERT_NE(v, nullptr);
    const QImage img = testkit::render(&raiz->root, 1.0, 2.0);
    // The picture is kept only when the variable names a folder. The checks below run either way.
    if (!qEnvironmentVariableIsEmpty("CARDCLIENT_CAPTURAS"))
        img.save(qEnvironmentVariable("CARDCLIENT_CAPTURAS") + "/vintage-ventana.png");
    // Nothing of the table lies over the window: at the free corners of its panel and over an
    // empty stretch of a meld's lane what shows is the window's own drawing.
    const QRectF panel = v->mapRectToScene(VentanaBajarJuegos::CAJA);
    const QPointF muestras[] = {panel.bottomLeft() + QPointF(10, -10), panel.topRight() + QPointF(-10, 60),
                                v->mapToScene(QPointF(380, -280))};
    for (const QPointF& p : muestras) {
        // The picture has two pixels per scene unit, so points are doubled. A point at (100, 50)
        // gives a patch of 4 by 4 pixels starting at (198, 98).
        const QRect caja(int(p.x() * 2) - 2, int(p.y() * 2) - 2, 4, 4);
        const double verde = testkit::fractionOf(
            img, [](QRgb c) { return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c); }, caja);
        const double blanco = testkit::fractionOf(
            img, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }, caja);
        // Of the 16 pixels in a patch, 15 make 0.94 and pass while 14 make 0.88 and fail, so one
        // stray edge pixel is tolerated.
        EXPECT_GT(verde + blanco, 0.9) << p.x() << "," << p.y();
    }
}

} // namespace
