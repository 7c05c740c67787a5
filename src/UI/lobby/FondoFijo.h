#pragma once

#include "UI/lobby/VentanaReward.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/EnlaceDelegado.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>
#include <optional>

class Animaciones;
class AvisoProblemasConexion;
class ContenedorMesas;
class CrearMesa;
class Saldo;
class BotonComun;
class BotonPresionable;
class Jugador;
class LayoutJuegoGral;
class Lobby;
class LobbyDelegate;
class PanelElegirCartaJuego;
class Ventana;
class VentanaIdioma;
namespace platform {
class TextField;
}

// The lobby shell: the main view's child named "lobby", built anew at every entry into the login
// screen. It holds the lobby page, the one table frame (its second child), the balance, the
// create-table and options panels, the connection notice, the top bar and every lobby-level
// window, and shows either the lobby view (frame 1) or the table view (frame 10). The web build
// plays a short transition between the two on the frame tick; the installed app jumps.
//
class FondoFijo : public platform::View, public VistaLobby {
    Q_OBJECT
public:
    static constexpr int FRAME_LOBBY = 1;
    static constexpr int FRAME_MESA = 10;
    // The last frame of the table-to-lobby transition; the next one wraps to FRAME_LOBBY.
    static constexpr int FRAME_ULTIMO = 19;
    // Display frames a taken switch click locks the switch for.
    static constexpr int FRAMES_DEBOUNCE = 10;
    // Seconds the reconnection window counts down from.
    static constexpr int SEGUNDOS_RECONEXION = 5;
    // How long the restored-connection notice stays, in milliseconds.
    static constexpr int MS_AVISO_RESTABLECIDA = 4000;
    static constexpr auto SONIDO_PUERTA = "puertaCorredizaAlt";
    // The gift-animations module: our packaged view of that name (none: a failed load).
    static constexpr auto MODULO_ANIMACIONES = "moduloAnimaciones";
    static constexpr QPointF POS_ANIMACIONES{300, 80};
    // A "cbRanking" text larger than this changes nothing.
    static constexpr qsizetype MAX_BYTES_RANKING = 256 * 1024;
    // A slot or seat outside the maps.
    static constexpr int FUERA_DE_MAPA = -2;

    explicit FondoFijo(platform::View* parent = nullptr);
    ~FondoFijo() override;

    // ---- VistaLobby ----
    void informarErrorConectar(std::function<void()> alAceptar) override;
    void informarProblemasConexion() override;
    void informarConexonRestablecida() override;
    void informarReconexionAltoNivel(std::function<void()> alReconectar) override;
    void avisoChatSuspendido(int dias) override;
    void setCartelMantenimiento(bool visible) override;
    void informarFormatoIncorrecto() override;
    void irAVistaMesa() override;
    void registerSaldo() override;
    void jugar(Mesa* mesa) override;
    void dejoDeJugar() override;
    void initListaMesas() override;
    void agregarMesa(Mesa* mesa) override;
    void mesaCerrada(Mesa* mesa) override;
    void cargarValoresCrearMesa() override;
    void setDelegate(LobbyDelegate* delegate) override;
    void setDelegateListaJugadores(LobbyDelegate* delegate) override;
    void registrarDatosUsuario() override;
    void askMeta() override;
    void addListenersClasificacion() override;
    void removeListenersClasificacion() override;
    void updateSalas() override;
    void registrarUsuarioOpciones() override;
    void setupLayout() override;
    void initRules() override;
    void updateRankings() override;
    void informarNuevaVersion() override;
    void addToMainChat(const QString& linea) override;
    int etiquetasConsultadas() const override;
    void habilitarCambioNick() override;
    void exitoCambioNick() override;
    void informarErrorNickYaExiste() override;
    void informarErrorCambioNick() override;
    void informarVidasInsuficientes() override;
    void informarCreditosInsuficientes() override;
    void informarNivelInsuficiente() override;
    void informarNombreMesaYaExiste() override;
    void informarPasswordInvalido() override;

    // ---- views and windows ----
    LobbyDelegate* delegate() const { return delegate_.get(); }
    Lobby* lobby() const { return lobby_; }
    ContenedorMesas* contenedorMesas() const;
    VistaMesa* mesaLayout() override;
    LayoutJuegoGral* layoutJuegoGral() const { return mesaLayout_; }
    Saldo* saldo() const { return saldo_; }
    CrearMesa* crearMesa() const { return panelCrearMesa_; }
    PanelElegirCartaJuego* panelOpciones() const { return panelOpciones_; }
    VentanaIdioma* comboIdiomas() const { return comboIdiomas_; }
    int frame() const { return frame_; }
    bool pantallaLobby() const { return pantallaLobby_; }
    bool switchBloqueado() const { return debounce_; }
    bool cartelMantenimiento() const;
    // The open reconnection window, while it is up.
    Ventana* cartel() const;
    platform::View* ventanaGrande() const { return ventanaGrande_; }
    AvisoProblemasConexion* aviso() const { return aviso_; }
    BotonComun* botonMostrarMesa() const { return botonMostrarMesa_; }
    BotonComun* botonMostrarLobby() const { return botonMostrarLobby_; }
    BotonComun* botonAbandonarMesa() const { return botonAbandonarMesa_; }
    BotonPresionable* botonSalir() const { return botonSalir_; }
    BotonPresionable* botonMaximizar() const { return botonMaximizar_; }
    BotonPresionable* botonEnviar() const { return botonEnviar_; }
    BotonPresionable* botonOpciones() const { return botonOpciones_; }
    platform::View* botonIdioma() const { return botonIdioma_; }

