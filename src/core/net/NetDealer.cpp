/*
 * Ties the server link to the scenes: it registers one dealer, puts its handlers on the link,
 * sends requests through it and routes logins, errors and connection notices to whichever delegate
 * is set. A message arrives as a ComunicacionEvent, goes to the handler listened under its code,
 * and ends in a delegate call or in a change of the session flags. Those two flags,
 * loginRespondido_ and reconectando_, are shared by cbLogin and cbNetError and decide whether a
 * later login answer means a lost session. Once the link is let go of, sending and listening do
 * nothing.
 */
#include "core/net/NetDealer.h"

#include "ComunicacionLogicaServidor/BajoNivel.h"
#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "config/Configuracion.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/net/ArgumentosMensaje.h"
#include "model/Jugador.h"
#include "platform/Log.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace {

using CE = ComunicacionEvent;

// Every listener of the base dealer on the link carries this key, so a family's own listener on
// the same code is a separate one.
const QByteArray CLAVE_BASE = QByteArrayLiteral("NetDealer");

constexpr QLatin1StringView RESPUESTA_OK{"OK"};
constexpr QLatin1StringView RESPUESTA_RECONEXION{"RECONEXION"};
constexpr QLatin1StringView CANAL_LOGIN{"0"};
constexpr QLatin1StringView CANAL_CREAR_MESA{"10"};
constexpr QLatin1StringView CANAL_INTEGRAR_MESA{"17"};
constexpr QLatin1StringView CANAL_JUGAR_AHORA{"1023"};
constexpr QLatin1StringView CANAL_CAMBIO_NICK{"400"};
constexpr QLatin1StringView CODIGO_REDIRECCION_SALA{"888"};

// A static inside the function is built on first use, so code that runs during start-up can ask
// for the dealer whatever the order in which other statics are built.
std::unique_ptr<NetDealer>& registrado()
{
    static std::unique_ptr<NetDealer> d;
    return d;
}

std::function<void(const QString&)>& irASala()
{
    static std::function<void(const QString&)> f;
    return f;
}

// The room list holds flat pairs [id, name, ...]: a redirect must name one of the ids.
bool salaConocida(const QString& sala)
{
    if (sala.isEmpty() || !Servidor::configurado())
        return false;
    const QStringList salas = Servidor::salas();
    // Steps by two to compare ids only; a redirect that gives a room's name instead of its id is
    // not matched.
    for (qsizetype i = 0; i < salas.size(); i += 2)
        if (salas.at(i) == sala)
            return true;
    return false;
}

// Outside a configured user there is no table.
Mesa* mesaDelUsuario()
{
    return Usuario::configurado() ? Usuario::mesa() : nullptr;
}

} // namespace

NetDealer::NetDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : QObject(parent), servidor_(std::move(enlace))
{
    // The callback holds no dealer: it looks up the registered one on each call. It therefore goes
    // on working after a dealer is replaced, and does nothing while none is registered.
    Jugador::setPedidoDatos([](const QString& id) {
        if (NetDealer::hayInstancia())
            NetDealer::instance().queryDatosJugador(id);
    });
    if (!servidor_)
        qCDebug(lcDealer) << "dealer made without a link: nothing will be sent";
    // The handlers are passed as pointers to virtual methods, which are resolved when an event
    // arrives. A family's override is thus called even though the base constructor does the
    // listening.
    registerCoreListeners();
}

NetDealer::~NetDealer() = default;

// ---- registration ----

void NetDealer::registerNetDealer(std::unique_ptr<NetDealer> dealer)
{
    // Moving the old dealer out leaves the slot empty. Its listeners come off before deleteLater,
    // since the object lives on until the event loop runs and would otherwise handle messages
    // alongside its successor. release() hands the deletion over to Qt, so the unique_ptr must not
    // delete it too.
    if (std::unique_ptr<NetDealer> anterior = std::move(registrado())) {
        if (anterior->servidor_)
            anterior->servidor_->removeListenersOf(anterior.get());
        anterior.release()->deleteLater();
    }
    registrado() = std::move(dealer);
}

NetDealer& NetDealer::instance()
{
    if (!registrado())
        throw std::logic_error(NO_REGISTRADO);
    return *registrado();
}

void NetDealer::registerDefault()
{
    // The new dealer is made before the earlier one is retired, so if the factory throws, the
    // earlier one stays registered.
    registerNetDealer(Factory::crearNetDealer());
}

bool NetDealer::hayInstancia()
{
    return registrado() != nullptr;
}

void NetDealer::reiniciar()
{
    // Deletion is immediate, unlike in registerNetDealer, so this must not be called from inside
    // one of the dealer's own handlers.
    registrado().reset();
}

