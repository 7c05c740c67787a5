#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "ComunicacionLogicaServidor/DatosEnlace.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"
#include "core/net/EnlaceDelegado.h"
#include "core/net/JuegoNetDelegate.h"
#include "core/net/LobbyNetDelegate.h"
#include "core/net/LoginNetDelegate.h"
#include "core/net/MesaNetDelegate.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Jugador;
class Mesa;

// The network dealer: the one object that speaks to the game server. It owns the server link,
// sends every lobby and connection request, keeps the model (players, tables, rankings, the user)
// current from the lobby and connection messages, and calls the scenes through four delegate
// links. One instance is registered at a time; a game family's dealer extends this class, adds its
// in-game handlers on servidor() while its table scene is up and may replace any handler.
//
// Every argument the dealer sends has its "|" removed first: a separator inside a typed text would
// otherwise add arguments to the message.
class NetDealer : public QObject {
    Q_OBJECT
public:
    static constexpr auto NO_REGISTRADO = "No NetDealer Registered";

    // The dealer takes the link (it may be none: then nothing is sent) and adds its always-on
    // handlers. The factory passes the family's transport; crearManejoComunicacion() makes the
    // socket transport from the settings.
    explicit NetDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);
    ~NetDealer() override;

    // ---- registration ----
    // Makes the dealer the instance. An earlier one stops listening at once and is deleted on
    // the next turn of the event loop (it may be the one whose handler is running).
    static void registerNetDealer(std::unique_ptr<NetDealer> dealer);
    // Registers a new dealer made by the registered factory (Factory::crearNetDealer).
    static void registerDefault();
    // The registered dealer; throws std::logic_error(NO_REGISTRADO) when there is none.
    static NetDealer& instance();
    static bool hayInstancia();
    // Deletes the registered dealer at once (tests, shutdown).
    static void reiniciar();

    // What a socket transport needs, from the server settings and the logged-in user.
    static DatosEnlace datosEnlace();
    // The socket transport for the current room; it starts connecting at once.
    static std::unique_ptr<ManejoComunicacion> crearManejoComunicacion();

    // The room change that a login answered with a room redirect asks for (the start-up's
    // gotoSala, which sets the current room and restarts in place). Installed by the start-up;
    // while none is installed, a redirect is handled as a refused login.
    static void setIrASala(std::function<void(const QString& sala)> irASala);

    // A number as the server reads it: plain decimal digits, never an exponent.
    static QString decimal(double v);

    // ---- delegates (a call on a delegate that is not set is skipped) ----
    JuegoNetDelegate* juegoDelegate() const { return juegoDelegate_.get(); }
    void setJuegoDelegate(JuegoNetDelegate* d) { juegoDelegate_.set(d); }
    LoginNetDelegate* loginDelegate() const { return loginDelegate_.get(); }
    void setLoginDelegate(LoginNetDelegate* d) { loginDelegate_.set(d); }
    LobbyNetDelegate* lobbyDelegate() const { return lobbyDelegate_.get(); }
    void setLobbyDelegate(LobbyNetDelegate* d) { lobbyDelegate_.set(d); }
    MesaNetDelegate* mesaDelegate() const { return mesaDelegate_.get(); }
    void setMesaDelegate(MesaNetDelegate* d) { mesaDelegate_.set(d); }

    // ---- requests ----
    void setupJugadores();
    void setupMesas();
    void consultarVidas();
    void comprarUnaVida();
    void comprarVidaFull();
    void consultarTipoCambioVidas();
    void pedirCambioNick(const QString& nick);
    void consultarCostoCambioNick();
    void consultarVip();
    // A password of none goes out as the text "null"; an open table is joined with "".
    void joinMesa(const Mesa* mesa, const std::optional<QString>& password, int asiento);
    void watchMesa(const Mesa* mesa, const std::optional<QString>& password);
    void leaveMesa();
    void queryMeta(const QString& key);
    void setMeta(const QString& key, const QString& value);
    void enableChatMesa(bool on);
    void showPerfil(bool on);
    void queryDatosJugador(const Jugador* jugador);
    void queryDatosJugador(const QString& id);
    void bloquearJugador(const Jugador* jugador);
    void addFavorito(const Jugador* jugador);
    void removeFavorito(const Jugador* jugador);
    void listFavoritos();
    void busquedaAvanzada(double minAge, double maxAge, const QString& sex, const QString& level);
    // Families may change the record before the base sends it.
    virtual void crearMesa(Mesa& mesa);
    void requestReconexion();
    void sendLobbyChat(const QString& text);
    void sendMesaChat(const QString& text);
    void sendPrivChat(const Jugador* jugador, const QString& text);
    void confirmarPartido(bool yes);
    void comprarAnimacion(const QString& id, const Jugador* jugador);
    void jugarAhora(int cantidad);

    // ---- connection ----
    // Voluntary close: the link says goodbye and raises EVENT_TAPA_FINAL, which comes back here.
    void Logout();
    // Room-change close: goodbye without the closing notice.
    void cambiarSala();
    // Lets go of the link (nothing more arrives from it), then closes it voluntarily.
    void closeConnection();
    void setupManejoTimers();
    void teardownManejoTimers();

    bool tieneEnlace() const { return servidor_ != nullptr; }