    // A click on the show-lobby or show-table button (debounced).
    void clickSwitch();
    // The leave-table button.
    void abandonarMesa();
    // The exit button.
    void salir();
    void obtenerCreditos(bool closeWindow = false) override;
    void obtenerCreditosVentana();
    void obligarActualizarCliente() override;

    // ---- preferences, options, animations, host page ----
    QString colorMesa() const { return colorMesaElegida_; }
    void cambiarColorMesa(const QString& color);
    bool rewardStatus() const { return rewardStatus_; }
    int rewardAmount() const { return rewardAmount_; }
    // The open reward notice, until the player closes it.
    VentanaReward* ventanaReward() const { return ventanaReward_; }
    // The last saved create-table settings handed to the create-table form.
    QString parametrosCrearMesa() const { return parametrosCrearMesa_; }
    void toggleMaximizar();
    void toggleComboIdiomas();
    void toggleOpciones();
    void cierraPanel();
    void enviarComentario();
    void setAnimaciones(bool on) override;
    // Allowed and on the web build.
    bool habAnimaciones() const;
    Animaciones* anim() const { return anim_; }
    void mostrarAnimacion(const QString& nombre, Jugador* emisor, Jugador* receptor) override;
    void cbRanking(const QString& texto);
    // The gift module's slot of a display seat, and back.
    static int slotDeAsiento(int asiento);
    static int asientoDeSlot(int slot);
    // What the table rules hid or named on the create-table form.
    bool crearMesaParticularVisible() const { return crearMesaParticularVisible_; }
    QString etiquetaPuntos() const { return etiquetaPuntos_; }

    void etiquetar();

private:
    void construir();
    void construirBarra();
    void agregarArriba(platform::View* v);
    Ventana* ventanaDeTipo(int tipo);
    void escribirCuenta();
    void tickReconexion();
    void cambiarVista();
    void irAFrame(int frame);
    void reproducirHastaReposo();
    void pasoDeFrame();
    void aplicarFrame();
    void mostrarCrearMesa();
    void setupIdioma();
    void copiarBanderaActual();
    void elegirIdioma();
    void startLoadAnimaciones();
    void alMostrarFlor(const platform::Event& e);
    void onMesa(const std::optional<QString>& v);
    void onAudio(const std::optional<QString>& v);
    void onIdioma(const std::optional<QString>& v);
    void onRewardStatus(const std::optional<QString>& v);
    void onRewardAmount(const std::optional<QString>& v);
    void onRewardMessage(const std::optional<QString>& v);
    void onDobleClick(const std::optional<QString>& v);
    void onParametrosCrearMesa(const std::optional<QString>& v);

    EnlaceDelegado<LobbyDelegate> delegate_;
    platform::View* fondoJuego_ = nullptr;
    LayoutJuegoGral* mesaLayout_ = nullptr;
    Lobby* lobby_ = nullptr;
    Saldo* saldo_ = nullptr;
    CrearMesa* panelCrearMesa_ = nullptr;
    AvisoProblemasConexion* aviso_ = nullptr;
    platform::View* mascaraAnim_ = nullptr;
    PanelElegirCartaJuego* panelOpciones_ = nullptr;
    VentanaIdioma* comboIdiomas_ = nullptr;
    BotonComun* botonMostrarMesa_ = nullptr;
    BotonComun* botonMostrarLobby_ = nullptr;
    BotonComun* botonAbandonarMesa_ = nullptr;
    BotonPresionable* botonSalir_ = nullptr;
    BotonPresionable* botonMaximizar_ = nullptr;
    BotonPresionable* botonEnviar_ = nullptr;
    BotonPresionable* botonOpciones_ = nullptr;
    platform::View* botonIdioma_ = nullptr;
    platform::View* capaIdioma_ = nullptr;
    platform::TextField* codigoIdioma_ = nullptr;
    platform::TextField* txtClickHere_ = nullptr;
    QPointer<Jugador> usuario_;
    QPointer<Ventana> cartel_;
    QPointer<platform::View> ventanaGrande_;
    Animaciones* anim_ = nullptr;
    std::function<void()> alReconectar_;

    bool pantallaLobby_ = true;
    int frame_ = FRAME_LOBBY;
    int reposos_ = 0; // resting frames still to reach on the web build's transitions
    platform::TimerId tick_ = 0;
    bool debounce_ = false;
    int framesBloqueo_ = 0;
    platform::TimerId desbloqueo_ = 0;
    bool existeCartelReconectando_ = false;
    int segundosCountdown_ = 0;
    platform::TimerId cuenta_ = 0;
    platform::TimerId ocultarAviso_ = 0;

    QString colorMesaElegida_;
    bool rewardStatus_ = false;
    int rewardAmount_ = 0;
    QPointer<VentanaReward> ventanaReward_;
    QString parametrosCrearMesa_;
    bool habAnimacionesPermitidas_ = true;
    bool crearMesaParticularVisible_ = true;
    QString etiquetaPuntos_;
};
