// The Tute table: the dealer's messages through the scene to the real frame, area and hand.
#include "../MesaTrick.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/TuteFactory.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"
#include "trickgame/tute/UI/TuteBaza.h"

#include <QPointer>

// Every test calls sentados() first, then feeds wire lines through llega(), lets time pass with
// avanzar() where a card or panel needs it, and reads the result back from the views or from the
// link's sent lines. The constructor's "tute" is the game mode the fixture puts into the start
// variables.
class TuteMesa : public MesaTrickReal<TuteFactory, TuteDealer> {
protected:
    TuteMesa() : MesaTrickReal("tute") {}
    // Null when the area's baza is of another class, so the first test asserts it before anything
    // goes through controles(), which uses the pointer directly.
    TuteBaza* tute() const { return qobject_cast<TuteBaza*>(baza()); }
    ControlesTute* controles() const { return tute()->controles(); }
    // The buttons have no separate flag to read here: full alpha means the announcement is open,
    // and a closed one stands at 0.5.
    bool encendido(const char* tipo) const { return controles()->boton(tipo)->alpha() == 1.0; }
    TablaPuntosCabrero* hojaTute() const { return qobject_cast<TablaPuntosCabrero*>(hoja()); }
    // A missing globe and a hidden one both give an empty string, so a test can compare with "" to
    // prove that nothing was said.
    QString globo(int puesto) const
    {
        GloboDialogo* g = frame()->globoDialogo(puesto);
        return g && g->isVisible() ? testkit::textOf(g, "texto").trimmed() : QString();
    }
};

TEST_F(TuteMesa, TheFactoryMakesTheTuteViews)
{
    sentados();
    ASSERT_NE(tute(), nullptr);
    ASSERT_NE(hojaTute(), nullptr);
    ASSERT_NE(controles(), nullptr);
    // Left of the right seat's plate and the user's clock.
    EXPECT_EQ(controles()->pos(), QPointF(413, -100));
    EXPECT_EQ(area()->child("graficoMazo")->x(), 235);
    EXPECT_FALSE(area()->child("botonVerPuntos")->isVisible());
    for (const char* t : {"T", "O", "C", "E", "B"})
        EXPECT_FALSE(encendido(t)) << "a table starts with every announcement off: " << t;
}

TEST_F(TuteMesa, TheAnnouncementPartOpensAndClosesTheButtons)
{
    sentados();
    // After C come pairs of announcement and count, after TC pairs of suit and value. So T is
    // closed with 0, O is opened with 1, and the ace of O and the 3 of C may be played.
    llega("1008|C|T|0|O|1|TC|O|1|C|3");
    EXPECT_FALSE(encendido("T"));
    EXPECT_TRUE(encendido("O"));
    EXPECT_TRUE(tute()->puedeTirar);
    llega("1008|TC|O|1");
    EXPECT_TRUE(encendido("O")) << "a list without announcements keeps them";
    // A count of 0 is what closes an announcement; leaving it out of the message, as above, does
    // not.
    llega("1008|C|O|0");
    EXPECT_FALSE(encendido("O"));

    // Only E is opened, so the click on C must send nothing. The whole sent list is compared,
    // which also catches a stray message from the steps before.
    llega("1008|C|E|1");
    testkit::click(controles()->boton("E"));
    testkit::click(controles()->boton("C"));
    EXPECT_EQ(link->sent(), QStringList{"1035|E"});
}

TEST_F(TuteMesa, ClearingTheTableSwitchesEveryAnnouncementOff)
{
    sentados();
    llega("1008|C|T|1|O|1|B|2");
    area()->limpiarMesa();
    for (const char* t : {"T", "O", "C", "E", "B"})
        EXPECT_FALSE(encendido(t)) << t;
    // The lights alone would not prove the clearing: the count behind B, 2 before it, must be gone
    // too, or a click could still announce.
    EXPECT_EQ(controles()->control().puedeCantar("B"), 0);
}

TEST_F(TuteMesa, ShowingTheHandAgainKeepsOneSetOfButtons)
{
    sentados();
    // The first set is deleted, not kept beside the new one. (Its address says nothing: the new
    // set may be made where the old one was.)
    QPointer<ControlesTute> antes = controles();
    // A second call on the same view has to replace the controls built by the first. Counting the
    // children then finds a set that stayed attached although controles() no longer returns it.
    tute()->componenteCreado();
    int sets = 0;
    for (platform::View* v : tute()->childViews())
        sets += qobject_cast<ControlesTute*>(v) ? 1 : 0;
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(antes.isNull());
    EXPECT_NE(controles(), nullptr);
}

TEST_F(TuteMesa, ASuitAnnouncementCountsFortyOnlyInTheTrumpSuit)
{
    sentados();
    // Player 201 sits at seat 1 of two, and his globe is read at place 2. No 1007 has named a
    // trump yet, so even O counts 20.
    llega("1035|0|201|O");
    const QString oros = Idioma::getPalo("O");
    EXPECT_EQ(globo(2), "20 " + oros) << "before any trump card";
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().endsWith("Beto Ruiz» 20 " + oros));
}

