// The table frame driven by the dealer over a fake link: header, rotated seats, joins and leaves,
// the missing-players message, the welcome line, set-up and tear-down on the table area.
#include "MesaFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/TurnoJugador.h"
#include "config/Configuracion.h"
#include "core/scenes/MesaScene.h"

namespace {

class Marco : public MesaFixture {
protected:
    void jugadores()
    {
        llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
    }
    // In the lobby with the players known and a four-seat table "m1" in the list.
    void antesDeSentarse(int asientos = 4, double apuesta = 1000, const QString& params = "0;1")
    {
        enElLobby();
        jugadores();
        mesaEnLista("m1", asientos, apuesta, params);
        link->clearSent();
    }
    QStringList pedidosDatos() const { return link->sent("37"); }
};

TEST_F(Marco, seatsTurnAroundTheUserAndFollowJoinsAndLeaves)
{
    antesDeSentarse();
    entra("m1", "201", 0);
    entra("m1", "202", 1);
    entra("m1", YO, 2);
    ASSERT_EQ(juego->tiposEscenas().last(), "MesaScene");
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->mesa(), MesasOnline::getById("m1"));
    // The user at position 2 of 4: position 3 sits in seat 3, 0 in seat 2 and 1 in seat 4.
    EXPECT_EQ(puestos(), QStringList({"-", "Beto", "-", "Carla", "-", "-"}));
    entra("m1", "203", 3);
    EXPECT_EQ(puestos(), QStringList({"-", "Beto", "Dario", "Carla", "-", "-"}));
    // One data request per player seated (the user's own seat is filled, then hidden).
    EXPECT_EQ(pedidosDatos(), QStringList({"37|201", "37|202", "37|100", "37|203"}));

    llega("24", {"m1", "202"});
    EXPECT_EQ(puestos(), QStringList({"-", "Beto", "Dario", "-", "-", "-"}));
    EXPECT_EQ(texto("cantJugadores"), "3");
    // The same player back in the same seat: no new data request.
    entra("m1", "202", 1);
    EXPECT_EQ(puestos(), QStringList({"-", "Beto", "Dario", "Carla", "-", "-"}));
    EXPECT_EQ(pedidosDatos().size(), 4);
}

TEST_F(Marco, theHeaderShowsNameLevelPlayersStakeAndFee)
{
    antesDeSentarse(4, 1234567, "1;2");
    entra("m1", YO, 0);
    EXPECT_EQ(texto("nombre"), "m1");
    EXPECT_EQ(testkit::stateOf(frame(), "banderaNivel"), "n2");
    EXPECT_EQ(texto("cantJugadores"), "1");
    EXPECT_EQ(texto("puntosParaGanar"), "1.23M");
    EXPECT_EQ(frame()->apuestaPartido(), 1234567);
    EXPECT_EQ(texto("rozamiento"), "61728.35"); // 5 % of a stake other than 1
    EXPECT_EQ(chat->incognito.last(), true);    // the first option "1" is an anonymous table
    EXPECT_EQ(texto("etiquetaNombreMesa"), Idioma::getEtiqueta("Mesa"));
}

TEST_F(Marco, freeSeatsShowTheWaitingMessageForFourSecondsAndAFullTableTellsTheHand)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    entra("m1", "201", 1);
    ASSERT_TRUE(frame()->texto()->isVisible());
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("espera"));
    EXPECT_EQ(frame()->detalles()->text(), Idioma::getEtiqueta("faltanJugadores"));
    EXPECT_TRUE(area()->llamadas.contains("terminoTurnoJugador"));
    advance(3999);
    EXPECT_TRUE(frame()->texto()->isVisible());
    advance(1);
    EXPECT_FALSE(frame()->texto()->isVisible());
    EXPECT_FALSE(frame()->detalles()->isVisible());

    entra("m1", "202", 2);
    EXPECT_TRUE(area()->baza()->avisos.isEmpty());
    entra("m1", "203", 3);
    EXPECT_EQ(area()->baza()->avisos, QList<int>{4});
    EXPECT_FALSE(frame()->texto()->isVisible());
}

