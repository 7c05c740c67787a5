// A Truco table with the real frame, area, hand and call panel: the deal, the fan, played cards,
// sweeps, notices, the seats' face-down cards and the end panels.
#include "../MesaTrucoReal.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/UI/MazoMuestra.h"
#include "truco/UI/TablaPuntosGrande.h"

#include <cmath>

namespace {

// Drives a truco_ar table by server messages and a test-controlled clock. Messages name players by
// position, but balloons and big cards are looked up by seat number, and the two differ: with four
// players, position 1 sits at seat 3 and position 3 at seat 4, so a notice from id(1) is read back
// with globo(3).
class TrucoMesa : public MesaTrucoReal<TrucoFactory, TrucoDealer> {
protected:
    TrucoMesa() : MesaTrucoReal(QStringLiteral("truco_ar")) {}

    // The list alternates suit and number, in the order the deal message carries them, while Carta
    // takes the number first: the default's last pair "B", "12" is found again as Carta("12",
    // "B").
    void repartir(const QStringList& pares = {"O", "1", "E", "7", "B", "12"})
    {
        llega("1006", QStringList{USUARIO} << pares);
    }
    // Where the hand cards' bottom edges have their middles (x, y) and their turn, to a tenth, in
    // hand order.
    QList<QList<double>> lugares() const
    {
        // Rounding lets exact list comparison work on rotated coordinates: 327.46 becomes 3274.6,
        // then 3275, then 327.5. Adding 0.0 turns a negative zero into a plain one, so a failure
        // message does not print -0.
        const auto d = [](double v) { return std::round(v * 10) / 10 + 0.0; };
        QList<QList<double>> r;
        for (const auto& c : baza()->listaCartasMano) {
            const QRectF b = c->boundingRect();
            // The middle of the bottom edge is the point a card turns about, so mapping it to the
            // parent gives a place that the rotation itself does not shift. The card's own x and y
            // would mix the two.
            const QPointF pie = c->mapToParent(QPointF(b.center().x(), b.bottom()));
            r << QList<double>{d(pie.x()), d(pie.y()), d(c->rotationDeg())};
        }
        return r;
    }
    // A missing balloon and a hidden one both give "-", which keeps them distinct from a balloon
    // shown with an empty text.
    QString globo(int puesto) const
    {
        GloboDialogo* g = frame()->globoDialogo(puesto);
        return g && g->isVisible() ? g->texto()->text().trimmed() : QStringLiteral("-");
    }
};

} // namespace

// The pair "N", "-1" is an empty slot. It stays in listaCartas() as a null entry, so code walking
// that list must check for null, while listaCartasMano holds just the two real cards, and index 1
// there is the card from slot 2.
TEST_F(TrucoMesa, theDealStepsEveryPairThenFansTheCards)
{
    sentados(2);
    repartir({"O", "1", "N", "-1", "B", "12"});
    ASSERT_EQ(baza()->listaCartasMano.size(), 2);
    EXPECT_EQ(baza()->listaCartas().size(), 3) << "the empty slot keeps its place";
    EXPECT_EQ(baza()->listaCartas()[1], nullptr);
    // While dealing, a card is placed by its slot: the cards of slots 0 and 2 start 40 apart, 20
    // for each slot, with the empty one counted.
    EXPECT_DOUBLE_EQ(baza()->listaCartasMano[0]->x(), 280);
    EXPECT_DOUBLE_EQ(baza()->listaCartasMano[1]->x(), 320);
    EXPECT_FALSE(baza()->listaCartasMano[0]->isVisible());

    fx.scheduler.advance(TrucoBaza::INTERVALO_REPARTO_MS);
    EXPECT_TRUE(baza()->listaCartasMano[0]->isVisible());
    EXPECT_FALSE(baza()->listaCartasMano[1]->isVisible());
    fx.scheduler.advance(300);
    EXPECT_TRUE(baza()->listaCartasMano[1]->isVisible());
    // The deal sound belongs to the step, not to the card: two steps have run here, and the third
    // adds a sound although it shows nothing.
    EXPECT_EQ(fx.sound.names().count(QStringLiteral("reparteCarta4")), 2);
    fx.scheduler.advance(300); // the third step, over the empty slot
    EXPECT_EQ(fx.sound.names().count(QStringLiteral("reparteCarta4")), 3);
    // Still flat: the card's left edge is at 280 and half its width is 32.5, which puts the middle
    // at 312.5.
    EXPECT_EQ(lugares()[0], (QList<double>{312.5, 118, 0}));

    // 0.8 s after the last step the fan starts; it takes 0.5 s.
    fx.scheduler.advance(799);
    // One millisecond before the fan is due nothing has moved, which pins the pause to exactly 800
    // ms.
    EXPECT_EQ(lugares()[0], (QList<double>{312.5, 118, 0}));
    fx.scheduler.advance(1 + TrucoBaza::ANIM_FAN_MS);
    // Each card turns about the middle of its bottom edge; the first stands lower.
    EXPECT_EQ(lugares(), (QList<QList<double>>{{327.5, 135, -30}, {347.5, 118, 0}}));
}

