/*
 * Plays the Hearts table by feeding it server messages and reading back what the cards, markers
 * and panels show and what the client sends. The fixture seats the user before each test, and most
 * card tests then deal the same four cards, so the counts they expect start from four. A request
 * opens the hand to presses, and for a pass the notice that follows takes the cards away and ends
 * the selection. Time moves only when a test advances the scheduler, so animations are checked at
 * chosen moments. A second fixture repeats the set-up with a user who only watches.
 */
#include "../MesaTrick.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/TablaPuntaje.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "trickgame/AnimacionLuna.h"
#include "trickgame/copas/CopasDealer.h"
#include "trickgame/copas/CopasFactory.h"
#include "trickgame/copas/CopasMesaScene.h"
#include "trickgame/copas/UI/CopasBaza.h"
#include "trickgame/copas/UI/CopasLayout.h"

namespace {

using testkit::click;
using testkit::press;

class CopasMesaTest : public MesaTrickReal<CopasFactory, CopasDealer> {
protected:
    CopasMesaTest() : MesaTrickReal(QStringLiteral("hearts"), QStringLiteral("en")) {}
    // The base must be set up before anyone can be seated at its table.
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;50"));
    }
    CopasBaza* copas() const { return qobject_cast<CopasBaza*>(baza()); }
    // Deals the four cards and lets the deal and its sort finish.
    void repartir()
    {
        // The number of cards first, then suit and value pairs: P 12, C 3, D 1 and T 9.
        llega("1006", {"4", "P", "12", "C", "3", "D", "1", "T", "9"});
        fx.scheduler.advance(5000);
    }
    // Takes suit then value, as the messages write them, while Carta is built with the value
    // first.
    CartaJuego* carta(const char* palo, const char* valor) const
    {
        return copas()->getCarta(Carta(QLatin1String(valor), QLatin1String(palo)));
    }
    // The hand in its displayed order, suit before value, as in "P12". Empty places and views
    // without a card are skipped, so the size counts real cards only.
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : copas()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->palo + c->carta()->valor;
        return r;
    }
};

TEST_F(CopasMesaTest, NoCardReactsAfterTheDealUntilARequest)
{
    repartir();
    ASSERT_EQ(mano().size(), 4);
    // A press without a request must send nothing; the same press after the request sends the
    // card.
    press(carta("P", "12"));
    EXPECT_EQ(enviados(), QStringList());
    llega("1008", {"TC", "P", "12"});
    press(carta("P", "12"));
    EXPECT_EQ(enviados(), QStringList{"1010|TC|P|12"});
    // Requests and notices with another word, and the hand scores, change nothing.
    llega("1008", {"XX", "P", "12"});
    llega("1011", {"XX", "201", "P", "1"});
    llega("1034", {"10000", "100:5=5"});
    fx.scheduler.advance(3000);
    EXPECT_FALSE(area()->tablaPuntaje()->isVisible());
}

TEST_F(CopasMesaTest, PassSelectionLiftsUpToNCardsAndTheButtonSendsThemAll)
{
    repartir();
    llega("1008", {"PC", "3"});
    BotonComun* boton = copas()->botonPasarCartas();
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->pos(), QPointF(255, -150));
    // The height at rest, against which the lift of 15 is measured below.
    const double y = carta("P", "12")->y();
    for (auto [p, v] : {std::pair{"P", "12"}, {"C", "3"}, {"D", "1"}})
        press(carta(p, v));
    EXPECT_EQ(carta("P", "12")->y(), y - 15);
    // Three cards are already chosen and the request allows 3, so the fourth stays down and the
    // count does not change.
    press(carta("T", "9"));
    EXPECT_EQ(copas()->cartasSeleccionadas(), 3);
    EXPECT_EQ(carta("T", "9")->y(), y);
    // Pressing a chosen card puts it back, which leaves P 12 and C 3 for the button.
    press(carta("D", "1"));
    EXPECT_EQ(carta("D", "1")->y(), y);
    EXPECT_EQ(copas()->cartasSeleccionadas(), 2);
    // The button sends with two cards chosen out of three, and a second press sends again. It
    // neither waits for the full number nor locks itself.
    press(boton);
    press(boton);
    // The cards in the hand's order, each as its own arguments; the same text on the wire.
    const QStringList pase = enviados();
    ASSERT_EQ(pase.size(), 2);
    // The test leaves the order of the suits open, so either one may come first.
    EXPECT_TRUE(pase[0] == "1010|PC|C|3|P|12" || pase[0] == "1010|PC|P|12|C|3") << pase[0].toStdString();
    EXPECT_EQ(link->messages().size(), 0);
    // Sending does not remove the button; the server's notice does, as the next test shows.
    EXPECT_TRUE(copas()->botonPasarCartas());
}

