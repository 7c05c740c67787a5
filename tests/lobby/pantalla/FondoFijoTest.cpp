// The lobby shell on the manual scheduler: the two views and the switch, leaving, exit, the
// reconnection notice and the windows it opens.
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "ShellFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/VentanaVidasInsuficientes.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/ventanas/Ventana.h"
#include "UI/ventanas/VentanaGrande.h"
#include "ViewHelpers.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

class Shell : public ShellTest {
protected:
    // Closed windows are skipped because they may still be among the shell's children. If several
    // of a type are open, the last in child order is returned, and null if there is none.
    Ventana* ventana(int tipo) const
    {
        Ventana* r = nullptr;
        for (platform::View* v : shell->childViews())
            if (auto* w = dynamic_cast<Ventana*>(v); w && w->tipoVentana() == tipo && !w->cerrada())
                r = w;
        return r;
    }
    int ventanas() const
    {
        int n = 0;
        for (platform::View* v : shell->childViews())
            if (auto* w = dynamic_cast<Ventana*>(v); w && !w->cerrada())
                ++n;
        return n;
    }
    // The cast gives null for a view of another type, so this is true only when the last child,
    // the one on top, is a window.
    bool ultimaEsVentana() const { return dynamic_cast<Ventana*>(shell->childAt(shell->numChildren() - 1)); }
};

} // namespace

TEST_F(Shell, theTableFrameIsTheSecondChildAndTheTopBarStartsDimmed)
{
    // The table frame exists from the start and is merely hidden, so its place among the children
    // does not depend on a table being opened.
    EXPECT_EQ(shell->childAt(1), shell->layoutJuegoGral());
    EXPECT_FALSE(shell->layoutJuegoGral()->isVisible());
    EXPECT_EQ(shell->frame(), 1);
    EXPECT_FALSE(shell->botonAbandonarMesa()->enabled());
    EXPECT_EQ(shell->botonAbandonarMesa()->alpha(), 0.5);
    EXPECT_FALSE(shell->botonMostrarMesa()->enabled());
    EXPECT_FALSE(shell->botonMostrarLobby()->isVisible());
    EXPECT_EQ(shell->botonMostrarMesa()->etiqueta()->text(), "Ver partida");
}

// On the web the shell moves one frame per tick from 1 to 10, and the lobby stays visible until
// the last of them: after 8 ticks it is on frame 9 and still shown, after the ninth on 10 and
// hidden. The app goes straight to the end frame.
TEST_F(Shell, theWebBuildPlaysItsTransitionOnTheFrameTickAndTheAppJumps)
{
    Mesa* m = mesa(true);
    shell->jugar(m);
    EXPECT_EQ(shell->layoutJuegoGral()->mesa(), m);
    EXPECT_FALSE(shell->pantallaLobby());
    EXPECT_EQ(fx.sound.names().value(0), "puertaCorredizaAlt");
    fx.scheduler.frames(8);
    EXPECT_EQ(shell->frame(), 9);
    EXPECT_TRUE(shell->lobby()->isVisible());
    fx.scheduler.frames(1);
    EXPECT_EQ(shell->frame(), 10);
    EXPECT_FALSE(shell->lobby()->isVisible());
    fx.scheduler.frames(5);
    EXPECT_EQ(shell->frame(), 10); // a resting frame
    shell->dejoDeJugar();
    fx.scheduler.frames(10);
    EXPECT_EQ(shell->frame(), 1);
    EXPECT_TRUE(shell->lobby()->isVisible());
    EXPECT_EQ(shell->lobby()->alpha(), 1.0);

    // From here the shell is built as the installed app. No tick runs before the checks, so the
    // frame can only have been reached by a jump.
    preparar(true);
    shell->jugar(mesa(true));
    EXPECT_EQ(shell->frame(), 10);
    EXPECT_FALSE(shell->lobby()->isVisible());
    shell->dejoDeJugar();
    EXPECT_EQ(shell->frame(), 1);
    EXPECT_TRUE(shell->lobby()->isVisible());
}