TEST_F(TrucoMesa, aPressPlaysTheCardAndLeavesAGapInTheFan)
{
    sentados(4);
    repartir();
    // Three deal steps, the 0.8 s pause and the 0.5 s fan are over well before 3 s, so the cards
    // stand at their final places.
    fx.scheduler.advance(3000);
    // The top card of the fan, the one a press in its middle reaches.
    CartaJuego* doce = baza()->getCarta(Carta("12", "B"));
    ASSERT_NE(doce, nullptr);
    testkit::press(doce);
    EXPECT_TRUE(link->sent().isEmpty()) << "not playable before the offer";

    llega("1008", {"TC"});
    testkit::press(doce);
    // The press only sends the request. The card stays in the hand until the server's 1011 notice
    // names it, and that notice is what moves it to the table.
    EXPECT_EQ(link->sent(), QStringList{"1010|TC|B|12"});

    llega("1011", {USUARIO, "TC", "B", "12"});
    EXPECT_EQ(baza()->listaCartasMano.size(), 2);
    EXPECT_EQ(baza()->cartasMesa().size(), 1);
    fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS);
    EXPECT_EQ(doce->pos(), QPointF(297, -125));
    // With the third card gone, the first two keep the angles of a three-card fan, -30 and 0,
    // instead of closing up around the middle.
    EXPECT_EQ(lugares(), (QList<QList<double>>{{327.5, 135, -30}, {347.5, 118, 0}}))
        << "the others keep their places";
    EXPECT_TRUE(fx.sound.names().contains(QStringLiteral("reparteCarta3")));

    // A later offer makes only the cards still in hand playable.
    link->clearSent();
    llega("1008", {"TC"});
    // The played card's view is still alive on the table, so it could receive the press. It must
    // stay silent even though the new offer allows playing a card.
    testkit::press(doce);
    EXPECT_TRUE(link->sent().isEmpty());
}

TEST_F(TrucoMesa, cardsOfOtherSeatsSlideToTheirPlacesAndACoveredOneLiesFaceDown)
{
    struct Caso {
        int asientos;
        int posicion;
        QPointF lugar;
        double giro;
    };
    // Four seats: the partner (2) at seat 2, 1 at seat 3, 3 at seat 4, whose card stands in and up,
    // clear of that seat's big cards. Six: 1 at 3, 3 at 2, 5 at 4, 2 at 6, 4 at 5; the corner
    // seats' cards lie across beside their plates, as the side seats' do.
    const Caso casos[] = {
        {4, 2, {297, -255}, 0}, {4, 1, {465, -210}, -90}, {4, 3, {205, -265}, 90},  {6, 1, {465, -156}, -90},
        {6, 3, {297, -255}, 0}, {6, 5, {211, -194}, 90},  {6, 2, {413, -222}, -90}, {6, 4, {295, -264}, 90},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(QString::number(c.asientos) + u'/' + QString::number(c.posicion)));
        // The framework prepares the fixture once per test, so each case rebuilds the table by
        // hand. Otherwise the second case would find the first one's card in cartasMesa() and the
        // size check would fail.
        TearDown();
        SetUp();
        sentados(c.asientos);
        // "CC" plays the card covered: the message still carries its suit and number, but the view
        // shows its back.
        llega("1011", {id(c.posicion), "CC", "O", "3"});
        ASSERT_EQ(baza()->cartasMesa().size(), 1);
        CartaJuego* carta = baza()->cartasMesa()[0];
        // The card slides from its seat, so its place and turn are compared only once the
        // animation time has passed.
        fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS);
        EXPECT_EQ(carta->pos(), c.lugar);
        EXPECT_DOUBLE_EQ(carta->rotationDeg(), c.giro);
        EXPECT_TRUE(carta->reverso()->isVisible()) << "covered";
    }
}

