#pragma once

#include <QString>
#include <functional>

class Jugador;
class LobbyDelegate;
class Mesa;
class VistaMesa;

// The lobby shell as the running game and the scenes reach it: the root view's child named
// "lobby" implements this. Every window or notice it opens is its own top-most child.
class VistaLobby {
public:
    virtual ~VistaLobby() = default;

    // Window type ERROR_CONECTAR; its Accept calls alAceptar (the window stays: what follows is
    // the caller's).
    virtual void informarErrorConectar(std::function<void()> alAceptar) = 0;
    // The connection notice: trouble, then restored.
    virtual void informarProblemasConexion() = 0;
    virtual void informarConexonRestablecida() = 0;
    // Window type RECONEXION_ALTO_NIVEL with a countdown from 5; alReconectar runs when the count
    // is over or at once from the window's button, once. A second call while the shell has shown
    // one does nothing.
    virtual void informarReconexionAltoNivel(std::function<void()> alReconectar) = 0;
    // The large notice of a chat suspension with the days it still lasts.
    virtual void avisoChatSuspendido(int dias) = 0;
    // The lobby chat's maintenance notice.
    virtual void setCartelMantenimiento(bool visible) = 0;
    // The table frame's error balloon shows the invalid-arguments error ("formatoIncorrecto").
    virtual void informarFormatoIncorrecto() = 0;
    // Straight to the table view (frame 10), as a login into a running match does.
    virtual void irAVistaMesa() = 0;
    // The balance display follows the user's balance from now on (the lobby scene's set-up).
    virtual void registerSaldo() = 0;
    // The table view to the front for the user's table, and back to the lobby view.
    virtual void jugar(Mesa* mesa) = 0;
    virtual void dejoDeJugar() = 0;

    // The table list of the lobby page: set up at the lobby scene's set-up, then fed every table
    // of the registry once it is ready, each created table and each removed one.
    virtual void initListaMesas() = 0;
    virtual void agregarMesa(Mesa* mesa) = 0;
    virtual void mesaCerrada(Mesa* mesa) = 0;
    // The create-table form reads its choices from the rules and the user's stored settings.
    virtual void cargarValoresCrearMesa() = 0;

    // The table frame the shell holds (none in a shell without one).
    virtual VistaMesa* mesaLayout() { return nullptr; }
    // Gift animations on or off, a gift between two seats, and the window that makes the user
    // reload the client.
    virtual void setAnimaciones(bool) {}
    virtual void mostrarAnimacion(const QString&, Jugador*, Jugador*) {}
    virtual void obligarActualizarCliente() {}
    // The credits offer: the shop, or the hosting page's purchase.
    virtual void obtenerCreditos(bool cerrarVentana = false) { (void)cerrarVentana; }
    // ---- the lobby scene's set-up and tear-down ----
    // The delegate links of the shell and of its online-player list (null clears them).
    virtual void setDelegate(LobbyDelegate* delegate) = 0;
    virtual void setDelegateListaJugadores(LobbyDelegate* delegate) = 0;
    // The own-player panel follows the user's player.
    virtual void registrarDatosUsuario() = 0;
    // Asks for the user's stored preferences and applies each answer.
    virtual void askMeta() = 0;
    // The weekly ranking panel starts / stops following the ranking.
    virtual void addListenersClasificacion() = 0;
    virtual void removeListenersClasificacion() = 0;
    // The player list fills the room selector.
    virtual void updateSalas() = 0;
    // The options panel follows the user.
    virtual void registrarUsuarioOpciones() = 0;
    // The table frame builds the family's table area and end panels.
    virtual void setupLayout() = 0;
    // The table rules shape the create-table form and the play-now panel.
    virtual void initRules() = 0;
    // The friends and world ranking panels load what the ranking store holds.
    virtual void updateRankings() = 0;
    // Window type NUEVA_VERSION.
    virtual void informarNuevaVersion() = 0;
    // A line of our own markup in the public tab of the lobby chat.
    virtual void addToMainChat(const QString& linea) = 0;
    // The language service's count of distinct texts looked up.
    virtual int etiquetasConsultadas() const = 0;

    // ---- the server's lobby answers ----
    virtual void habilitarCambioNick() = 0;
    virtual void exitoCambioNick() = 0;
    virtual void informarErrorNickYaExiste() = 0;
    // Any other refusal of a nickname change: the change is no longer on its way.
    virtual void informarErrorCambioNick() {}
    virtual void informarVidasInsuficientes() = 0;
    virtual void informarCreditosInsuficientes() = 0;
    virtual void informarNivelInsuficiente() = 0;
    virtual void informarNombreMesaYaExiste() = 0;
    virtual void informarPasswordInvalido() = 0;
};