TEST_F(Marco, rulesThatKeepIncompleteTablesShowNoWaitingMessage)
{
    class Conserva : public MesaRules {
        bool limpiarMesaIncompleta() const override { return false; }
    };
    antesDeSentarse();
    MesaRules::registerRules(std::make_unique<Conserva>());
    entra("m1", YO, 0);
    EXPECT_FALSE(frame()->texto()->isVisible());
    EXPECT_FALSE(area()->llamadas.contains("terminoTurnoJugador"));
}

TEST_F(Marco, theWelcomeLineComesAfterOneSecondWithTheTableNameEscaped)
{
    enElLobby();
    mesaEnLista("<b>R&D</b>", 2);
    entra("<b>R&D</b>", YO, 0);
    advance(999);
    EXPECT_TRUE(chat->lineas.isEmpty());
    advance(1);
    ASSERT_EQ(chat->lineas.size(), 1);
    EXPECT_EQ(chat->lineas.first(), QString::fromLatin1(Configuracion::FUENTE_MENSAJE_BIENVENIDA_MESA) +
                                        "« " + Idioma::getEtiqueta("bienvenidoMesa") +
                                        " &lt;b&gt;R&amp;D&lt;/b&gt; »" +
                                        QString::fromLatin1(Configuracion::FIN_FUENTE_NICK));
    // The header shows the name as it is, as plain text.
    EXPECT_EQ(texto("nombre"), "<b>R&D</b>");
}

TEST_F(Marco, leavingInTheFirstSecondWritesNothingIntoTheNextChatAndTearsTheAreaDown)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    advance(500);
    area()->llamadas.clear();
    llega("24", {"m1", YO});
    EXPECT_EQ(juego->tiposEscenas().last(), "LobbyScene");
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_EQ(frame()->mesa(), nullptr);
    // The frame hears the user's own leave first (the missing-players check), then the scene pops.
    EXPECT_EQ(area()->llamadas.mid(area()->llamadas.indexOf("tearDown")),
              QStringList({"tearDown", "terminoTurnoJugador", "nuevaRonda:null", "limpiarMesa"}));
    EXPECT_GE(chat->borrados, 1);
    advance(2000);
    EXPECT_TRUE(chat->lineas.isEmpty());
    // The lobby's tile may follow the table still; the frame does not.
    EXPECT_FALSE(
        MesasOnline::getById("m1")->hasEventListener(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), frame()));
    // A second tear-down (the shell's exit button) only resets views.
    frame()->tearDown();
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(Marco, setUpRunsTheAreaAfterTheSeatsAndClearsItLast)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    const QStringList& l = area()->llamadas;
    const qsizetype setUp = l.indexOf("setUp");
    ASSERT_GE(setUp, 0);
    EXPECT_EQ(l.mid(setUp), QStringList({"setUp", "limpiarMesa", "limpiarPuntos"}));
    EXPECT_FALSE(frame()->IsPlaying());
}

TEST_F(Marco, aReconnectionListOfPlayersShowsTheirSeatsAndTheWaitingMessage)
{
    llega("0", {"RECONEXION"});
    llega("37", perfil(YO));
    llega("15", {"m7", "-", "-", "-", "300", "4", "-", "pub", "con", "1", "0;x"});
    llega("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
    ASSERT_EQ(juego->tiposEscenas().last(), "MesaScene");
    // The user at position 1: position 0 is offset 3 (seat 4), position 2 offset 1 (seat 3).
    EXPECT_EQ(puestos(), QStringList({"-", "-", "Caro", "Beto", "-", "-"}));
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("espera"));
}

TEST_F(Marco, aSecondLayoutSetUpReplacesTheAreaAndThePanels)
{
    QPointer<LayoutParticularJuego> primera = frame()->layoutParticular();
    QPointer<PanelGanadores> panel = frame()->panelGanadores();
    frame()->setupLayout();
    EXPECT_TRUE(primera.isNull());
    EXPECT_TRUE(panel.isNull());
    int areas = 0;
    for (platform::View* v : frame()->childViews())
        areas += v->name() == "juegoParticular";
    EXPECT_EQ(areas, 1);
    EXPECT_EQ(frame()->layoutParticular()->pos(), QPointF(0, 50));
}

} // namespace