TEST_F(TrucoMesa, aTrickStaysThenFliesToTheWinnerAndANewTrickFadesWhatIsLeft)
{
    sentados(4);
    llega("1011", {id(1), "TC", "O", "3"});
    llega("1011", {id(2), "TC", "O", "4"});
    // A guarded pointer, since the sweep destroys the view: it turns null then, where a raw
    // pointer would dangle.
    QPointer<CartaJuego> a = baza()->cartasMesa()[0];
    llega("1028", {id(1)});
    // The list empties as soon as the trick is won, while the views stay on screen for the wait
    // and the flight. Code that needs the cards being swept cannot find them in cartasMesa().
    EXPECT_TRUE(baza()->cartasMesa().isEmpty());
    EXPECT_EQ(baza()->ultimoGanadorMano(), jugador(1));
    fx.scheduler.advance(TrucoBaza::ESPERA_BARRIDO_MS);
    EXPECT_EQ(a->pos(), QPointF(465, -210)) << "still on the table";
    fx.scheduler.advance(TrucoBaza::ANIM_BARRIDO_MS);
    EXPECT_TRUE(a.isNull()) << "removed at the winner's seat";

    llega("1011", {id(3), "TC", "O", "5"});
    QPointer<CartaJuego> b = baza()->cartasMesa()[0];
    // This card was never won, so no sweep takes it. The start of the second round has to fade it
    // out and destroy it.
    llega("1017", {"2"});
    EXPECT_EQ(baza()->rondaActual(), 2);
    EXPECT_TRUE(chat().contains(QStringLiteral("Segunda ronda")));
    fx.scheduler.advance(TrucoBaza::FUNDIDO_RONDA_MS);
    EXPECT_TRUE(b.isNull());
}

// The order of messages matters: the dealer notice creates the deck, and a muestra that arrives
// afterwards is also set on it. Dealing later hides the deck without destroying it, so the last
// checks look at visibility, not for null.
TEST_F(TrucoMesa, theDealerGetsTheDeckAndTheMuestraShowsOnIt)
{
    sentados(4);
    llega("1007", {"O", "5"}); // before any dealer: beside the hand only
    EXPECT_TRUE(baza()->muestra()->isVisible());
    EXPECT_EQ(baza()->mazoMuestra(), nullptr);
    llega("1004", {id(1)});
    ASSERT_NE(baza()->mazoMuestra(), nullptr);
    EXPECT_EQ(baza()->mazoMuestra()->pos(), QPointF(450, -271));
    EXPECT_DOUBLE_EQ(baza()->mazoMuestra()->rotationDeg(), -110);
    llega("1007", {"E", "1"});
    ASSERT_NE(baza()->mazoMuestra()->muestra()->carta(), nullptr);
    EXPECT_EQ(*baza()->mazoMuestra()->muestra()->carta(), Carta("1", "E"));
    EXPECT_EQ(area()->repartidor(), jugador(1));

    // A dealer with no seat here gets no deck.
    llega("1004", {"999"});
    // The unknown dealer also takes away the deck that position 1 had, so the notice is sent again
    // before the deals below.
    EXPECT_EQ(baza()->mazoMuestra(), nullptr);
    llega("1004", {id(1)});

    // The hand's deal keeps the deck its dealer notice made; the next hand's deal hides it.
    repartir();
    EXPECT_TRUE(baza()->mazoMuestra()->isVisible());
    repartir();
    EXPECT_FALSE(baza()->mazoMuestra()->isVisible());
}

TEST_F(TrucoMesa, aCallNoticeBalloonsChatsAndClosesEveryControl)
{
    sentados(4);
    // The sex recorded for the player picks the voice: "F" gives the sound F_RT for the call RT.
    jugador(1)->data().sexo = QStringLiteral("F");
    repartir();
    fx.scheduler.advance(3000);
    llega("1008", {"TC", "T"});
    llega("1011", {id(1), "RT"});
    EXPECT_EQ(globo(3), QStringLiteral("Retruco"));
    EXPECT_TRUE(fx.sound.names().contains(QStringLiteral("F_RT")));
    EXPECT_TRUE(chat().endsWith(QStringLiteral("Beto Ruiz»  Retruco"))) << qPrintable(chat());
    EXPECT_EQ(baza()->ultimaAccion().jugador, jugador(1));
    EXPECT_EQ(baza()->ultimaAccion().accion, QStringLiteral("RT"));
    link->clearSent();
    // The offer of "TC" above had made this card playable. The rival's call withdrew it, so the
    // user must wait for a new offer before playing.
    testkit::press(baza()->listaCartasMano[0]);
    EXPECT_TRUE(link->sent().isEmpty()) << "cards closed";

    // A flor is announced but the call to answer stays.
    llega("1011", {id(3), "F"});
    // Recording the flor as the last action would lose track of the RT that still awaits an
    // answer, so it gets a balloon but leaves ultimaAccion() alone.
    EXPECT_EQ(baza()->ultimaAccion().accion, QStringLiteral("RT"));
    EXPECT_EQ(globo(4), QStringLiteral("Flor"));
}

