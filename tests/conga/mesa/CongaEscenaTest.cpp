// The conga scene with the real frame, table area and hand, the dealer on a fake link.
#include "../MesaConga.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/ventanas/Ventana.h"
#include "conga/CongaDealer.h"
#include "conga/CongaFactory.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "platform/TextField.h"

namespace {

// Drives a real conga scene with server messages and checks both what the views show and what text
// goes back over the link. Tests with a seated user begin with sentadosConga, which logs in,
// announces the players and the table, and seats two of them; messages then go through the dealer
// to the scene and its area. The accessors look the views up afresh on each call and can give
// null, so tests assert them first. Timed effects wait for the fake scheduler, which makes the
// advance before a check part of the check.
class CongaEscena : public MesaConga<CongaFactory, CongaDealer> {
protected:
    CongaEscena() : MesaConga(QStringLiteral("conga")) {}

    // The user and Beto at the four-seat Conga table "m1".
    void sentadosConga()
    {
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2"});
        llega("4", {"202", "Cora Diaz", "2", "2"});
        llega("4", {"203", "Dani Sosa", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "4", "0", "1", "2", "0;100;1;2"});
        // The fourth field is the place, counted from 0: the user takes 0 and 201 takes 1. Players
        // 202 and 203 are known but unseated, which leaves places 2 and 3 for tests that add them.
        llega("23", {"m1", YO, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        // Drops what joining may have sent, so that later exact comparisons of the sent list see
        // just the test's own actions.
        link->clearSent();
    }
    CongaScene* escena() const { return dynamic_cast<CongaScene*>(juego->scene()); }
    CongaLayout* area() const { return dynamic_cast<CongaLayout*>(frame()->layoutParticular()); }
    CongaBaza* baza() const { return area() ? area()->congaBaza() : nullptr; }
    // Markers are found by a name numbered from 1. A missing marker and a hidden one both count as
    // not shown.
    bool marcador(int i) const
    {
        platform::View* m = frame()->child(QStringLiteral("marcadorPuntajeSimple%1").arg(i));
        return m && m->isVisible();
    }
    // A missing or hidden balloon gives an empty string, the value expected for an error without a
    // label; simplified() evens out line breaks and repeated spaces.
    QString globoError() const
    {
        GloboDialogo* g = frame()->globoDialogoError();
        return g && g->isVisible() ? g->texto()->text().simplified() : QString();
    }
};

} // namespace

TEST_F(CongaEscena, theSceneLinksTheAreaAndTheFactoryMakesTheCongaParts)
{
    sentadosConga();
    ASSERT_TRUE(escena());
    ASSERT_TRUE(area());
    EXPECT_EQ(area()->congaGameDelegate(), escena());
    ASSERT_TRUE(baza());
    EXPECT_FALSE(area()->datosBuraco()->isVisible());
    EXPECT_TRUE(area()->datosConga()->isVisible());
}

TEST_F(CongaEscena, enabledActionsReachTheStockThePileAndTheHand)
{
    sentadosConga();
    // Three fields to a card: the nine make O1, O2 and E7, the hand of three that the count at the
    // end builds on.
    llega("1006", {"O", "1", "0", "O", "2", "0", "E", "7", "0"});
    llega("1007", {"B", "4", "0"});
    llega("1013", {"20"});
    fx.scheduler.advance(3000);
    MazoConga* m = baza()->mazoConga();
    llega("1008", {"CM", "RC"});
    EXPECT_TRUE(m->flechaPila()->isVisible());
    EXPECT_TRUE(m->flechaPozo()->isVisible());
    testkit::press(m->pila());
    EXPECT_EQ(link->sent(), QStringList{"1010|CM"});
    // The press just sends the request. This notice brings in C5, and three cards plus one give
    // the four expected below.
    llega("1011", {YO, "CM", "C", "5", "0"});
    fx.scheduler.advance(500);
    EXPECT_EQ(baza()->listaCartasMano.size(), 4);
}

TEST_F(CongaEscena, theMarkersFollowTheSeatedPlayersOnEachConfirmation)
{
    sentadosConga();
    llega("71", {"201", "SI"});
    EXPECT_TRUE(marcador(1) && marcador(2));
    EXPECT_FALSE(marcador(3) || marcador(4));
    // With a third player the markers shown are 1, 3 and 4, so marker 2, lit for two players, has
    // to go out again. Adding players alone would not catch a marker left on.
    llega("23", {"m1", "202", "", "2", ""});
    llega("71", {"202", "SI"});
    EXPECT_TRUE(marcador(1) && marcador(3) && marcador(4));
    EXPECT_FALSE(marcador(2));
    llega("23", {"m1", "203", "", "3", ""});
    llega("71", {"203", "SI"});
    EXPECT_TRUE(marcador(1) && marcador(2) && marcador(3) && marcador(4));
}

TEST_F(CongaEscena, winnersShowTheRematchPanelTwoSecondsLaterWithOneHandler)
{
    sentadosConga();
    // Sent twice on purpose: if each notice added a click handler, the single click at the end
    // would send two messages instead of one.
    llega("1018", {"201"});
    llega("1018", {"201"});
    PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
    // One millisecond short of the delay, then the last one, which pins the panel to 2000 ms.
    // Having a parent is what counts as being on the stage.
    fx.scheduler.advance(1999);
    EXPECT_FALSE(p->isVisible() && p->parentView());
    fx.scheduler.advance(1);
    ASSERT_TRUE(p->parentView());
    EXPECT_EQ(p->currentState(), "revancha");
    EXPECT_FALSE(p->descripcion()->isVisible());
    ASSERT_TRUE(p->botonRevancha());
    link->clearSent();
    BotonComun* b = p->botonRevancha();
    // Dispatched straight to the button, so the count depends on its handlers and not on what lies
    // over it.
    b->dispatchEvent(platform::ViewEvent(platform::ViewEvents::CLICK, b, false));
    EXPECT_EQ(link->sent().size(), 1);
}

TEST_F(CongaEscena, theAbandonmentPanelTellsAnOpponentLeft)
{
    sentadosConga();
    // No advance follows: this panel is attached while the message is handled, unlike the winners'
    // panel with its two-second wait.
    llega("1019", {YO});
    PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
    ASSERT_TRUE(p->parentView());
    EXPECT_EQ(p->currentState(), "comun");
    EXPECT_TRUE(p->descripcion()->isVisible());
}

TEST_F(CongaEscena, errorsShowTheirLabelAndAlwaysPutAHeldCardBack)
{
    sentadosConga();
    llega("1006", {"O", "1", "0", "O", "2", "0", "E", "7", "0"});
    fx.scheduler.advance(3000);
    struct Caso {
        const char* error;
        const char* etiqueta;
    };
    // The last row has no label: the balloon must then stay hidden, yet the held card still has to
    // go back.
    const Caso casos[] = {{"1010E908", "todaviaNoPuedeCortar"}, {"1016E901", "juegoNoValido"},
                          {"1015E909", "noPuedeColocarCarta"},  {"1010E915", "noEsTurno"},
                          {"1011E916", "accionNoCorrecta"},     {"1047E999", nullptr}};
    for (const Caso& c : casos) {
        // Hides the balloon of the row before; otherwise its text could still be read in the row
        // that expects none.
        if (GloboDialogo* g = frame()->globoDialogoError())
            g->ocultar();
        // Picking takes the hand from three cards to two, so a return to three proves the card was
        // put back and leaves the next row the same start.
        baza()->pickCardForDrag(baza()->listaCartasMano[0]);
        ASSERT_EQ(baza()->listaCartasMano.size(), 2);
        llega("666", {c.error, ""});
        EXPECT_EQ(globoError(), c.etiqueta ? Idioma::getEtiqueta(c.etiqueta) : QString()) << c.error;
        EXPECT_EQ(baza()->listaCartasMano.size(), 3) << c.error;
        EXPECT_FALSE(baza()->getCartaDRAG());
    }
}

TEST_F(CongaEscena, aFirstUpcardWithoutAPlayerStartsThePlayAreaAfresh)
{
    sentadosConga();
    llega("1007", {"B", "4", "0"});
    // The fourth field names a player, so C9 goes on top of B4 and the pile holds two. Without
    // that field, O6 below starts a new pile of one.
    llega("1007", {"C", "9", "0", "201"});
    // Puts the pass button up so that the fresh start has something to remove besides the pile.
    baza()->habilitarPasar();
    EXPECT_EQ(baza()->mazoConga()->listaCartasPozo().size(), 2);
    llega("1007", {"O", "6", "0"});
    EXPECT_EQ(baza()->mazoConga()->listaCartasPozo().size(), 1);
    EXPECT_FALSE(baza()->botonPasarConga());
    llega("1007");
    EXPECT_TRUE(baza()->mazoConga()->listaCartasPozo().isEmpty());
}

TEST_F(CongaEscena, aSpectatorGetsNoEndPanel)
{
    llega("0", {"OK"});
    llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30", "4",
                 "1", "1"});
    // One message can carry several players, four fields for each.
    llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Cora Diaz", "2", "2"});
    llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "3", "0", "1", "2", "0;100;1;2"});
    llega("23", {"m1", "201", "", "0", ""});
    llega("23", {"m1", "202", "", "1", ""});
    // The user gets no seat message here and comes in through 27 instead, which makes them a
    // spectator.
    llega("27", {"m1"});
    ASSERT_TRUE(escena());
    llega("1018", {"201"});
    llega("1019", {"202"});
    // Waits out the winners' delay, so a panel that came late would be caught as well.
    fx.scheduler.advance(2000);
    EXPECT_FALSE(frame()->panelGanadorAbandono()->parentView());
}

// A question the player must answer lies above every seat of the frame.
TEST_F(CongaEscena, theReentryQuestionLiesAboveTheSeatsAndGoesWithTheTable)
{
    sentadosConga();
    area()->avisoReenganche(45, 2);
    Ventana* v = area()->ventanaReenganche();
    ASSERT_TRUE(v);
    // Child indexes compare only among siblings, so the window must be a direct child of the frame
    // for the loop below to mean anything.
    ASSERT_EQ(v->parentView(), frame());
    for (int n = 1; n <= 6; ++n) {
        if (PuestoJugador* p = frame()->getPuestoAt(n)) {
            EXPECT_GT(frame()->childIndex(v), frame()->childIndex(p)) << n;
        }
    }
    // Leaving the table takes the open re-entry question with it.
    QPointer<Ventana> pregunta = area()->ventanaReenganche();
    // Closing may also delete the window. The guarded pointer then reads null, and either outcome
    // counts as gone.
    llega("24", {"m1", YO});
    EXPECT_TRUE(!pregunta || pregunta->cerrada());
}