DatosEnlace NetDealer::datosEnlace()
{
    DatosEnlace d;
    d.host = Servidor::host();
    d.puerto = quint16(Servidor::puerto());
    d.semilla = Servidor::semilla();
    // The current server's own seed comes first; the general setting only fills in when the server
    // has none.
    if (d.semilla.isEmpty())
        d.semilla = Configuracion::SEMILLA();
    d.idJug = Usuario::ID();
    d.pass = Usuario::password();
    return d;
}

std::unique_ptr<ManejoComunicacion> NetDealer::crearManejoComunicacion()
{
    return std::make_unique<BajoNivel>(datosEnlace());
}

void NetDealer::setIrASala(std::function<void(const QString& sala)> fn)
{
    irASala() = std::move(fn);
}

QString NetDealer::decimal(double v)
{
    if (!std::isfinite(v)) // the server reads digits only
        return QStringLiteral("0");
    // Format 'f' rules out an exponent, and the shortest precision writes just the digits needed
    // to read the same double back: 1500000 gives "1500000" and 0.5 gives "0.5".
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// ---- the link ----

void NetDealer::enviar(QLatin1StringView codigo, QStringList argumentos)
{
    if (!servidor_) {
        qCDebug(lcDealer) << "request" << codigo << "not sent: no link";
        return;
    }
    // The list was taken by value, so the caller's texts stay as they were. "a|b" goes out as
    // "ab", still a single argument.
    for (QString& a : argumentos)
        if (a.contains(QLatin1Char('|')))
            a.remove(QLatin1Char('|'));
    servidor_->EnviarMensaje(QString(codigo), argumentos);
}

void NetDealer::enviar(QLatin1StringView codigo)
{
    enviar(codigo, QStringList{QString()});
}

void NetDealer::escuchar(QLatin1StringView codigo, Manejador cb)
{
    // Nothing is remembered without a link: a handler asked for now is not added later.
    if (!servidor_)
        return;
    // The code, this dealer and the key together identify the listener, and dejarDeEscuchar has to
    // pass the same three to remove it.
    servidor_->addEventListener(
        QString(codigo), this, [this, cb](const ComunicacionEvent& e) { (this->*cb)(e); }, CLAVE_BASE);
}

void NetDealer::dejarDeEscuchar(QLatin1StringView codigo)
{
    if (servidor_)
        servidor_->removeEventListener(QString(codigo), this, CLAVE_BASE);
}

void NetDealer::registerCoreListeners()
{
    escuchar(CE::EVENT_LOGIN, &NetDealer::cbLogin);
    escuchar(CE::EVENT_SALDO_ACTUAL_DE_JUGADOR, &NetDealer::cbSaldo);
    escuchar(CE::EVENT_CATEGORIA_Y_PUNTOS_DE_JUGADOR, &NetDealer::cbCategoriaPuntos);
    escuchar(CE::EVENT_DATOS_DE_JUGADOR, &NetDealer::cbDatosJugador);
    escuchar(CE::EVENT_CONSULTAR_CODIGO, &NetDealer::cbMeta);
    escuchar(CE::EVENT_JUGADOR_ENTRA_A_UNA_MESA, &NetDealer::cbEntraMesa);
    escuchar(CE::EVENT_JUGADOR_SALE_DE_UNA_MESA, &NetDealer::cbSaleMesa);
    escuchar(CE::EVENT_INTEGRAR_MESA_COMO_ESPECTADOR, &NetDealer::cbEspectador);
    escuchar(CE::EVENT_ABANDONAR_MESA_COMO_ESPECTADOR, &NetDealer::cbDejaEspectador);
    // Both maintenance codes share one handler, which tells them apart by the event's type; the
    // four link notices further down share cbNetError in the same way.
    escuchar(CE::EVENT_SERVIDOR_EN_MANTENIMIENTO, &NetDealer::cbMantenimiento);
    escuchar(CE::EVENT_SERVIDOR_SALE_DE_MANTENIMIENTO, &NetDealer::cbMantenimiento);
    escuchar(CE::EVENT_ACTUALIZAR_CLIENTE, &NetDealer::cbActualizarCliente);
    escuchar(CE::EVENT_CHAT_GENERAL, &NetDealer::cbChatLobby);
    escuchar(CE::EVENT_CHAT_DE_MESA, &NetDealer::cbChatMesa);
    escuchar(CE::EVENT_MENSAJE_PRIVADO, &NetDealer::cbChatPriv);
    escuchar(CE::EVENT_HABILITACION_CHAT_MESA_JUGADOR, &NetDealer::cbChatMesaJugador);
    escuchar(CE::EVENT_AVISO_CHAT_SUSPENDIDO, &NetDealer::cbChatSuspendido);
    escuchar(CE::EVENT_COUNTDOWN_RANKING_SEMANAL, &NetDealer::cbCountdownRanking);
    escuchar(CE::EVENT_RANKING_SEMANAL_ACTUAL, &NetDealer::cbRankingActual);
    escuchar(CE::EVENT_RANKING_SEMANAL_ANTERIOR, &NetDealer::cbRankingAnterior);
    escuchar(CE::EVENT_RANKING_SEMANAL_PUNTAJE_JUGADOR, &NetDealer::cbPuntajeRanking);
    escuchar(CE::EVENT_MOSTRAR_CONFIRMACION_PARTIDO, &NetDealer::cbConfirmarPartido);
    escuchar(CE::EVENT_RESPUESTA_CONFIRMACION_PARTIDO, &NetDealer::cbRespuestaConfirmacion);
    escuchar(CE::EVENT_COMPRAR_ANIMACION, &NetDealer::cbAnimacion);
    escuchar(CE::EVENT_RECV_ERROR, &NetDealer::cbRecvError);
    escuchar(CE::EVENT_PROBLEMAS_CONEXION, &NetDealer::cbNetError);
    escuchar(CE::EVENT_CONEXION_REESTABLECIDA, &NetDealer::cbNetError);
    escuchar(CE::EVENT_RECONEXION_ALTO_NIVEL, &NetDealer::cbNetError);
    escuchar(CE::EVENT_TAPA_FINAL, &NetDealer::cbNetError);
    escuchar(CE::EVENT_LOGOUT, &NetDealer::cbLogout);
    escuchar(CE::EVENT_CANTIDAD_VIDAS, &NetDealer::cbVidas);
    escuchar(CE::EVENT_VIP, &NetDealer::cbVip);
}

std::unique_ptr<ManejoComunicacion> NetDealer::soltarEnlace()
{
    // Listeners come off while the link is still held. After the move servidor_ is null, which is
    // what the other methods test for.
    if (servidor_)
        servidor_->removeListenersOf(this);
    return std::move(servidor_);
}

// ---- connection ----

void NetDealer::Logout()
{
    if (!servidor_) {
        qCDebug(lcDealer) << "logout: no link";
        return;
    }
    // A failed close is logged and goes no further, so callers such as sesionPerdida need no
    // handling of their own. The dealer keeps the link and its listeners, which lets the closing
    // notice arrive.
    try {
        servidor_->closeConnection();
    } catch (const std::exception& ex) {
        qCDebug(lcDealer) << "logout failed:" << ex.what();
    }
}

void NetDealer::cambiarSala()
{
    if (!servidor_) {
        qCDebug(lcDealer) << "room change: no link";
        return;
    }
    try {
        servidor_->cambiarSala();
    } catch (const std::exception& ex) {
        qCDebug(lcDealer) << "room change close failed:" << ex.what();
    }
}

void NetDealer::closeConnection()
{
    // Letting go first means that the closing notice finds no listener here, so no delegate hears
    // of this close. A second call gets no link and returns before it could replace the one kept
    // in enlaceCerrado_.
    std::unique_ptr<ManejoComunicacion> enlace = soltarEnlace();
    if (!enlace)
        return;
    try {
        enlace->closeConnection();
    } catch (const std::exception& ex) {
        qCDebug(lcDealer) << "closing the link failed:" << ex.what();
    }
    // Reached after a failed close too, so the link is kept in either case.
    enlaceCerrado_ = std::move(enlace);
}

void NetDealer::setupManejoTimers()
{
    escuchar(CE::EVENT_MANEJO_DE_TIMERS, &NetDealer::cbTimers);
}

void NetDealer::teardownManejoTimers()
{
    // Removes the base listener alone; one that a family added on this code under another key
    // stays.
    dejarDeEscuchar(CE::EVENT_MANEJO_DE_TIMERS);
}

// ---- login, errors and the link's notices ----

// Only the first answer logs in. A later one means the link logged in again: when that follows a
// connection problem the server answered the resume with a new session, and the table and lists
// the client shows belong to a session that no longer exists. That is a resume that failed.
void NetDealer::cbLogin(const ComunicacionEvent& e)
{
    // Example: a connection problem sets reconectando_, then a second login answer arrives, so the
    // session is lost. Had the stream resumed first, the flag would be false and the same answer
    // would be skipped.
    if (loginRespondido_) {
        if (!reconectando_) {
            qCDebug(lcDealer) << "login answer outside a new session skipped";
            return;
        }
        qCDebug(lcDealer) << "the server answered the resume with a new session";
        // Cleared before the loss is reported, so a further login answer does not report it again.
        reconectando_ = false;
        sesionPerdida();
        return;
    }
    loginRespondido_ = true;
    const QString respuesta = e.data.value(0);
    if (respuesta == RESPUESTA_RECONEXION) {
        if (LoginNetDelegate* d = loginDelegate())
            d->esReconexion();
    } else if (respuesta == RESPUESTA_OK) {
        if (LoginNetDelegate* d = loginDelegate())
            d->doLogin();
    } else {
        qCDebug(lcDealer) << "login answer not understood; still waiting";
    }
}

void NetDealer::cbRecvError(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    if (a.texto(0).isEmpty()) {
        qCDebug(lcDealer) << "error message without an error text skipped";
        return;
    }
    // The first argument is the error text, the second its parameter (the room, in a redirect) and
    // the rest go on as a list. The call is virtual, so a family's routing runs from here.
    onError(a.texto(0), a.texto(1), a.desde(2));
}

void NetDealer::onError(const QString& errorText, const QString& parametro, const QStringList&)
{
    const QString canal = ErrorCode::getChannel(errorText);
    const QString codigo = ErrorCode::getCode(errorText);
    // The channel picks at most one branch, and a channel not named here is left to the families.
    // The whole error text is passed on, not just the code.
    if (canal == CANAL_INTEGRAR_MESA || canal == CANAL_JUGAR_AHORA) {
        if (LobbyNetDelegate* d = lobbyDelegate())
            d->error_IntegrarMesa(errorText);
    } else if (canal == CANAL_LOGIN) {
        const bool redireccion = codigo == CODIGO_REDIRECCION_SALA;
        // A redirect is followed only when the hook is installed and the room is in the list.
        // Otherwise the login scene gets the error like any other refusal.
        if (redireccion && irASala() && salaConocida(parametro)) {
            const auto ir = irASala(); // a copy: the restart may replace the hook
            ir(parametro);
        } else {
            if (redireccion)
                qCDebug(lcDealer) << "room redirect to a room not in the room list: a refused login";
            if (LoginNetDelegate* d = loginDelegate())
                d->error_login(errorText);
        }
    } else if (canal == CANAL_CREAR_MESA) {
        if (LobbyNetDelegate* d = lobbyDelegate())
            d->error_CrearMesa(errorText);
    } else if (canal == CANAL_CAMBIO_NICK) {
        if (LobbyNetDelegate* d = lobbyDelegate())
            d->error_cambiarNick(errorText);
    }
    // Outside the chain above on purpose of reach: "17E000" is told to the lobby as a refused join
    // and to the running game as invalid arguments.
    if (codigo == ErrorCode::ERROR_INVALID_ARGS)
        if (JuegoNetDelegate* d = juegoDelegate())
            d->error_invalidArgs();
}

void NetDealer::cbNetError(const ComunicacionEvent& e)
{
    // The flag is updated before the delegate is looked at, because cbLogin depends on it even
    // when no running game is set.
    if (e.type == CE::EVENT_PROBLEMAS_CONEXION)
        reconectando_ = true;
    else if (e.type == CE::EVENT_CONEXION_REESTABLECIDA)
        reconectando_ = false;
    // Handled ahead of the null check below: with no table the link has to be closed whether or
    // not a delegate is there to be told.
    if (e.type == CE::EVENT_RECONEXION_ALTO_NIVEL) {
        sesionPerdida();
        return;
    }
    JuegoNetDelegate* d = juegoDelegate();
    if (!d)
        return;
    if (e.type == CE::EVENT_PROBLEMAS_CONEXION)
        d->error_problemasConexion();
    else if (e.type == CE::EVENT_CONEXION_REESTABLECIDA)
        d->conexionRestablecida();
    else if (e.type == CE::EVENT_TAPA_FINAL)
        d->error_cantConnect();
}

void NetDealer::sesionPerdida()
{
    // With no table there is nothing to count down for, so the link closes and the running game
    // hears error_cantConnect. At a table the link is left as it is and only the notice is given.
    if (!mesaDelUsuario()) {
        Logout(); // its closing notice comes back to cbNetError as EVENT_TAPA_FINAL
        return;
    }
    if (JuegoNetDelegate* d = juegoDelegate())
        d->error_willAltoNivel();
}

void NetDealer::cbLogout(const ComunicacionEvent&)
{
    if (JuegoNetDelegate* d = juegoDelegate())
        d->gotoLogout();
}

void NetDealer::cbMantenimiento(const ComunicacionEvent& e)
{
    // The two codes differ only in this comparison: the entering one gives true, the leaving one
    // false.
    if (JuegoNetDelegate* d = juegoDelegate())
        d->srv_mantenimiento(e.type == CE::EVENT_SERVIDOR_EN_MANTENIMIENTO);
}

void NetDealer::cbActualizarCliente(const ComunicacionEvent&)
{
    // With no table scene set, the notice is dropped and not kept for a later one.
    if (MesaNetDelegate* d = mesaDelegate())
        d->actualizarCliente();
}