TEST_F(CopasMesaTest, PassedCardsFlyToTheReceiverAndReceivedOnesGrowIntoTheHand)
{
    repartir();
    llega("1008", {"PC", "2"});
    press(carta("P", "12"));
    // A QPointer turns null when its object is destroyed, which is how the end of the flight is
    // detected below.
    QPointer<CartaJuego> pica = carta("P", "12");
    // The hand holds T 9 and no T 5, so only P 12 leaves: 4 cards become 3.
    llega("1011", {"PC", "201", "P", "12", "T", "5"});
    EXPECT_EQ(mano().size(), 3);
    EXPECT_FALSE(copas()->botonPasarCartas());
    // The notice ended the selection, so a press no longer chooses a card.
    press(carta("C", "3"));
    EXPECT_EQ(copas()->cartasSeleccionadas(), 0);
    fx.scheduler.advance(600);
    // Deferred deletions wait in the event queue, so they are run here before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pica);

    llega("1040", {"203", "C", "13", "D", "5"});
    CartaJuego* rey = carta("C", "13");
    ASSERT_TRUE(rey);
    // A received card starts about 10 wide and reaches full scale within the second advanced
    // below.
    EXPECT_NEAR(rey->scaleX() * copas()->ANCHO_CARTA, 10, 0.5);
    // The spot belongs to another view, so it is brought into the baza's coordinates before the
    // comparison. Player 203 sits at seat 4.
    const QPointF spot = copas()->mapFromItem(area()->getMuertoAt(4), QPointF(0, 0));
    EXPECT_NEAR(rey->x(), spot.x(), 1);
    fx.scheduler.advance(1000);
    EXPECT_NEAR(rey->scaleX(), 1, 0.01);
    // The 3 cards left and the 2 received.
    EXPECT_EQ(mano().size(), 5);
    press(rey);
    EXPECT_EQ(enviados(), QStringList());
    // Cards passed by a player not seated here still arrive.
    llega("1040", {"999", "P", "2"});
    EXPECT_EQ(mano().size(), 6);
}

TEST_F(CopasMesaTest, TheFirstScoreSetsTheMarkersUpForEachTable)
{
    MarcadorPuntajeSimpleTrick* m = frame()->getMarcadorPuntajeSimpleJugador(jugador("202"));
    // Hides the markers set up while seating, so that those seen below come from the score
    // message.
    frame()->limpiarMarcadoresPuntajeSimple();
    llega("1012", {"202", "3"});
    // The message names only 202, yet 201's marker must appear too: the first score sets up the
    // other seats as well.
    EXPECT_TRUE(frame()->getMarcadorPuntajeSimpleJugador(jugador("201"))->isVisible());
    EXPECT_TRUE(m->isVisible());
    fx.scheduler.advance(1000);
    EXPECT_EQ(m->valor()->text(), "3");
    llega("1012", {"999", "3"});

    // Another table later in the run sets its markers up again.
    llega("24", {"m1", YO});
    llega("23", {"m1", YO, "", "0", ""});
    fx.scheduler.advance(2000);
    frame()->limpiarMarcadoresPuntajeSimple();
    llega("1012", {"201", "1"});
    EXPECT_TRUE(frame()->getMarcadorPuntajeSimpleJugador(jugador("203"))->isVisible());
}

