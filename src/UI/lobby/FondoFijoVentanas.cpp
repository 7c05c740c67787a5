// The lobby shell's windows and notices: for the running game (cannot connect, connection
// trouble, reconnection countdown, chat suspension, maintenance), for the lobby scene (refusals,
// nick change, new version) and for the table scene (forced update), and the credits.
#include "UI/Idioma.h"
#include "UI/Main.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/AvisoProblemasConexion.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "UI/lobby/VentanaCreditos.h"
#include "UI/lobby/VentanaVidasInsuficientes.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/ventanas/Ventana.h"
#include "UI/ventanas/VentanaGrande.h"
#include "config/Opciones.h"
#include "model/Mesa.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

using platform::TextField;
using platform::View;
namespace E = platform::ViewEvents;

void FondoFijo::informarErrorConectar(std::function<void()> alAceptar)
{
    Ventana* v = ventanaDeTipo(Ventana::ERROR_CONECTAR);
    // The function is copied into the handler because the click comes long after this call has
    // returned. An empty one is allowed and does nothing.
    v->botonAceptar()->addEventListener(E::CLICK, this, [alAceptar](const platform::Event&) {
        if (alAceptar)
            alAceptar();
    });
}

void FondoFijo::informarProblemasConexion()
{
    // Both connection messages share this one notice, so it is raised first: windows added since
    // may cover it.
    aviso_->bringToFront();
    aviso_->problemasConexion();
}

void FondoFijo::informarConexonRestablecida()
{
    aviso_->bringToFront();
    aviso_->restablecidaConexion();
}

void FondoFijo::informarReconexionAltoNivel(std::function<void()> alReconectar)
{
    // While the flag is set, a further request is dropped together with its function; the running
    // countdown keeps the first one.
    if (existeCartelReconectando_)
        return;
    existeCartelReconectando_ = true;
    alReconectar_ = std::move(alReconectar);
    auto* ventana = new Ventana();
    ventana->setearTipoVentana(Ventana::RECONEXION_ALTO_NIVEL);
    // Pressing the button closes the window and clears cartel_, which is how tickReconexion()
    // later knows that the restart has already begun.
    ventana->botonGrande()->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) {
        if (cartel_)
            cartel_->cerrarVentana();
        cartel_ = nullptr;
        // The function is moved out before it runs, so it can run at most once, and the call no
        // longer depends on the member if the restart replaces this shell.
        if (auto fn = std::exchange(alReconectar_, {}))
            fn();
    });
    // Must precede escribirCuenta(), which writes nothing while cartel_ is null; the window would
    // otherwise appear without its first "5".
    cartel_ = ventana;
    segundosCountdown_ = SEGUNDOS_RECONEXION;
    escribirCuenta();
    agregarArriba(ventana);
    // On the web build the page leaves full screen when the countdown window appears.
    if (!Opciones::isApp())
        platform::Services::device().setFullScreen(false);
    // One tick a second. The text starts at 5, five ticks bring it to 0, and the sixth closes the
    // window and restarts, about six seconds after opening.
    cuenta_ = platform::Services::scheduler().every(
        1000, [this] { tickReconexion(); }, this);
}

void FondoFijo::escribirCuenta()
{
    if (cartel_)
        cartel_->descripcion()->setText(Idioma::getEtiqueta("laConexionTrataraDeReestablecerseEn") +
                                        QStringLiteral("... ") + QString::number(segundosCountdown_));
}

void FondoFijo::tickReconexion()
{
    if (segundosCountdown_ > 0) {
        --segundosCountdown_;
        escribirCuenta();
        return;
    }
    // Cancelled before the window is checked, so the timer ends whether the button was pressed or
    // the count ran out.
    platform::Services::scheduler().cancel(cuenta_);
    // Pressed first: the button restarted already and the count ends silently.
    if (!cartel_)
        return;
    cartel_->cerrarVentana();
    cartel_ = nullptr;
    // The restart into login without a new social login; a shell outside the main view hands it
    // to the function its caller gave.
    auto fn = std::exchange(alReconectar_, {});
    // The stored function is already taken out and is dropped when a main view exists. Nothing
    // after this point uses a member, because the reload may replace this shell.
    if (Main* main = Main::getInstance())
        main->reloadImpl(false);
    else if (fn)
        fn();
}