protected:
    // The link; none after closeConnection.
    ManejoComunicacion* servidor() const { return servidor_.get(); }
    // Sends one message; every argument loses its "|". Nothing without a link.
    void enviar(QLatin1StringView codigo, QStringList argumentos);
    // A message without an argument list: one empty argument.
    void enviar(QLatin1StringView codigo);

    // Listening on the link under this dealer; a code is listened to at most once.
    using Manejador = void (NetDealer::*)(const ComunicacionEvent&);
    void escuchar(QLatin1StringView codigo, Manejador cb);
    void dejarDeEscuchar(QLatin1StringView codigo);

    // Routes one server error. Families route their own channels after calling the base.
    virtual void onError(const QString& errorText, const QString& parametro, const QStringList& resto);

    // ---- connection and login ----
    virtual void cbLogin(const ComunicacionEvent& e);
    virtual void cbRecvError(const ComunicacionEvent& e);
    virtual void cbNetError(const ComunicacionEvent& e);
    virtual void cbLogout(const ComunicacionEvent& e);
    virtual void cbMantenimiento(const ComunicacionEvent& e);
    virtual void cbActualizarCliente(const ComunicacionEvent& e);

    // ---- players ----
    virtual void cbListaJugadores(const ComunicacionEvent& e);
    virtual void cbListaBloqueados(const ComunicacionEvent& e);
    virtual void cbIngresoJugador(const ComunicacionEvent& e);
    virtual void cbSalidaJugador(const ComunicacionEvent& e);
    virtual void cbCambioEstadoJugador(const ComunicacionEvent& e);
    virtual void cbBloquearJugador(const ComunicacionEvent& e);
    virtual void cbDatosJugador(const ComunicacionEvent& e);
    virtual void cbCategoriaPuntos(const ComunicacionEvent& e);
    virtual void cbChatMesaJugador(const ComunicacionEvent& e);
    virtual void cbFavoritos(const ComunicacionEvent& e);
    virtual void cbBusqueda(const ComunicacionEvent& e);

    // ---- tables ----
    virtual void cbListaMesas(const ComunicacionEvent& e);
    virtual void cbMesaCreada(const ComunicacionEvent& e);
    virtual void cbMesaCerrada(const ComunicacionEvent& e);
    virtual void cbEstadoMesa(const ComunicacionEvent& e);
    virtual void cbEntraMesa(const ComunicacionEvent& e);
    virtual void cbSaleMesa(const ComunicacionEvent& e);
    virtual void cbEspectador(const ComunicacionEvent& e);
    virtual void cbDejaEspectador(const ComunicacionEvent& e);
    virtual void cbDatosMesa(const ComunicacionEvent& e);
    virtual void cbJugadoresMesa(const ComunicacionEvent& e);

    // ---- the user ----
    virtual void cbSaldo(const ComunicacionEvent& e);
    virtual void cbVidas(const ComunicacionEvent& e);
    virtual void cbVip(const ComunicacionEvent& e);
    virtual void cbTipoCambioVidas(const ComunicacionEvent& e);
    virtual void cbCostoCambioNick(const ComunicacionEvent& e);
    virtual void cbCambioNick(const ComunicacionEvent& e);
    virtual void cbMeta(const ComunicacionEvent& e);
    virtual void cbChatSuspendido(const ComunicacionEvent& e);

    // ---- rankings ----
    virtual void cbCountdownRanking(const ComunicacionEvent& e);
    virtual void cbRankingActual(const ComunicacionEvent& e);
    virtual void cbRankingAnterior(const ComunicacionEvent& e);
    virtual void cbPuntajeRanking(const ComunicacionEvent& e);

    // ---- chat ----
    virtual void cbChatLobby(const ComunicacionEvent& e);
    virtual void cbChatMesa(const ComunicacionEvent& e);
    virtual void cbChatPriv(const ComunicacionEvent& e);

    // ---- the table scene ----
    virtual void cbTimers(const ComunicacionEvent& e);
    virtual void cbConfirmarPartido(const ComunicacionEvent& e);
    virtual void cbRespuestaConfirmacion(const ComunicacionEvent& e);
    virtual void cbAnimacion(const ComunicacionEvent& e);

private:
    void registerCoreListeners();
    // Lets go of the link without closing it: it calls this dealer no more.
    std::unique_ptr<ManejoComunicacion> soltarEnlace();
    void rankingDesde(const ComunicacionEvent& e, bool actual);
    // The session the client shows is gone (the link gave up, or a resume was answered with a new
    // session): at a table the running game counts down to a restart, elsewhere the link closes.
    void sesionPerdida();

    // The first login answer was handled; a later one comes only from a new session.
    bool loginRespondido_ = false;
    // A low-level reconnection began and the stream has not been resumed since.
    bool reconectando_ = false;

    std::unique_ptr<ManejoComunicacion> servidor_;
    // A link let go of by closeConnection, kept until the dealer goes so that its socket can
    // finish saying goodbye.
    std::unique_ptr<ManejoComunicacion> enlaceCerrado_;
    EnlaceDelegado<JuegoNetDelegate> juegoDelegate_;
    EnlaceDelegado<LoginNetDelegate> loginDelegate_;
    EnlaceDelegado<LobbyNetDelegate> lobbyDelegate_;
    EnlaceDelegado<MesaNetDelegate> mesaDelegate_;
};