TEST_F(CopasMesaTest, TheMoonAndTheClipsPlayOnTheTableArea)
{
    jugador("202")->setNickname(QStringLiteral("<i>Carla</i> Paz"));
    llega("1038", {"202"});
    // The tags stay in the text as typed: a nickname is not read as markup.
    EXPECT_EQ(frame()->texto()->text(), "<i>Carla</i> Paz " + et("alcanzoLuna"));
    auto* luna = area()->findDescendant(QStringLiteral("animacionLuna"));
    ASSERT_TRUE(luna);
    EXPECT_EQ(luna->pos(), QPointF(142.35, 56.15));
    llega("1201");
    llega("1202");
    EXPECT_TRUE(area()->findDescendant(QStringLiteral("animacionRompeCorazon")));
    EXPECT_TRUE(area()->findDescendant(QStringLiteral("animacionDamaPica")));
    fx.scheduler.advance(3000);
    EXPECT_FALSE(area()->findDescendant(QStringLiteral("animacionLuna")));
    // The two sides have different static types, so both are compared as QObject pointers.
    EXPECT_EQ(static_cast<QObject*>(qobject_cast<CopasLayout*>(area())->copasDelegate.data()),
              static_cast<QObject*>(juego->scene()));
    EXPECT_EQ(frame()->texto()->y(), 435);
}

TEST_F(CopasMesaTest, TheSeatedUserGetsTheRematchPanel)
{
    llega("1018", {YO});
    fx.scheduler.advance(2000);
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentState(), PanelGanadorAbandono::REVANCHA);
    EXPECT_FALSE(panel->descripcion()->isVisibleTo(panel));
    auto* revancha = panel->child<BotonComun>(QStringLiteral("botonRevancha"));
    ASSERT_TRUE(revancha);
    EXPECT_EQ(revancha->etiqueta()->text(), et("aceptarRevancha"));
    // Drops what was sent before, so that the reply found at the end comes from the rematch
    // button.
    link->clearSent();
    EXPECT_TRUE(revancha->isVisible());
    fx.scheduler.advance(1000);
    EXPECT_TRUE(click(revancha));
    EXPECT_TRUE(enviados().contains("70|SI"));
}

class CopasEspectadorTest : public CopasMesaTest {
protected:
    // Calls the base set-up and not CopasMesaTest's, which would seat the user first. The false
    // leaves him watching.
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;50"), false);
    }
};

TEST_F(CopasEspectadorTest, AWatcherGetsNoEndPanel)
{
    ASSERT_TRUE(frame()->mesa());
    EXPECT_EQ(frame()->mesa()->posJugador(Usuario::jugador()), -1);
    llega("1018", {"201"});
    // Three times the 2 s after which the seated user's panel is checked, so a late panel would be
    // seen too.
    fx.scheduler.advance(6000);
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    EXPECT_TRUE(!panel || !panel->isVisible());
}

} // namespace

// Passed cards the deck lacks (a value beyond it, a negative one) never enter the hand, and the
// hand still sorts: its comparators compare values the server wrote instead of subtracting them.
TEST_F(CopasMesaTest, PassedCardsOutsideTheDeckNeverEnterTheHand)
{
    repartir();
    // One value beyond the deck and one good card: only C 2 enters, so 4 cards become 5. The first
    // number does not fit in 32 bits.
    llega("1040", {"100", "C", "99999999999", "C", "2"});
    // Neither card exists, so the hand stays at 5. Subtracting -1 from 2147483647, the largest
    // 32-bit int, would overflow.
    llega("1040", {"100", "C", "-1", "C", "2147483647"});
    fx.scheduler.advance(1000);
    EXPECT_EQ(mano().size(), 5);
    EXPECT_TRUE(carta("C", "2"));
    for (const QString& c : mano())
        EXPECT_FALSE(c.contains("-1") || c.contains("99999999999") || c.contains("2147483647"))
            << c.toStdString();
}