void FondoFijo::avisoChatSuspendido(int dias)
{
    auto* notice = new VentanaGrande();
    notice->setearTipoVentana(VentanaGrande::AVISO_CHAT_SUSPENDIDO, {}, dias);
    // Remembers the latest notice; a second suspension opens another window and does not close the
    // earlier one.
    ventanaGrande_ = notice;
    agregarArriba(notice);
}

void FondoFijo::setCartelMantenimiento(bool visible)
{
    lobby_->chatLobby()->setCartelMantenimiento(visible);
}

bool FondoFijo::cartelMantenimiento() const
{
    return lobby_->chatLobby()->cartelMantenimiento();
}

void FondoFijo::informarFormatoIncorrecto()
{
    // Shown as an error text in the table view, not as a lobby window.
    mesaLayout_->mensajeError(Idioma::getError("formatoIncorrecto"));
}

void FondoFijo::informarNuevaVersion()
{
    ventanaDeTipo(Ventana::NUEVA_VERSION);
}

void FondoFijo::habilitarCambioNick()
{
    lobby_->panelJugarAhora()->setBotonCambiarNick();
}

void FondoFijo::exitoCambioNick()
{
    // The cast gives null when no nick window is open, so an answer that arrives after the player
    // closed it is ignored. The two error answers below work the same way.
    if (auto* v = dynamic_cast<VentanaCambioNick*>(lobby_->panelJugarAhora()->ventanaCambioNick()))
        v->cerrar();
}

void FondoFijo::informarErrorNickYaExiste()
{
    if (auto* v = dynamic_cast<VentanaCambioNick*>(lobby_->panelJugarAhora()->ventanaCambioNick()))
        v->informarNickYaExiste();
}

void FondoFijo::informarErrorCambioNick()
{
    if (auto* v = dynamic_cast<VentanaCambioNick*>(lobby_->panelJugarAhora()->ventanaCambioNick()))
        v->informarError();
}

void FondoFijo::informarVidasInsuficientes()
{
    // Each window could buy lives: a second refusal brings the open one forward.
    if (VentanaVidasInsuficientes* v = VentanaVidasInsuficientes::abierta()) {
        v->bringToFront();
        return;
    }
    agregarArriba(new VentanaVidasInsuficientes());
}

void FondoFijo::informarCreditosInsuficientes()
{
    Ventana* v = ventanaDeTipo(Ventana::OBTENER_CREDITOS);
    // The button goes through obtenerCreditosVentana(), which closes this refusal window before
    // the credits open.
    v->botonGrande()->addEventListener(E::MOUSE_DOWN, this,
                                       [this](const platform::Event&) { obtenerCreditosVentana(); });
}

void FondoFijo::informarNivelInsuficiente()
{
    ventanaDeTipo(Ventana::ERROR_NIVEL_INSUFICIENTE);
}

void FondoFijo::informarNombreMesaYaExiste()
{
    ventanaDeTipo(Ventana::ERROR_NOMBRE_MESA_YA_EXISTE);
}

void FondoFijo::informarPasswordInvalido()
{
    ventanaDeTipo(Ventana::ERROR_PASSWORD_INVALIDO);
}

void FondoFijo::obtenerCreditosVentana()
{
    obtenerCreditos(true);
}

void FondoFijo::obtenerCreditos(bool closeWindow)
{
    if (closeWindow) {
        // The window that led here is the top-most one.
        const QList<View*> hijos = childViews();
        // The last child is drawn on top, so the search runs backwards and stops after one window.
        // Windows already closed but still among the children are skipped: with an open one below
        // a closed one, the open one is closed.
        for (auto it = hijos.crbegin(); it != hijos.crend(); ++it)
            if (auto* v = dynamic_cast<Ventana*>(*it); v && !v->cerrada()) {
                v->cerrarVentana();
                break;
            }
    }
    // The app shows its own credits window, added to the shell before setup() runs; the web build
    // leaves the purchase to the host page.
    if (Opciones::isApp()) {
        auto* creditos = new VentanaCreditos();
        agregarArriba(creditos);
        creditos->setup();
    } else {
        platform::Services::hostPage().call(QStringLiteral("callModal"));
    }
}

void FondoFijo::obligarActualizarCliente()
{
    Ventana* v = ventanaDeTipo(Ventana::OBLIGAR_ACTUALIZAR_CLIENTE);
    // The page's own function reloads its client: called by name, never through a script address.
    v->botonAceptar()->addEventListener(E::MOUSE_DOWN, this, [](const platform::Event&) {
        platform::Services::hostPage().call(QStringLiteral("callModal"));
    });
}