TEST_F(TuteMesa, NicknamesInTheChatLineStayPlainText)
{
    sentados();
    // The nickname changes after the player is seated, so the line must use the registry's current
    // name. Were it inserted as markup, the tags would vanish from the panel's plain text.
    JugadoresOnline::getById("201")->setNickname("<b>x</b>");
    llega("1035|0|201|E");
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().contains("<b>x</b>» 20"));
}

TEST_F(TuteMesa, TheReleaseNoticeAndAShortExchangeChangeNothing)
{
    sentados();
    const QString chat = frame()->chatMesa()->panel()->text();
    // Three messages that must be ignored: RELEASE in the first field, an exchange with one card
    // where two are needed, and one that names no announcement. The chat text taken beforehand
    // shows any line added by mistake.
    llega("1035|RELEASE|201|O");
    llega("1035|0|201|M|O|1");
    llega("1035|0|201");
    EXPECT_EQ(frame()->chatMesa()->panel()->text(), chat);
    EXPECT_EQ(globo(2), "");
}

TEST_F(TuteMesa, TheStockLevelShowsTheStockAndNeverTheBalance)
{
    sentados();
    const double saldo = Usuario::saldo();
    llega("1033|2");
    EXPECT_TRUE(area()->child("graficoMazo")->isVisible());
    llega("1033|1");
    EXPECT_FALSE(area()->child("graficoMazo")->isVisible());
    // Neither the unreadable level nor the extra 999 may reach the user's balance, which is
    // compared with the figure read before the first message.
    llega("1033|x|999");
    EXPECT_EQ(Usuario::saldo(), saldo);
}

TEST_F(TuteMesa, TheSheetShowsThePointsAndTheHandsWithItsCountdown)
{
    sentados();
    llega("1004|201|0");
    EXPECT_TRUE(hojaTute()->isVisible()) << "hiding the Tute sheet shows it";
    // The points are the third field of each group of three: 9, 0, 64 for the first side and 9, 0,
    // 38 for the second.
    llega("1012|9|0|64|9|0|38");
    EXPECT_EQ(testkit::textOf(hojaTute(), "puntosEquipo1"), "64");
    EXPECT_EQ(testkit::textOf(hojaTute(), "puntosEquipo2"), "38");
    // The time in milliseconds comes first, then pairs whose second field is the hands won, so x
    // and y do not matter. 10000 shows as 9 and 1999 below shows no countdown, which fits one
    // second being taken off before whole seconds are counted.
    llega("1034|10000|x|2|y|1");
    EXPECT_EQ(testkit::textOf(hojaTute(), "rondasEquipo1"), "2");
    EXPECT_EQ(testkit::textOf(hojaTute(), "rondasEquipo2"), "1");
    CountdownSiguienteMano* cuenta = hojaTute()->SiguienteMano();
    EXPECT_TRUE(cuenta->isVisibleTo(hojaTute()));
    EXPECT_EQ(cuenta->displayReloj()->text(), "9");
    llega("1034|1999|0|1|0|1");
    EXPECT_FALSE(cuenta->isVisibleTo(hojaTute()));
}

TEST_F(TuteMesa, TheDealHeadsTheColumnsBySeats)
{
    sentados(2);
    llega("1006|100|O|1|C|3");
    EXPECT_EQ(testkit::textOf(hojaTute(), "titulo1"), "S");
    EXPECT_EQ(testkit::textOf(hojaTute(), "titulo2"), "N");
    EXPECT_TRUE(area()->child("graficoMazo")->isVisible());
}

TEST_F(TuteMesa, TheMatchEndsInTheRematchPanelForASeatedUser)
{
    sentados();
    llega("1018|201");
    // The panel is looked up only after this wait, since the end of the match does not have to
    // show it at once.
    avanzar(2000);
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), "revancha");
    EXPECT_FALSE(panel->descripcion()->isVisible());
    ASSERT_NE(panel->botonRevancha(), nullptr);
    EXPECT_EQ(testkit::textOf(panel->botonRevancha(), "etiqueta"), Idioma::getEtiqueta("aceptarRevancha"));
    BotonComun* boton = panel->botonRevancha();
    boton->dispatchEvent(platform::PointerEvent(platform::ViewEvents::CLICK, boton, true));
    // Asking the link for code 70 alone keeps other traffic at the end of the match out of the
    // comparison.
    EXPECT_EQ(link->sent("70"), QStringList{"70|SI"});
}

TEST_F(TuteMesa, ASpectatorSeesNoRematchPanel)
{
    // The parameters repeat the default only to reach the last argument, which makes the user a
    // spectator.
    sentados(2, "0;1", false);
    llega("1018|201");
    avanzar(2000);
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    // A panel that was never made and one that stays hidden are both right for a spectator.
    EXPECT_TRUE(!panel || !panel->isVisible());
}

