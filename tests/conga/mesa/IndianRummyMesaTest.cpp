// An Indian Rummy table with the real frame, table area and hand, the dealer on a fake link: the
// indicator card, the leave controls, the scores and their countdown, a leaver, the declaration.
#include "../MesaConga.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "conga/CongaScene.h"
#include "conga/UI/MazoConga.h"
#include "conga/indianrummy/IndianRummyDealer.h"
#include "conga/indianrummy/IndianRummyFactory.h"
#include "conga/indianrummy/UI/IndianRummyBaza.h"
#include "core/ChatManager.h"
#include "event/JugadorChatEvent.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"

namespace {

// Opens the protected enviarCortar step of the Indian Rummy hand, so that a test can declare with
// a picked card without steering it to a spot on the table. The factory below puts this class on
// the table, the fixture reaches it through baza(), and tests then feed server messages with
// llega, move the fake clock and read the views or the messages left on the link.
class BazaIndianAbierta : public IndianRummyBaza {
public:
    using IndianRummyBaza::enviarCortar;
};

class FabricaIndian : public IndianRummyFactory {
protected:
    // The static_cast in the fixture's baza() relies on this override: the cast is unchecked, so a
    // hand of another type here would make each use of it undefined behaviour.
    BazaPropiaParticularJuego* nuevaBaza() override { return new BazaIndianAbierta(); }
};

class IndianMesa : public MesaConga<FabricaIndian, IndianRummyDealer> {
protected:
    IndianMesa() : MesaConga(QStringLiteral("indianrummy")) {}
    BazaIndianAbierta* baza() const { return static_cast<BazaIndianAbierta*>(area()->bazaPropia()); }
    ControlesIndianRummy* controles() const { return baza()->controles(); }
    CartaJuego* muestra() const { return static_cast<CartaJuego*>(baza()->muestra()); }
    // The first field is the wait that comes with the scores. After it the fields go in threes,
    // starting with a player: YO with 40 and 25, then 201 with 0 and -25. The score window shows
    // the middle value of each three, so its rows read 40 and 0.
    const QStringList puntajes10s{"10000", YO, "40", "25", "201", "0", "-25"};
};

TEST_F(IndianMesa, theIndicatorComesAndGoes)
{
    sentados();
    llega("1337", {"P", "9"});
    ASSERT_TRUE(muestra()->isVisible());
    EXPECT_EQ(muestra()->carta()->toString(), "[9|P|0]");
    EXPECT_TRUE(baza()->controlesMostrados());
    // A 1337 with no fields takes the indicator away again. It is also how a round without a card
    // reaches the table.
    llega("1337", {});
    EXPECT_FALSE(muestra()->isVisible());
    llega("1337", {"D", "4"});
    // Hidden by hand because they were showing: if 1004 turned the controls on, the check below
    // would catch it, which it could not do with controls already visible.
    baza()->hideControles();
    llega("1004", {});
    EXPECT_FALSE(muestra()->isVisible());
    EXPECT_FALSE(baza()->controlesMostrados()) << "1004 leaves the controls as they are";
    // "X" gives no card. The indicator was hidden by the 1004, so it has to stay hidden rather
    // than show an empty or stale card.
    llega("1337", {"X", "4"});
    EXPECT_FALSE(muestra()->isVisible()) << "no card, no change";
}

// The scores wait 3000 ms on the fake clock, while the leave controls go as soon as 1338 arrives.
// The countdown appears with the window, so its 5 belongs to the moment the scores show and not to
// the moment the message came.
TEST_F(IndianMesa, theScoresShowThreeSecondsLaterCountingFromFive)
{
    sentados();
    repartir({"P", "1", "0", "C", "2", "0"});
    ASSERT_TRUE(baza()->controlesMostrados());
    llega("1338", puntajes10s);
    EXPECT_FALSE(baza()->controlesMostrados());
    // Stops 100 ms short of the 3000, so the two steps together pin the delay from both sides.
    fx.scheduler.advance(2900);
    EXPECT_EQ(area()->ventanaPuntos(), nullptr);
    fx.scheduler.advance(100);
    ASSERT_NE(area()->ventanaPuntos(), nullptr);
    EXPECT_EQ(area()->ventanaPuntos()->texto("puntos", 1)->text(), "40");
    EXPECT_EQ(area()->ventanaPuntos()->texto("puntos", 2)->text(), "0");
    ASSERT_NE(area()->timerMano(), nullptr);
    EXPECT_TRUE(area()->timerMano()->isVisible());
    EXPECT_EQ(area()->timerMano()->displayReloj()->text(), "5");
    fx.scheduler.advance(1000);
    EXPECT_EQ(area()->timerMano()->displayReloj()->text(), "4");
}

TEST_F(IndianMesa, aShortWaitShowsNoCountdown)
{
    sentados();
    llega("1338", {"4000", YO, "40", "25"});
    fx.scheduler.advance(3000);
    ASSERT_NE(area()->ventanaPuntos(), nullptr);
    // Either outcome will do: no countdown was ever made, or one exists and is hidden. The window
    // itself still opens after the usual 3000 ms.
    EXPECT_TRUE(!area()->timerMano() || !area()->timerMano()->isVisible());
}

// The first message is due at 3000 ms and the second, sent at 1000, would be due at 4000. At 3000
// the window shows 40 from the first, and the countdown reads 5 from its wait of 10000, not from
// the 20000 of the second.
TEST_F(IndianMesa, theFirstScoresDueWin)
{
    sentados();
    llega("1338", puntajes10s);
    fx.scheduler.advance(1000);
    llega("1338", {"20000", YO, "99", "1"});
    fx.scheduler.advance(2000);
    ASSERT_NE(area()->ventanaPuntos(), nullptr);
    EXPECT_EQ(area()->ventanaPuntos()->texto("puntos", 1)->text(), "40");
    EXPECT_EQ(area()->timerMano()->displayReloj()->text(), "5");
    // Moves the clock to 6000 ms, well past the 4000 at which the second set would have come up,
    // so a late replacement would show as 99.
    fx.scheduler.advance(3000);
    EXPECT_EQ(area()->ventanaPuntos()->texto("puntos", 1)->text(), "40") << "the second never shows";
}

// The button for leaving after this hand is a toggle, and both changes go to the server: 1340|0|1
// sets the request and 1340|0|0 withdraws it. Leaving at once sends 1340|1|0. The toggle is local
// state, so the next deal has to clear both the flag and the button's selected look.
TEST_F(IndianMesa, theLeaveButtonsSendAndTheFlagClearsAtTheNextDeal)
{
    sentados();
    repartir({"P", "1", "0", "C", "2", "0"});
    testkit::click(controles()->botonIrseProxima());
    testkit::click(controles()->botonIrseProxima());
    EXPECT_EQ(link->sent(), (QStringList{"1340|0|1", "1340|0|0"}));
    EXPECT_FALSE(controles()->botonIrseProxima()->isSeleccionado());
    // A third click sets the flag again, so there is something for the next deal to clear.
    testkit::click(controles()->botonIrseProxima());
    EXPECT_TRUE(controles()->isLeaving());
    llega("1338", puntajes10s);
    repartir({"P", "3", "0"});
    EXPECT_TRUE(baza()->controlesMostrados());
    EXPECT_FALSE(controles()->isLeaving());
    EXPECT_FALSE(controles()->botonIrseProxima()->isSeleccionado());
    // The link keeps what was sent, including the message of the third click, so it is emptied
    // before the next exact comparison.
    link->clearSent();
    testkit::click(controles()->botonIrse());
    EXPECT_EQ(link->sent(), QStringList{"1340|1|0"});
    EXPECT_EQ(baza()->listaCartasMano.size(), 1) << "nothing changes until the server says so";
}

TEST_F(IndianMesa, aLeaverSpeaksOnTheTableChat)
{
    sentados();
    repartir({"P", "1", "0", "C", "2", "0"});
    QStringList lineas;
    QObject oyente;
    // The lambda writes to lineas by reference, so lineas has to live for as long as the listener
    // can be called.
    ChatManager::addEventListener(QString::fromLatin1(ChatManager::EVENT_CHAT_MESA), &oyente,
                                  [&lineas](const platform::Event& e) {
                                      const auto* c = e.as<JugadorChatEvent>();
                                      lineas << c->jugador->ID() + ":" + c->msg;
                                  });
    // Another player leaves: a chat line appears, but the user's two cards and the controls stay
    // as they are.
    llega("1340", {"201"});
    EXPECT_EQ(baza()->listaCartasMano.size(), 2);
    EXPECT_TRUE(baza()->controlesMostrados());
    // The same message with the user's own id empties the hand. The controls still show, and
    // nothing goes back to the server.
    llega("1340", {YO});
    EXPECT_TRUE(baza()->listaCartasMano.isEmpty());
    EXPECT_TRUE(baza()->controlesMostrados());
    const QString fui = " " + Idioma::getEtiqueta("meFui");
    EXPECT_EQ(lineas, (QStringList{"201:" + fui, YO + ":" + fui}));
    EXPECT_TRUE(link->sent().isEmpty());
    // An empty id names no player, so the count stays at 2 and no blank line is added.
    llega("1340", {""});
    EXPECT_EQ(lineas.size(), 2);
}

// Three hands go through the same step. A loose card besides the picked one refuses the
// declaration and puts the card back, a single card goes alone, and seven cards with six in melds
// go out with both melds listed.
TEST_F(IndianMesa, aDeclarationNeedsEveryOtherCardInTheMelds)
{
    sentados();
    repartir({"P", "9", "0", "C", "2", "0"});
    llega("1008", {"TC"});
    // Lets the delayed enabling that follows 1008 run before a card is picked.
    fx.scheduler.advance(500);
    // Finds the 9 by value, so the test does not depend on the order in which the deal laid the
    // two cards.
    CartaJuego* nueve = baza()->listaCartasMano[0]->valor() == "9" ? baza()->listaCartasMano[0].data()
                                                                   : baza()->listaCartasMano[1].data();
    baza()->pickCardForDrag(nueve);
    baza()->enviarCortar();
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(frame()->globoDialogoError()->texto()->text(), "Baje los juegos antes de cortar");
    EXPECT_EQ(baza()->getCartaDRAG(), nullptr);
    EXPECT_EQ(baza()->listaCartasMano.size(), 2);

    // With the hand otherwise empty the card goes alone.
    repartir({"P", "9", "0"});
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    baza()->pickCardForDrag(baza()->listaCartasMano[0]);
    baza()->enviarCortar();
    EXPECT_EQ(link->sent(), QStringList{"1010|C|C|P|9|0"});

    // Every other card in the private melds: the card, then each meld behind an "X".
    link->clearSent();
    repartir({"P", "9", "0", "C", "1", "0", "C", "2", "0", "C", "3",
              "0", "T", "7", "0", "D", "7", "0", "P", "7", "0"});
    llega("1008", {"TC"});
    fx.scheduler.advance(500);
    // Two leading fields, then three per card. This takes three cards out of the hand and the next
    // message takes three more, so of the seven dealt only the 9 is left for the check on mano().
    llega("1016", {"1", "1", "C", "1", "0", "C", "2", "0", "C", "3", "0"});
    llega("1016", {"2", "1", "T", "7", "0", "D", "7", "0", "P", "7", "0"});
    fx.scheduler.advance(1000);
    ASSERT_EQ(mano(), QStringList{"[9|P|0]"});
    baza()->pickCardForDrag(baza()->listaCartasMano[0]);
    baza()->enviarCortar();
    EXPECT_EQ(link->sent(), QStringList{"1010|C|C|P|9|0|X|C|1|0|C|2|0|C|3|0|X|T|7|0|D|7|0|P|7|0"});
}

// A marker may be missing or merely hidden, and both count as not shown. The check is repeated
// after a score message because that is another moment at which a marker could appear.
TEST_F(IndianMesa, noSimpleScoreMarkerShows)
{
    sentados();
    llega("71", {YO, "SI"});
    llega("71", {"201", "SI"});
    for (int p = 1; p <= 6; ++p) {
        platform::View* m = frame()->findDescendant(QStringLiteral("marcadorPuntajeSimple%1").arg(p));
        EXPECT_TRUE(!m || !m->isVisible()) << p;
    }
    llega("1012", {"201", "30"});
    MarcadorPuntajeSimpleTrick* m = frame()->getMarcadorPuntajeSimpleJugador(JugadoresOnline::getById("201"));
    EXPECT_TRUE(!m || !m->isVisible());
    llega("1028", {"1"});
}

TEST_F(IndianMesa, thePotStaysHidden)
{
    sentados();
    repartir({"P", "1", "0"});
    llega("1008", {"CM"});
    llega("1041", {"500"});
    for (const char* n : {"pozoApuesta", "bolsaPozo", "moneda1", "moneda2"})
        EXPECT_FALSE(baza()->mazoConga()->findDescendant(n)->isVisible()) << n;
    // The pile still shows, which proves that the four views are hidden one by one and not because
    // the whole deck area is.
    EXPECT_TRUE(baza()->mazoConga()->pila()->isVisible());
}

TEST_F(IndianMesa, theMatchEndClearsTheTable)
{
    sentados();
    llega("1337", {"P", "9"});
    llega("1339", {});
    EXPECT_FALSE(muestra()->isVisible());
}

} // namespace
