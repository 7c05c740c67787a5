// The frame's real views at work through the dealer on a fake link: seat clocks and the user's
// turn on 26, balloons from table chat, the match confirmation (70) and its answers (71), the
// delayed end panels and what a tear-down cancels, paused-game windows and gift recipients.
#include "MesaFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "UI/ventanas/VentanaGrande.h"
#include "config/Configuracion.h"
#include "event/AnimationEvent.h"

namespace {

// Messages go in through llega(), a code and its fields, and the results are read from the frame's
// views, the calls noted in area()->llamadas, the lines kept by link, the chat's lines and the
// sounds counted in fx.sound. Time moves by advance(), in milliseconds, so a limit can be checked
// one millisecond before it and again on it.
class Cableado : public MesaFixture {
protected:
    // The user at position 0 of a four-seat table "m1" with Beto (1), Carla (2) and Dario (3).
    void sentados(const QString& params = "0;1", bool conDario = true)
    {
        // The order matters: message 4 makes the players known, the table is then listed, and
        // after that they can enter it by id. Without the first step j() would have no player to
        // return for 201, 202 or 203.
        enElLobby();
        llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
        mesaEnLista("m1", 4, 1000, params);
        entra("m1", YO, 0);
        entra("m1", "201", 1);
        entra("m1", "202", 2);
        // With conDario false he is still online but position 3 of the table has nobody in it.
        if (conDario)
            entra("m1", "203", 3);
        // Drops whatever the seating sent, so a test that counts sent lines counts its own.
        link->clearSent();
    }
    Jugador* j(const QString& id) const { return JugadoresOnline::getById(id); }
    // The frame numbers its places from 1 to 6, which is not the position at the table: the user
    // sits at position 0 but his place is 1. Tests ask for a place through here rather than assume
    // it.
    int seat(const QString& id) const { return frame()->getPuesto(j(id)); }
    PuestoJugador* puestoDe(const QString& id) const { return frame()->getPuestoAt(seat(id)); }
    GloboDialogo* globoDe(const QString& id) const { return frame()->globoDialogo(seat(id)); }
    VentanaConfirmarPartido* ventana() const { return frame()->ventanaConfirmarPartido(); }
    // A click on a transparent recipient button (it has no drawing to aim the pointer at).
    static void pulsar(platform::View* boton)
    {
        // The event goes straight to the view with no hit test, so when nothing follows it is the
        // handler that declined, not the pointer that missed.
        boton->dispatchEvent(platform::Event(platform::ViewEvents::CLICK));
    }
};

TEST_F(Cableado, anotherPlayersTurnRunsHisSeatClockUntilItEndsTheTurn)
{
    sentados();
    // Seating may already have noted calls; the count of terminoTurnoJugador further down has to
    // start from zero.
    area()->llamadas.clear();
    llega("26", {"202", "jugada", "0", "12"}); // 10 s after the dealer's margin
    PuestoJugador* carla = puestoDe("202");
    TimerTurno* reloj = carla->turno()->timer();
    EXPECT_TRUE(frame()->IsPlaying());
    EXPECT_TRUE(carla->turno()->isVisible());
    EXPECT_TRUE(reloj->corriendo());
    // The last field is in seconds and two are taken off: 12 gives 10 here, and 17 gives the user
    // 15 in the next test.
    EXPECT_EQ(reloj->tiempoTotal(), 10);
    // A turn of another player ends hers (the rules end every other turn).
    llega("26", {"201", "jugada", "0", "12"});
    EXPECT_FALSE(carla->turno()->isVisible());
    EXPECT_TRUE(puestoDe("201")->turno()->isVisible());
    // Two turns have started and both belong to other players; the user's area was told once for
    // each that it is not his turn.
    EXPECT_EQ(area()->llamadas.count("terminoTurnoJugador"), 2);
    // Run out: the seat ends its own turn when the clock reaches 0.
    advance(11'000);
    // 11 s is past the 10 s on the clock and no message came meanwhile, so the seat ended the turn
    // by itself.
    EXPECT_FALSE(puestoDe("201")->turno()->isVisible());
    EXPECT_FALSE(puestoDe("201")->turno()->timer()->corriendo());
    // Flag 1 ends a turn early.
    llega("26", {"203", "jugada", "0", "12"});
    llega("26", {"203", "jugada", "1", "12"});
    EXPECT_FALSE(puestoDe("203")->turno()->isVisible());
}

TEST_F(Cableado, theUsersTurnShowsTheNoticeForFourSecondsWithItsSoundAndOwnCountdown)
{
    sentados();
    // Set here because the sound count below depends on it.
    Configuracion::setSONIDO_ON(true);
    llega("26", {"201", "jugada", "0", "12"});
    llega("26", {YO, "jugada", "0", "17"});
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("teToca") + "!");
    EXPECT_TRUE(frame()->texto()->isVisible());
    // The area gets the seconds left after the margin, 17 - 2 = 15, and runs the user's countdown
    // in place of a seat clock.
    EXPECT_EQ(area()->llamadas.last(), "turnoJugador:15");
    // Beto's turn came first with the sound on, so a count of one also shows that his turn made no
    // such sound.
    EXPECT_EQ(fx.sound.count("turno"), 1);
    EXPECT_FALSE(puestoDe("201")->turno()->isVisible());
    // 3999 ms keeps the notice and one more hides it, which pins the limit at exactly 4000.
    advance(3'999);
    EXPECT_TRUE(frame()->texto()->isVisible());
    advance(1);
    EXPECT_FALSE(frame()->texto()->isVisible());
    llega("26", {YO, "jugada", "1", "17"});
    EXPECT_EQ(area()->llamadas.last(), "terminoTurnoJugador");
}

TEST_F(Cableado, aTableChatBalloonShowsAtTheSendersSeatOnly)
{
    sentados();
    // What the table chat asks of the frame for a received line.
    static_cast<ChatMesaMarco*>(frame())->mostrarGloboDialogo(j("201"), "hola a todos", true, false);
    // The balloon belongs to the sender's place, so the loop below goes through the other five to
    // catch one shown at the wrong seat.
    GloboDialogo* globo = globoDe("201");
    ASSERT_NE(globo, nullptr);
    EXPECT_TRUE(globo->isVisible());
    EXPECT_TRUE(globo->texto()->text().contains("hola a todos"));
    for (int n = 1; n <= 6; ++n) {
        if (n != seat("201")) {
            EXPECT_FALSE(frame()->globoDialogo(n)->isVisible()) << n;
        }
    }
    advance(LimitesMesa::DURACION_GLOBO_MS);
    EXPECT_FALSE(globo->isVisible());
    // A player without a seat at the table gets none; the user's line shows at his own place.
    llega("4", {"299", "Otro", "2", "2"});
    // Message 4 has made 299 known, so j() returns a real player and what is tested is a missing
    // seat, not a missing player.
    frame()->mostrarGloboDialogo(j("299"), "hola");
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(frame()->globoDialogo(n)->isVisible()) << n;
    frame()->mostrarGloboDialogo(j(YO), "hola");
    EXPECT_TRUE(frame()->globoDialogo(1)->isVisible());
}

TEST_F(Cableado, anErrorShowsTheErrorBalloonWhateverTheChatSwitch)
{
    sentados();
    Usuario::setChatEnabled(false);
    // With the third argument true the balloon obeys the chat switch; the error balloon below
    // shows although the switch is still off.
    frame()->mostrarGloboDialogo(j("201"), "chat", true);
    EXPECT_FALSE(globoDe("201")->isVisible());
    frame()->mensajeError("formato");
    EXPECT_TRUE(frame()->globoDialogoError()->isVisible());
    // At the front of the balloons, over every seat; only messages and windows stand above it.
    EXPECT_TRUE(testkit::frontOfItsLayer(frame()->globoDialogoError()));
    EXPECT_TRUE(testkit::inFrontOf(frame()->globoDialogoError(), frame()->getPuestoAt(2)));
    EXPECT_TRUE(testkit::inFrontOf(frame()->ventanaConfirmarPartido(), frame()->globoDialogoError()));
    // The switch is set on the class and not on an object of this test, so left off it could reach
    // the tests that run later.
    Usuario::setChatEnabled(true);
}

TEST_F(Cableado, aMatchConfirmationOpensTheWindowOnTopAndAClickAnswersOnce)
{
    sentados();
    // A turn puts the frame in play first; otherwise the check that message 70 ends play would
    // pass without proving anything.
    llega("26", {"201", "jugada", "0", "12"});
    llega("70", {"x", "15000", "0"});
    EXPECT_FALSE(frame()->IsPlaying());
    EXPECT_TRUE(ventana()->isVisible());
    // The second field is in milliseconds: 15000 shows as 15, and one second later as 14.
    EXPECT_EQ(ventana()->segundos(), 15);
    // A balloon shown meanwhile stays under the window that must be answered.
    frame()->mostrarGloboDialogo(j("201"), "dale");
    EXPECT_TRUE(globoDe("201")->isVisible());
    // The last child is drawn in front, so the window has to keep the last index even after a
    // balloon has been shown.
    EXPECT_EQ(frame()->childAt(frame()->numChildren() - 1), ventana());
    advance(1000);
    EXPECT_EQ(ventana()->segundos(), 14);
    ASSERT_TRUE(testkit::click(ventana()->botonAceptar()));
    EXPECT_EQ(link->sent("70"), QStringList({"70|SI"}));
    // The result is not asserted because the window may already be hidden and the click find
    // nothing; what counts is that still one answer has gone out.
    testkit::click(ventana()->botonAceptar());
    EXPECT_EQ(link->sent("70").size(), 1);
    EXPECT_FALSE(ventana()->isVisible());
}

TEST_F(Cableado, aRematchCountdownReachesTheTableAreaAndTheUsersFlowerIsTheAreasOwn)
{
    sentados();
    area()->llamadas.clear();
    // A third field of 1 makes it a rematch. The area receives the time as it came, in
    // milliseconds, not turned into seconds.
    llega("70", {"x", "9000", "1"});
    EXPECT_TRUE(area()->llamadas.contains("mostrarRevancha:9000"));
    platform::View* florPropia = testkit::requireView(area(), "florPropia");
    // Place 1 is the user's: his flower is the view inside the table area, and the frame's own
    // flor1 has to stay hidden.
    frame()->mostrarFlor(1);
    EXPECT_TRUE(florPropia->isVisible());
    EXPECT_FALSE(testkit::requireView(frame(), "flor1")->isVisible());
    frame()->esconderFlores();
    EXPECT_FALSE(florPropia->isVisible());
}

TEST_F(Cableado, confirmationAndAnswerMessagesAsATable)
{
    // One row: the table's parameters, the messages in order, and the state expected after the
    // last of them. globoBeto looks at Beto's balloon alone, so the row with the user's answer
    // expects false there.
    struct Caso {
        const char* nombre;
        QStringList params;
        QList<QPair<QString, QStringList>> mensajes;
        int lineasChat;
        bool globoBeto;
        bool ventanaAbierta;
        bool duplico;
        QStringList llamadasArea;
    };
    const QString eligio = Idioma::getEtiqueta("Eligio");
    // A 71 with two fields is a player's answer, and with one field the result of the vote.
    // Answers other than NO add a chat line, except at the table whose parameters start with 1,
    // where Beto's balloon still shows. CERRAR clears the table but keeps the points, while the
    // other results clear the points first and then the table. The row for CERRAR opens the window
    // beforehand to show that the result closes it. A 70 with a field too few or a time that is
    // not a number opens nothing.
    const QList<Caso> casos = {
        {"kind 0", {"0;1"}, {{"70", {"x", "15000", "0"}}}, 0, false, true, false, {}},
        {"short 70", {"0;1"}, {{"70", {"x", "15000"}}, {"70", {"x", "a", "0"}}}, 0, false, false, false, {}},
        {"doubling from another", {"0;1"}, {{"71", {"201", "DUPLICAR"}}}, 1, true, false, false, {}},
        {"NO", {"0;1"}, {{"71", {"201", "NO"}}}, 0, false, false, false, {}},
        {"the user's answer", {"0;1"}, {{"71", {YO, "SI"}}}, 1, false, false, false, {}},
        {"anonymous table", {"1;1"}, {{"71", {"201", "SI"}}}, 0, true, false, false, {}},
        {"result CERRAR",
         {"0;1"},
         {{"70", {"x", "0", "0"}}, {"71", {"CERRAR"}}},
         0,
         false,
         false,
         false,
         {"limpiarMesa"}},
        {"result DUPLICAR",
         {"0;1"},
         {{"71", {"DUPLICAR"}}},
         0,
         false,
         false,
         true,
         {"limpiarPuntos", "limpiarMesa"}},
        {"another result",
         {"0;1"},
         {{"71", {"OK"}}},
         0,
         false,
         false,
         false,
         {"limpiarPuntos", "limpiarMesa"}},
        {"no fields", {"0;1"}, {{"71", {}}}, 0, false, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The framework has already run SetUp for the first row, so each pass tears down before it
        // sets up again; the last row is left for the framework to tear down. This way no window,
        // balloon or notice passes from one row to the next.
        TearDown();
        SetUp();
        sentados(c.params.first());
        // The counts and the list compared below are exact, so anything noted while seating has to
        // go first.
        chat->lineas.clear();
        area()->llamadas.clear();
        for (const auto& [codigo, campos] : c.mensajes)
            llega(codigo, campos);
        EXPECT_EQ(chat->lineas.size(), c.lineasChat);
        // The order of the condition matters: the row with no fields has an empty list, on which
        // first() must not be called, and its zero chat lines stop the test before that. The
        // user's own answer also adds a line, but under another name.
        if (c.lineasChat && c.mensajes.first().second.first() == "201") {
            EXPECT_EQ(chat->lineas.first(), "Beto Ruiz " + eligio + " " + Idioma::getEtiqueta("Duplicar"));
        }
        EXPECT_EQ(globoDe("201")->isVisible(), c.globoBeto);
        if (c.globoBeto) {
            EXPECT_TRUE(globoDe("201")->texto()->text().contains(Idioma::getEtiqueta("juguemos")));
        }
        EXPECT_EQ(ventana()->isVisible(), c.ventanaAbierta);
        EXPECT_EQ(frame()->popUpDuplicoApuesta()->isVisible(), c.duplico);
        // Compares the whole list, so a call too many or the two clearings in the other order
        // fails as well.
        EXPECT_EQ(area()->llamadas, c.llamadasArea);
    }
}

TEST_F(Cableado, theDoubledStakeNoticeStaysFiveSecondsFromItsLastShowing)
{
    sentados();
    llega("71", {"DUPLICAR"});
    advance(3000);
    // The second showing starts the five seconds again: the notice goes at 3000 + 5000 = 8000 ms.
    // A timer left over from the first would hide it at 5000, well before the check at 7999.
    llega("71", {"DUPLICAR"});
    advance(4999);
    EXPECT_TRUE(frame()->popUpDuplicoApuesta()->isVisible());
    advance(1);
    EXPECT_FALSE(frame()->popUpDuplicoApuesta()->isVisible());
}

TEST_F(Cableado, aRematchConfirmationCountsDownOnTheWinnersPanel)
{
    sentados();
    llega("70", {"x", "10000", "1"});
    // The same message with a third field of 0 opens this window; with 1 the countdown goes to the
    // winners' panel, where 10000 ms reads as 10.
    EXPECT_FALSE(ventana()->isVisible());
    EXPECT_TRUE(frame()->panelGanadores()->contando());
    EXPECT_EQ(frame()->panelGanadores()->displayReloj()->text(), "10");
}

TEST_F(Cableado, theWinnersShowThreeSecondsAfterTheEndAndATearDownCancelsThem)
{
    sentados();
    PanelGanadores* panel = frame()->panelGanadores();
    // With the last argument false the panel waits 3000 ms; with true, the abandonment, another
    // panel shows at once.
    frame()->ganadoresJuego({j("201")}, false, false);
    EXPECT_FALSE(frame()->IsPlaying());
    advance(2999);
    EXPECT_FALSE(panel->isVisible());
    advance(1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPointF(PanelGanadores::X, PanelGanadores::Y));
    EXPECT_TRUE(frame()->yaMostreGanadores());

    // Again, and the table is left at 1 s: nothing shows over the next table.
    frame()->nuevaRonda(nullptr);
    // Hidden by hand, so that if it is visible at the end the cancelled showing must have caused
    // it.
    panel->setVisible(false);
    frame()->ganadoresJuego({j("201")}, true, false);
    advance(1000);
    frame()->tearDown();
    EXPECT_FALSE(frame()->ganadoresPendientes());
    // 1000 + 5000 ms is well past the 3000 at which the panel would have shown had the tear-down
    // left it pending.
    advance(5000);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Cableado, theRankedPanelShowsTwoSecondsLaterAndItsCloseBringsOneRematchPanel)
{
    sentados();
    PanelGanadoresOrdenados* panel = frame()->panelGanadoresOrdenados();
    frame()->ganadoresOrdenados({"30000", "2", "201", "120", YO, "95"});
    advance(1999);
    EXPECT_FALSE(panel->isVisible());
    advance(1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPointF(PanelGanadoresOrdenados::X, PanelGanadoresOrdenados::Y));
    // Closing the ranked panel hides it and creates the rematch panel, so panelRevancha() has to
    // be checked for null before use: the confirmation below takes it away again.
    ASSERT_TRUE(testkit::click(panel->botonCerrar()));
    ASSERT_NE(frame()->panelRevancha(), nullptr);
    EXPECT_FALSE(panel->isVisible());
    // A confirmation of a new match drops it.
    llega("70", {"x", "15000", "0"});
    EXPECT_EQ(frame()->panelRevancha(), nullptr);
}

TEST_F(Cableado, theWinnersPanelsLeaveButtonSendsOneNo)
{
    sentados();
    frame()->ganadoresJuego({j(YO)}, true, false);
    // The panel has to be on screen before its button can be clicked, hence the full three
    // seconds.
    advance(3000);
    ASSERT_TRUE(testkit::click(frame()->panelGanadores()->botonAbandonar()));
    // Leaving is an answer to the rematch: it goes out under the same code 70 as the SI of the
    // confirmation window.
    EXPECT_EQ(link->sent("70"), QStringList({"70|NO"}));
    EXPECT_FALSE(frame()->panelGanadores()->isVisible());
}

TEST_F(Cableado, pausedGameWindowsCloseOldestFirstAndAllOnAConfirmation)
{
    sentados();
    // Two of the three notices are for the same player, and each opens its own window; they are
    // not merged by player.
    llega("26", {"201", "desconexion", "0", "30"});
    llega("26", {"201", "desconexion", "0", "40"});
    llega("26", {"202", "desconexion", "0", "40"});
    ASSERT_EQ(frame()->ventanasDesconexion().abiertas().size(), 3);
    VentanaGrande* segunda = frame()->ventanasDesconexion().abiertas().at(1);
    llega("26", {"201", "reconexion", "0", "0"});
    // deleteLater() waits for the event loop, which the test does not run. Delivering the
    // deletions by hand makes the closed window really go before the list is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frame()->ventanasDesconexion().abiertas().size(), 2);
    // One reconnection closes one window: 201's second one is still open and has moved to the
    // front of the list.
    EXPECT_EQ(frame()->ventanasDesconexion().abiertas().first(), segunda);
    llega("70", {"x", "15000", "0"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame()->ventanasDesconexion().abiertas().isEmpty());
}

TEST_F(Cableado, giftRecipientsAreTheOccupiedSeatsAndAnEmptiedSeatSendsNothing)
{
    sentados("0;1", false); // Dario's position 3 stays free
    // Turns position 3 of the table into a place of the frame, the one whose button must stay
    // hidden in the loop below.
    const int libre = frame()->fixPuesto(3);
    frame()->panelAnimaciones()->dispatchEvent(AnimationEvent(
        QString::fromLatin1(PanelAnimaciones::EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO), "perro"));
    // Starts at 2 because place 1 is the user's own, and he is not offered as a recipient here.
    for (int n = 2; n <= 6; ++n) {
        const bool ocupado = n == seat("201") || n == seat("202");
        EXPECT_EQ(frame()->botonInvisible(n)->isVisible(), ocupado) << n;
    }
    EXPECT_NE(libre, seat("201"));
    pulsar(frame()->botonInvisible(seat("201")));
    // One click sends one gift and ends the choice, so the buttons of the other places hide too.
    EXPECT_EQ(link->sent("45").size(), 1);
    EXPECT_TRUE(link->sent("45").first().contains("201"));
    for (int n = 2; n <= 6; ++n)
        EXPECT_FALSE(frame()->botonInvisible(n)->isVisible()) << n;

    // Carla leaves between the request and the click: nothing goes out.
    link->clearSent();
    frame()->panelAnimaciones()->dispatchEvent(AnimationEvent(
        QString::fromLatin1(PanelAnimaciones::EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO), "perro"));
    // Taken before message 24, since once Carla has left seat() can no longer find her place.
    BotonInvisible* botonCarla = frame()->botonInvisible(seat("202"));
    llega("24", {"m1", "202"});
    pulsar(botonCarla);
    EXPECT_TRUE(link->sent("45").isEmpty());
}

TEST_F(Cableado, marksFollowTheSeatsAndTheUsersTrickCounterIsTheOwnHands)
{
    sentados();
    MarcadorTrick* propio = frame()->getMarcadorTrick(j(YO));
    ASSERT_NE(propio, nullptr);
    // The user's counter hangs from the hand in the table area, not from the frame.
    EXPECT_EQ(propio->parentView(), area()->baza());
    frame()->setMarcadorTrick(j("201"), 2, 5);
    frame()->showMarcadorTrick(j("201"));
    MarcadorTrick* beto = frame()->getMarcadorTrick(j("201"));
    EXPECT_TRUE(beto->isVisible());
    // The arguments are the partial and then the total, so 2, 5 reads as 5/2 in this total-first
    // text.
    EXPECT_EQ(beto->campoTotal()->text() + "/" + beto->campoParcial()->text(), "5/2");
    frame()->limpiarMarcadoresTrick();
    EXPECT_FALSE(beto->isVisible());
    // Clearing also resets the texts, the total to 0 and the partial to a dash, so old numbers do
    // not come back when the counter is next shown.
    EXPECT_EQ(beto->campoTotal()->text() + "/" + beto->campoParcial()->text(), "0/-");

    // Which of the six marks show for each score. It is not a plain count: 3 lights 1, 3 and 4,
    // leaving out 2, and 5 looks the same as 4.
    const QList<QPair<int, QString>> simples = {{0, "------"}, {1, "1-----"}, {2, "12----"}, {3, "1-34--"},
                                                {4, "1234--"}, {5, "1234--"}, {6, "123456"}};
    for (const auto& [n, esperado] : simples) {
        frame()->setMarcadoresPuntajeSimple(n);
        QString visto;
        for (int i = 1; i <= 6; ++i)
            visto += frame()->child(QStringLiteral("marcadorPuntajeSimple%1").arg(i))->isVisible()
                         ? QString::number(i)
                         : QStringLiteral("-");
        EXPECT_EQ(visto, esperado) << n;
    }
}

TEST_F(Cableado, leavingARunningMatchPlaysTheLoseCheerOnceAndAfterTheWinnersOnlyHidesTheButtons)
{
    sentados();
    Configuracion::setSONIDO_ON(true);
    // The cheer needs a match in progress, and a turn is what starts one here.
    llega("26", {"201", "jugada", "0", "12"});
    frame()->tearDown();
    EXPECT_EQ(fx.sound.count("cheerPerdiste"), 1);
    EXPECT_FALSE(frame()->panelGanadores()->botonRevancha()->isVisible());
    // The first tear-down ended the match, so a second finds none running and the count stays at
    // one.
    frame()->tearDown();
    EXPECT_EQ(fx.sound.count("cheerPerdiste"), 1);
}

TEST_F(Cableado, theGiftButtonTakesClicksFromTheFirstTurnAndTogglesThePanelOnTop)
{
    sentados();
    platform::View* boton = frame()->child(QStringLiteral("botonAnimaciones"));
    PanelAnimaciones* panel = frame()->panelAnimaciones();
    // No turn has been played yet, so the button ignores a click even when the event is handed to
    // it directly.
    pulsar(boton);
    EXPECT_FALSE(panel->isVisible());
    llega("26", {"201", "jugada", "0", "12"});
    pulsar(boton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(frame()->childAt(frame()->numChildren() - 1), panel);
    pulsar(boton);
    EXPECT_FALSE(panel->isVisible());
    // A new table: no clicks again until its first turn.
    frame()->tearDown();
    // It is the same table again, yet the permission given by the earlier turn must not survive
    // the tear-down.
    frame()->setUp(MesasOnline::getById("m1"));
    pulsar(boton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Cableado, anAbandonmentShowsItsPanelAtOnceInItsPlaceAndClearsTheTable)
{
    sentados();
    area()->llamadas.clear();
    // The last argument true marks the abandonment: there is no wait, and the table is cleared in
    // the same call.
    frame()->ganadoresJuego({j(YO)}, true, true);
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentView(), frame());
    EXPECT_EQ(panel->pos(), QPointF(PanelGanadorAbandono::X, PanelGanadorAbandono::Y));
    // Here the table is cleared before the points, the reverse of a 71 result, and the list
    // compares the order too.
    EXPECT_EQ(area()->llamadas, QStringList({"limpiarMesa", "limpiarPuntos"}));
    // The message keeps it above.
    frame()->nuevoMensajeJuego("texto");
    EXPECT_EQ(frame()->childAt(frame()->numChildren() - 1), panel);
}

} // namespace