TEST_F(TrucoMesa, noticeTextsByCode)
{
    struct Caso {
        const char* codigo;
        const char* texto;
    };
    // With two players the rival sits at seat 2, so one balloon is reused. Each notice must
    // replace its text, or the next case would read the previous one.
    const Caso casos[] = {{"I", "Me voy al mazo"}, {"EL", "En Ley"}, {"V4", "Vale 4"}, {"Q", "Quiero"}};
    sentados(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        llega("1011", {id(1), QLatin1String(c.codigo)});
        EXPECT_EQ(globo(2), QLatin1String(c.texto));
        EXPECT_TRUE(chat().endsWith(QLatin1String(c.texto)));
    }
    // In a points notice the value is either a code or a number: "SB" has a fixed phrase, while
    // "27" is put into "Tengo 27".
    llega("1016", {id(1), "SB"});
    EXPECT_EQ(globo(2), QStringLiteral("Son buenas"));
    llega("1016", {id(1), "27"});
    EXPECT_EQ(globo(2), QStringLiteral("Tengo 27"));
    llega("1022", {id(1)});
    EXPECT_EQ(frame()->texto()->text(), QStringLiteral("Beto Ruiz no cantó la flor"));
}

// Two sides of one rule: the rendered chat must read exactly as typed, and the line built for it
// must hold the nickname escaped, so "<i>x" goes in as "&lt;i&gt;x".
TEST_F(TrucoMesa, aNicknameIsShownAsTypedInTheChatLine)
{
    sentados(2);
    jugador(1)->setNickname(QStringLiteral("<b>Malo</b> & <font size='40'>"));
    llega("1011", {id(1), "T"});
    EXPECT_TRUE(chat().endsWith(QStringLiteral("<b>Malo</b> & <font size='40'>»  Truco")))
        << qPrintable(chat());
    EXPECT_TRUE(LayoutParticularTruco::lineaChat(QStringLiteral("<i>x"), QStringLiteral("T"))
                    .contains(QStringLiteral("&lt;i&gt;x")));
}

TEST_F(TrucoMesa, aNewHandDealsFaceDownCardsToTheOpponentsSeats)
{
    struct Caso {
        int asientos;
        QList<int> conCartas;
    };
    // Opponents hold the odd positions. With six, positions 1, 3 and 5 sit at seats 3, 2 and 4,
    // hence {2, 3, 4}; with four, seat 2 is the partner's and stays out.
    const Caso casos[] = {{2, {2}}, {4, {3, 4}}, {6, {2, 3, 4}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.asientos);
        TearDown();
        SetUp();
        sentados(c.asientos);
        repartir();
        fx.scheduler.advance(3000);
        QList<int> r;
        for (int p = 2; p <= 6; ++p)
            if (frame()->getPuestoAt(p)->cantCartasGrandes() == 3)
                r << p;
        EXPECT_EQ(r, c.conCartas);
    }
}

TEST_F(TrucoMesa, aPartnersCardsShowAtHisSeatAndADuelNamesTheRival)
{
    sentados(4);
    // The same deal message with another player's id fills that player's seat instead of the
    // user's hand. The first pair, "O", "1", becomes card 1 of the seat.
    llega("1006", {id(2), "O", "1", "O", "2", "O", "3"});
    ASSERT_TRUE(frame()->getPuestoAt(2)->cartasGrandes()->cartaDe(1));
    EXPECT_EQ(*frame()->getPuestoAt(2)->cartasGrandes()->cartaDe(1), Carta("1", "O"));
    // When the user is one of the two, the text names just the rival; a duel between two others
    // names both.
    llega("1024", {USUARIO, id(1)});
    EXPECT_EQ(frame()->texto()->text(), QStringLiteral("Pico a pico contra Beto"));
    llega("1024", {id(1), id(3)});
    EXPECT_EQ(frame()->texto()->text(), QStringLiteral("Entre Beto y Dani"));
    EXPECT_EQ(frame()->detalles()->text(), QStringLiteral("Pico a pico!"));
}