TEST_F(Shell, aSwitchClickWithinTenFramesOfTheLastIsIgnored)
{
    preparar(true);
    shell->jugar(mesa(true));
    shell->clickSwitch();
    EXPECT_TRUE(shell->pantallaLobby());
    EXPECT_EQ(shell->frame(), 1);
    EXPECT_TRUE(shell->botonMostrarMesa()->isVisible());
    EXPECT_TRUE(shell->botonMostrarMesa()->enabled());
    // The ninth frame is still too early. The refused click does not start the count again, since
    // a single frame more, the tenth after the accepted click, is enough for the next one to work.
    fx.scheduler.frames(9);
    shell->clickSwitch();
    EXPECT_TRUE(shell->pantallaLobby());
    fx.scheduler.frames(1);
    shell->clickSwitch();
    EXPECT_FALSE(shell->pantallaLobby());
    EXPECT_EQ(shell->frame(), 10);
    EXPECT_TRUE(shell->botonMostrarLobby()->isVisible());
    EXPECT_FALSE(shell->botonMostrarMesa()->isVisible());
}

TEST_F(Shell, theSwitchButtonsWorkOnlyWhileTheUserIsAtATable)
{
    preparar(true);
    shell->jugar(mesa(true));
    EXPECT_TRUE(testkit::click(shell->botonMostrarLobby()));
    EXPECT_TRUE(shell->pantallaLobby());
    shell->dejoDeJugar();
    // Lets the ten-frame pause after the last switch run out. Otherwise the click below might be
    // refused for coming too soon, and would say nothing about the missing handler.
    fx.scheduler.frames(10);
    shell->botonMostrarMesa()->setEnabled(true); // even when forced on, it has no handler
    testkit::click(shell->botonMostrarMesa());
    EXPECT_TRUE(shell->pantallaLobby());
    EXPECT_EQ(shell->frame(), 1);
}

// Being seated and the table penalising are both needed for the question. The delegate hears
// nothing until Accept is clicked, and the window closes with either button.
TEST_F(Shell, leavingASeatAtAPenalisingTableAsksFirst)
{
    preparar(true);
    shell->jugar(mesa(true));
    shell->abandonarMesa();
    Ventana* v = ventana(Ventana::ABANDONAR_MESA_SIN_PENALIZACION);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(ultimaEsVentana());
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    testkit::click(v->botonAceptar());
    EXPECT_EQ(delegado.pedidos, QStringList{"lobby_pedirSalirDeMesa"});
    EXPECT_TRUE(v->cerrada());

    // Cancel closes it and asks nothing.
    shell->abandonarMesa();
    testkit::click(ventana(Ventana::ABANDONAR_MESA_SIN_PENALIZACION)->botonCancelar());
    EXPECT_EQ(ventanas(), 0);
    // The one request is still that of the first half, so cancelling has added none.
    EXPECT_EQ(delegado.pedidos.size(), 1);
}

TEST_F(Shell, leavingFromTheLobbyViewOfAPenalisingTableAsksAndBringsTheTableViewBehindIt)
{
    preparar(true);
    shell->jugar(mesa(true));
    shell->clickSwitch();
    ASSERT_TRUE(shell->pantallaLobby());
    // No frame has passed since the switch click, and still the view changes. The ten-frame pause
    // holds back clicks on the switch, not the change that leaving makes.
    shell->abandonarMesa();
    EXPECT_NE(ventana(Ventana::ABANDONAR_MESA_SIN_PENALIZACION), nullptr);
    EXPECT_FALSE(shell->pantallaLobby());
    EXPECT_EQ(shell->frame(), 10);
}

TEST_F(Shell, aSpectatorOrAFreeTableLeavesAtOnceFromTheTableViewAndOnlySwitchesFromTheLobbyView)
{
    // Each pass lacks one of the two conditions for the question: first a spectator where leaving
    // is penalised, then a seated player where it is not.
    for (bool sentado : {false, true}) {
        preparar(true);
        reglas->penaliza = !sentado; // watching a penalising table, or seated at one that is not
        shell->jugar(mesa(sentado));
        shell->abandonarMesa();
        EXPECT_EQ(ventanas(), 0);
        EXPECT_EQ(delegado.pedidos, QStringList{"lobby_pedirSalirDeMesa"});
        // Emptied so that the check after the second call sees that call alone. The recording
        // delegate only notes the request, so the shell is still at the table and can be switched
        // to the lobby view.
        delegado.pedidos.clear();
        shell->clickSwitch();
        shell->abandonarMesa();
        EXPECT_TRUE(delegado.pedidos.isEmpty());
        EXPECT_FALSE(shell->pantallaLobby());
        // The registry is shared by both passes, so it is emptied before the next one makes its
        // table.
        MesasOnline::reiniciar();
    }
}