namespace {

TEST_F(Marco, aNewHandClearsTheSpotsAndTheMessageDealsIntoTheAreaAndShuffles)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    frame()->child(QStringLiteral("cartaTirada3"))->setVisible(true);
    frame()->child(QStringLiteral("muestra"))->setVisible(true);
    frame()->setYaMostreGanadores(true);
    fx.sound.clear();
    const QList<Carta> cartas{{"1", "P"}, {"7", "C"}};
    frame()->nuevaRonda(&cartas);
    EXPECT_FALSE(frame()->child(QStringLiteral("cartaTirada3"))->isVisible());
    EXPECT_FALSE(frame()->child(QStringLiteral("muestra"))->isVisible());
    EXPECT_FALSE(frame()->texto()->isVisible());
    EXPECT_FALSE(frame()->yaMostreGanadores());
    EXPECT_EQ(area()->llamadas.last(), "nuevaRonda");
    EXPECT_EQ(fx.sound.count("shuffle"), 1);
    Configuracion::setSONIDO_ON(false);
    frame()->nuevaRonda(nullptr);
    EXPECT_EQ(fx.sound.count("shuffle"), 1);
    Configuracion::setSONIDO_ON(true);
}

TEST_F(Marco, aShownWinnersPanelStaysAboveTheWaitingMessageWhenASeatEmpties)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    entra("m1", "201", 1);
    platform::View* panel = frame()->panelGanadores();
    panel->setVisible(true);
    frame()->child(QStringLiteral("globoDialogoError1"))->bringToFront();
    llega("24", {"m1", "201"});
    // A shown end panel stands above the waiting message by its layer, and comes to the front of
    // the windows 10 ms later.
    EXPECT_TRUE(frame()->texto()->isVisible());
    EXPECT_TRUE(testkit::inFrontOf(panel, frame()->texto()));
    EXPECT_TRUE(testkit::inFrontOf(panel, frame()->child(QStringLiteral("globoDialogoError1"))));
    frame()->child(QStringLiteral("globoDialogoError1"))->bringToFront();
    advance(10);
    EXPECT_EQ(frame()->childAt(frame()->numChildren() - 1), panel);
}

TEST_F(Marco, aTurnMarksTheMatchAsPlayingAndAJoinOrTearDownClearsIt)
{
    antesDeSentarse();
    entra("m1", YO, 0);
    entra("m1", "201", 1);
    llega("26", {"201", "jugada", "0", "30"});
    EXPECT_TRUE(frame()->IsPlaying());
    EXPECT_TRUE(frame()->getPuestoJugador(JugadoresOnline::getById("201"))->turno()->isVisible());
    llega("26", {"201", "jugada", "1", "30"});
    EXPECT_FALSE(frame()->getPuestoJugador(JugadoresOnline::getById("201"))->turno()->isVisible());
    llega("26", {YO, "jugada", "0", "30"});
    EXPECT_EQ(area()->llamadas.last(), "turnoJugador:28");
    EXPECT_EQ(fx.sound.count("turno"), 1);
    entra("m1", "202", 2);
    EXPECT_FALSE(frame()->IsPlaying());
    llega("26", {YO, "jugada", "0", "30"});
    llega("24", {"m1", YO});
    EXPECT_FALSE(frame()->IsPlaying());
}

} // namespace

namespace {

TEST_F(Marco, anAnonymousTableMakesEverySeatIncognitoAndTheChatSwitchMarksTheSeat)
{
    antesDeSentarse(4, 1000, "1;1");
    entra("m1", YO, 0);
    entra("m1", "201", 1);
    PuestoJugador* beto = frame()->getPuestoJugador(JugadoresOnline::getById("201"));
    ASSERT_NE(beto, nullptr);
    EXPECT_TRUE(beto->incognito());
    EXPECT_TRUE(beto->iconoAnonimo()->isVisible());
    llega("62", {"201", "0"});
    EXPECT_TRUE(beto->indicadorChatOff()->isVisible());
    llega("62", {"201", "1"});
    EXPECT_FALSE(beto->indicadorChatOff()->isVisible());
    // Gone from the table, the frame no longer listens to his switch.
    llega("24", {"m1", "201"});
    EXPECT_FALSE(
        JugadoresOnline::getById("201")->hasEventListener(QString::fromLatin1(Jugador::EVENT_CHAT_UPDATED)));
}

} // namespace