TEST_F(TrucoMesa, theFlowerBadgeFollowsTheFourthOptionWhenThereIsOne)
{
    struct Caso {
        const char* params;
        bool flor;
    };
    // The table's options are separated by semicolons and the fourth decides the badge. A string
    // with only three must count as no flor, not as an error.
    for (const Caso& c : {Caso{"0;30;1;1", true}, Caso{"0;30;1;0", false}, Caso{"0;30;1", false}}) {
        SCOPED_TRACE(c.params);
        TearDown();
        SetUp();
        sentados(2, QLatin1String(c.params));
        EXPECT_EQ(area()->child(QStringLiteral("florTruco"))->isVisible(), c.flor);
    }
}

TEST_F(TrucoMesa, theMatchEndsOnTheRematchPanelForASeatedUserOnly)
{
    sentados(2);
    llega("1018", {USUARIO});
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    // Stopping one millisecond short shows that the panel waits out the whole delay; the next
    // millisecond opens it.
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS - 1);
    EXPECT_FALSE(panel->isVisible());
    fx.scheduler.advance(1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), QStringLiteral("revancha"));
    EXPECT_FALSE(panel->descripcion()->isVisible());
    fx.scheduler.advance(1000);
    ASSERT_NE(panel->botonRevancha(), nullptr);
    EXPECT_TRUE(testkit::click(panel->botonRevancha()));
    EXPECT_EQ(link->sent(), QStringList{"70|SI"});
}

TEST_F(TrucoMesa, anAbandonmentShowsTheCommonPanelWithItsDescription)
{
    sentados(2);
    llega("1019", {USUARIO});
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    // No time is advanced first: unlike the winners' panel, this one opens at once.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), QStringLiteral("comun"));
    EXPECT_TRUE(panel->descripcion()->isVisible());
}

TEST_F(TrucoMesa, aSpectatorGetsNeitherEndPanel)
{
    sentados(2, QStringLiteral("0;30;1;1"), true);
    // Makes sure the spectator really has a table open, since a panel would also stay hidden
    // without one.
    ASSERT_NE(escena(), nullptr);
    llega("1019", {id(1)});
    llega("1018", {id(1)});
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS);
    EXPECT_FALSE(frame()->panelGanadorAbandono()->isVisible());
}

TEST_F(TrucoMesa, leavingTheTableMidDealMidSweepAndMidBalloonEndsEveryDelayedStep)
{
    sentados(4);
    repartir();
    // The first card comes with the first step and the second would come at about 600 ms, so the
    // deal is interrupted between two steps.
    fx.scheduler.advance(400); // one card dealt, two to come
    llega("1011", {id(1), "TC", "O", "3"});
    llega("1028", {id(1)});       // the sweep waits 1.5 s
    llega("1011", {id(2), "ZZ"}); // a call without a text: its balloon comes 0.2 s later
    llega("1018", {USUARIO});     // the winners 2 s later
    QPointer<TrucoBaza> mano = baza();
    llega("24", {"m1", USUARIO});
    ASSERT_EQ(escena(), nullptr);
    // Longer than the longest pending delay, the 2 s of the winners, so a step that survived the
    // exit would have run by now.
    fx.scheduler.advance(5000);
    ASSERT_TRUE(mano);
    EXPECT_TRUE(mano->listaCartasMano.isEmpty());
    EXPECT_TRUE(mano->cartasMesa().isEmpty());
    EXPECT_FALSE(frame()->panelGanadorAbandono()->isVisible());
    // The hand outlives the table here, so its children can be searched. A card view may remain if
    // it is hidden or holds no card; a visible one with a card is left over.
    for (platform::View* v : mano->childViews()) {
        if (auto* c = qobject_cast<CartaJuego*>(v)) {
            EXPECT_FALSE(c->isVisible() && c->carta()) << "a card left behind";
        }
    }
}

// By 3 s the hand is fanned and the opponents' face-down cards are up, the state in which
// something could cover the player's card. A record is sent beforehand for position 1 but not for
// position 3.
TEST_F(TrucoMesa, aSeatsDataButtonOpensThePlayersCardOnTopEvenAfterTheDeal)
{
    sentados(4);
    llegaRegistro(id(1), "Ruiz");
    repartir();
    fx.scheduler.advance(3000);
    laTarjetaDelPuestoAbreEncimaYCierra(frame()->getPuestoJugador(jugador(1)), "Beto Ruiz");
    laTarjetaDelPuestoAbreEncimaYCierra(frame()->getPuestoJugador(jugador(3)), "Dani");
}