// In full screen the first call only leaves it, and a second call is needed to log out. Logging
// out also takes the table away from the table frame. The app logs out on the first call even when
// the device reports full screen.
TEST_F(Shell, exitInFullScreenOnlyLeavesFullScreenThenLogsOutAndTearsTheFrameDown)
{
    shell->jugar(mesa(true));
    fx.device.isFullScreen = true;
    shell->salir();
    EXPECT_FALSE(fx.device.isFullScreen);
    EXPECT_TRUE(delegado.pedidos.isEmpty());
    shell->salir();
    EXPECT_EQ(delegado.pedidos, QStringList{"lobby_Logout"});
    EXPECT_EQ(shell->layoutJuegoGral()->mesa(), nullptr);
    // The installed app has no full screen to leave.
    preparar(true);
    fx.device.isFullScreen = true;
    shell->salir();
    // The delegate's record is kept when the shell is rebuilt, so the web logout is still in it
    // and the app's is the second entry.
    EXPECT_EQ(delegado.pedidos, QStringList({"lobby_Logout", "lobby_Logout"}));
}

// The notice opens at 5 and drops by one each second, so it reads 0 after five seconds and the
// restart comes with the sixth. Showing it also ends full screen.
TEST_F(Shell, theReconnectionNoticeCountsFiveToZeroAndRestartsAtSixSecondsOncePerShell)
{
    int reinicios = 0;
    fx.device.isFullScreen = true;
    shell->informarReconexionAltoNivel([&] { ++reinicios; });
    Ventana* cartel = shell->cartel();
    ASSERT_NE(cartel, nullptr);
    EXPECT_TRUE(ultimaEsVentana());
    EXPECT_FALSE(fx.device.isFullScreen);
    EXPECT_EQ(cartel->descripcion()->text(), "La conexión tratará de restablecerse en... 5");
    for (int s = 4; s >= 0; --s) {
        fx.scheduler.advance(1000);
        EXPECT_TRUE(cartel->descripcion()->text().endsWith(QStringLiteral("... %1").arg(s)));
    }
    EXPECT_EQ(reinicios, 0);
    fx.scheduler.advance(1000);
    EXPECT_EQ(reinicios, 1);
    EXPECT_EQ(shell->cartel(), nullptr);
    // The notice has been used up for this shell: a second call neither opens a window nor runs
    // its callback, even after more time than the full count takes.
    shell->informarReconexionAltoNivel([&] { ++reinicios; });
    EXPECT_EQ(shell->cartel(), nullptr);
    fx.scheduler.advance(10000);
    EXPECT_EQ(reinicios, 1);
}

TEST_F(Shell, theReconnectionButtonRestartsAtOnceAndTheCountThenEndsSilently)
{
    int reinicios = 0;
    shell->informarReconexionAltoNivel([&] { ++reinicios; });
    Ventana* cartel = shell->cartel();
    testkit::press(cartel->botonGrande());
    EXPECT_EQ(reinicios, 1);
    EXPECT_EQ(shell->cartel(), nullptr);
    // Ten seconds are more than the six the count would have needed, so a timer left running would
    // have made a second restart by now.
    fx.scheduler.advance(10000);
    EXPECT_EQ(reinicios, 1);
}