TEST_F(TuteMesa, OnlyTheListedCardsArePlayableAndOnePressPlays)
{
    sentados();
    repartidas("O|1|C|3|E|7|B|5");
    llega("1008|C|T|0|O|1|TC|O|1|C|3");
    EXPECT_EQ(jugables(), (QStringList{"1O", "3C"}));
    // Both cards are on the list, so it is the first press that closes the turn, not a rule about
    // the second card.
    testkit::press(cartaDeMano("1O"));
    testkit::press(cartaDeMano("3C"));
    EXPECT_EQ(link->sent(), QStringList{"1010|O|1"}) << "a second press before the next list sends nothing";

    link->clearSent();
    // The C part replaces the announcements but opens no card, although O|1 would read as the ace
    // of O in a TC part.
    llega("1008|C|O|1");
    testkit::press(cartaDeMano("1O"));
    EXPECT_TRUE(link->sent().isEmpty()) << "announcements without a card list enable no card";
    EXPECT_TRUE(encendido("O"));
    llega("1008|TC|O|1");
    EXPECT_EQ(jugables(), QStringList{"1O"});
    EXPECT_TRUE(encendido("O")) << "the controls keep their state";
}

TEST_F(TuteMesa, ADrawIsThePairTheIndexNames)
{
    sentados();
    repartidas("O|1|C|3");
    // The field before the pairs is an index counted from 0: with E|3 and B|7, index 1 draws the 7
    // of B and the 3 of E is ignored.
    llega("1011|201|O|5|1|E|3|B|7");
    avanzar(1000);
    EXPECT_TRUE(mano().contains("7B"));
    EXPECT_FALSE(mano().contains("3E"));
    const int antes = int(mano().size());
    llega("1011|201|O|6");
    // Index 5 with only two pairs must be refused, not read past the end.
    llega("1011|201|O|4|5|E|3|B|7");
    avanzar(1000);
    EXPECT_EQ(mano().size(), antes) << "three fields, or an index outside the pairs: no draw";
}

TEST_F(TuteMesa, AnAnnouncementInTheTrumpSuitCountsForty)
{
    sentados();
    // The 7 of O sets the trump suit, so the same announcement that counted 20 without a trump now
    // counts 40, while B still counts 20.
    llega("1007|O|7");
    avanzar(1000);
    llega("1035|0|201|O");
    EXPECT_EQ(globo(2), "40 " + Idioma::getPalo("O"));
    llega("1035|0|201|B");
    EXPECT_EQ(globo(2), "20 " + Idioma::getPalo("B"));
}

TEST_F(TuteMesa, OnlyTheLastOfTwoQuickTrumpCardsMovesIn)
{
    sentados();
    llega("1007|O|7");
    avanzar(300);
    llega("1007|C|2");
    // The clock stands at 700 ms here, 400 after the second card came. The next look is at 1300
    // ms, a full second after it, when it must lie in the trump's place.
    avanzar(400);
    EXPECT_EQ(qobject_cast<CartaJuego*>(tute()->vistaMuestra())->carta(), nullptr)
        << "the first is dropped, the second still waits";
    avanzar(600);
    const CartaJuego* ahora = qobject_cast<CartaJuego*>(tute()->vistaMuestra());
    ASSERT_NE(ahora->carta(), nullptr);
    EXPECT_EQ(*ahora->carta(), Carta("2", "C"));
    EXPECT_EQ(ahora->pos(), TuteBaza::SITIO_MUESTRA_TUTE);
}

TEST_F(TuteMesa, TheUsersExchangeTakesTheTrumpAndGivesAHandCard)
{
    sentados();
    repartidas("O|2|C|3|E|7");
    // The taken card comes before the given one: the 7 of O joins the hand and the 2 of O leaves
    // it, so the hand stays at three cards.
    llega("1035|0|100|M|O|7|O|2");
    avanzar(1000);
    EXPECT_TRUE(mano().contains("7O"));
    EXPECT_FALSE(mano().contains("2O"));
    // A given card the hand does not hold: the taken card joins, nothing leaves.
    llega("1035|0|100|M|B|1|B|12");
    avanzar(1000);
    EXPECT_TRUE(mano().contains("1B"));
    EXPECT_EQ(mano().size(), 4);
    // Another player's exchange flies a card back to his seat and leaves the hand alone.
    llega("1035|0|201|M|O|7|O|4");
    avanzar(1000);
    EXPECT_EQ(mano().size(), 4);
}

TEST_F(TuteMesa, ClearingTheTableDropsAPendingTrumpCard)
{
    sentados();
    llega("1007|O|7");
    // The clearing comes before the card has moved in. The second that follows is long enough for
    // a trump card to land, so an empty place proves that the pending move was cancelled.
    area()->limpiarMesa();
    avanzar(1000);
    EXPECT_EQ(qobject_cast<CartaJuego*>(tute()->vistaMuestra())->carta(), nullptr);
}

TEST_F(TuteMesa, TheHandSortsTheThreeUnderTheAce)
{
    sentados();
    repartidas("O|3|O|1|O|12|O|2|O|7");
    // Lowest first by Tute rank, not by number: the 3 stands above the 12 and only the ace is
    // higher.
    EXPECT_EQ(mano(), (QStringList{"2O", "7O", "12O", "3O", "1O"}));
}