TEST_F(Shell, theLobbyScenesWindowsOpenOnTop)
{
    using Apertura = void (FondoFijo::*)();
    const std::pair<Apertura, int> casos[] = {
        {&FondoFijo::informarCreditosInsuficientes, Ventana::OBTENER_CREDITOS},
        {&FondoFijo::informarNivelInsuficiente, Ventana::ERROR_NIVEL_INSUFICIENTE},
        {&FondoFijo::informarNombreMesaYaExiste, Ventana::ERROR_NOMBRE_MESA_YA_EXISTE},
        {&FondoFijo::informarPasswordInvalido, Ventana::ERROR_PASSWORD_INVALIDO},
        {&FondoFijo::informarNuevaVersion, Ventana::NUEVA_VERSION},
        {&FondoFijo::obligarActualizarCliente, Ventana::OBLIGAR_ACTUALIZAR_CLIENTE},
    };
    // None of the windows is closed in between, so they pile up, and each new one has to land
    // above all those before it.
    for (const auto& [abrir, tipo] : casos) {
        (shell.get()->*abrir)();
        EXPECT_NE(ventana(tipo), nullptr) << tipo;
        EXPECT_EQ(shell->childAt(shell->numChildren() - 1), ventana(tipo)) << tipo;
    }
    shell->informarVidasInsuficientes();
    EXPECT_NE(dynamic_cast<VentanaVidasInsuficientes*>(shell->childAt(shell->numChildren() - 1)), nullptr);
    shell->avisoChatSuspendido(3);
    EXPECT_EQ(shell->ventanaGrande(), shell->childAt(shell->numChildren() - 1));
}

TEST_F(Shell, theForcedUpdateAndTheWebCreditsCallThePageByName)
{
    shell->obligarActualizarCliente();
    // Cleared after the window opens, so that only what the button itself calls is counted.
    fx.hostPage.clearCalls();
    testkit::press(ventana(Ventana::OBLIGAR_ACTUALIZAR_CLIENTE)->botonAceptar());
    EXPECT_EQ(fx.hostPage.functions(), QStringList{"callModal"});
    // The forced update goes through the page's own function, and the device is not asked to open
    // anything.
    EXPECT_TRUE(fx.device.opened.isEmpty());

    shell->informarCreditosInsuficientes();
    fx.hostPage.clearCalls();
    testkit::press(ventana(Ventana::OBTENER_CREDITOS)->botonGrande());
    EXPECT_EQ(fx.hostPage.functions(), QStringList{"callModal"});
    EXPECT_EQ(ventana(Ventana::OBTENER_CREDITOS), nullptr);
}

TEST_F(Shell, theAppOpensItsOwnCreditsWindow)
{
    preparar(true);
    shell->obtenerCreditos();
    EXPECT_EQ(shell->childAt(shell->numChildren() - 1)->name(), "ventanaCreditos");
    // The app has its own credits window, so the page function used on the web must not be called
    // as well.
    EXPECT_EQ(fx.hostPage.count("callModal"), 0);
}

TEST_F(Shell, aWheelOverEitherLongListScrollsThatListAlone)
{
    platform::Stage stage;
    // After release() the fixture's pointer is null, so the rest of the test has to use this one.
    FondoFijo* vista = shell.release();
    stage.add(vista);
    DataProvider modelo;
    std::vector<std::unique_ptr<Jugador>> jugadores;
    for (int i = 0; i < 50; ++i) {
        // The vector owns the players and the model gets plain pointers, so the vector has to keep
        // them alive as long as the model is in use.
        jugadores.push_back(std::make_unique<Jugador>(QString::number(i), QStringLiteral("j%1").arg(i)));
        modelo.addItem(jugadores.back().get());
    }
    ContenedorJugadoresConectados* personas = vista->lobby()->listaJugadores()->contenedor();
    personas->setDataProvider(&modelo);
    ContenedorMesas* mesas = vista->contenedorMesas();
    for (int i = 0; i < 50; ++i) {
        Mesa* m = MesasOnline::getById(QStringLiteral("m%1").arg(i));
        m->setEstado(Mesa::ESTADO_ABIERTA);
        mesas->agregarMesa(m);
    }
    mesas->init();
    fx.scheduler.frames(1);

    stage.pointer().wheel(testkit::centreOf(personas), -3);
    fx.scheduler.frames(2);
    EXPECT_GT(personas->offset(), 0);
    EXPECT_EQ(mesas->containerOffset(), 0);

    // Back at the top, so that the second wheel turn can show that this list stays at 0 while the
    // tables move.
    personas->doScrollTo(0);
    stage.pointer().wheel(testkit::centreOf(testkit::requireView(mesas, "window")), -3);
    fx.scheduler.frames(2);
    EXPECT_GT(mesas->containerOffset(), 0);
    EXPECT_EQ(personas->offset(), 0);
    // Locals are destroyed in reverse order, so the model goes before the stage that was given the
    // view. Detaching it here keeps the list from holding a pointer to a dead model.
    personas->setDataProvider(nullptr);
}
