// The network dealer's requests: one message each through the link.
#include "ComunicacionLogicaServidor/MensajeTexto.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "core/net/NetDealerMsg.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"

namespace {

using CE = ComunicacionEvent;
using M = NetDealerMsg;

// Must stay equal to RELACION_FAVORITO in the players' handlers: cbFavoritos ignores an answer
// whose relation differs and would go on waiting.
const QString FAV = QStringLiteral("FAV");

QString unoOCero(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A password given as none travels as the text "null".
QString textoPassword(const std::optional<QString>& password)
{
    // Only an absent password counts as none; an optional that holds an empty string is passed on
    // as that empty string.
    return password ? *password : MensajeTexto::argumento(QVariant());
}

// None stands both for no configured user and for a user without a table; the callers treat the
// two alike and send nothing.
Mesa* mesaDelUsuario()
{
    return Usuario::configurado() ? Usuario::mesa() : nullptr;
}

} // namespace

// Registers the handlers before sending, so that no answer can arrive unheard. The two list
// handlers drop themselves at their first answer, while the other four stay on for the changes
// that follow.
void NetDealer::setupJugadores()
{
    escuchar(CE::EVENT_LISTA_DE_JUGADORES_CONECTADOS, &NetDealer::cbListaJugadores);
    escuchar(CE::EVENT_LISTA_DE_JUGADORES_BLOQUEADOS_CONECTADOS, &NetDealer::cbListaBloqueados);
    escuchar(CE::EVENT_INGRESO_DE_NUEVO_JUGADOR, &NetDealer::cbIngresoJugador);
    escuchar(CE::EVENT_SALIDA_DE_UN_JUGADOR, &NetDealer::cbSalidaJugador);
    escuchar(CE::EVENT_CAMBIO_DE_ESTADO_DE_JUGADOR, &NetDealer::cbCambioEstadoJugador);
    escuchar(CE::EVENT_BLOQUEAR_DESBLOQUEAR_JUGADOR, &NetDealer::cbBloquearJugador);
    enviar(M::LIST_JUGADORES);
    enviar(M::LIST_JUGADORES_BLOQUEADOS);
}

// Listens for the list alone; cbListaMesas adds the handlers for created, closed and changed
// tables once the list is in.
void NetDealer::setupMesas()
{
    escuchar(CE::EVENT_LISTA_DE_MESAS, &NetDealer::cbListaMesas);
    enviar(M::LIST_MESAS);
}

void NetDealer::consultarVidas()
{
    // Sent with one empty field rather than with no fields, as are the other queries here that
    // have nothing to say.
    enviar(M::CONSULTAR_VIDAS, {QString()});
}

void NetDealer::comprarUnaVida()
{
    enviar(M::COMPRAR_VIDA, {QStringLiteral("ONE")});
}

void NetDealer::comprarVidaFull()
{
    enviar(M::COMPRAR_VIDA, {QStringLiteral("FULL")});
}

void NetDealer::consultarTipoCambioVidas()
{
    enviar(M::CONSULTAR_TIPO_CAMBIO_VIDAS, {QString()});
    escuchar(CE::EVENT_TIPO_CAMBIO_VIDAS, &NetDealer::cbTipoCambioVidas);
}

void NetDealer::pedirCambioNick(const QString& nick)
{
    enviar(M::CAMBIAR_NICK, {nick});
    escuchar(CE::EVENT_AVISO_CAMBIO_NICK, &NetDealer::cbCambioNick);
}

void NetDealer::consultarCostoCambioNick()
{
    enviar(M::CONSULTAR_COSTO_CAMBIO_NICK, {QString()});
    escuchar(CE::EVENT_COSTO_CAMBIO_NICK, &NetDealer::cbCostoCambioNick);
}

void NetDealer::consultarVip()
{
    enviar(M::CONSULTAR_VIP, {QString()});
}

// Only asks: neither the table nor the user changes here. The seating happens in cbEntraMesa, when
// the server's join message arrives.
void NetDealer::joinMesa(const Mesa* mesa, const std::optional<QString>& password, int asiento)
{
    if (!mesa) {
        qCDebug(lcDealer) << "join not sent: no table";
        return;
    }
    enviar(M::JOIN_MESA, {mesa->ID(), textoPassword(password), QString::number(asiento)});
}

// Takes no seat number, since a spectator is not seated; cbEspectador makes the table the user's
// when the answer comes.
void NetDealer::watchMesa(const Mesa* mesa, const std::optional<QString>& password)
{
    if (!mesa) {
        qCDebug(lcDealer) << "watch not sent: no table";
        return;
    }
    enviar(M::MSG_WATCH_MESA, {mesa->ID(), textoPassword(password)});
}

// The table remains the user's after this call, until cbSaleMesa, cbDejaEspectador or
// cbMesaCerrada clears it.
void NetDealer::leaveMesa()
{
    if (Mesa* m = mesaDelUsuario())
        enviar(M::LEAVE_MESA, {m->ID()});
    else
        qCDebug(lcDealer) << "leave not sent: the user has no table";
}

void NetDealer::queryMeta(const QString& key)
{
    enviar(M::QUERY_META, {key});
}

void NetDealer::setMeta(const QString& key, const QString& value)
{
    enviar(M::SET_META, {key, value});
}

void NetDealer::enableChatMesa(bool on)
{
    enviar(M::MSG_SETCHATMESA, {unoOCero(on)});
}

void NetDealer::showPerfil(bool on)
{
    enviar(M::MSG_SHOWPERFIL, {unoOCero(on)});
}

// Forwards to the overload by id, so the empty-id check there covers both. No player means no
// request and no log line.
void NetDealer::queryDatosJugador(const Jugador* jugador)
{
    if (jugador)
        queryDatosJugador(jugador->ID());
}

void NetDealer::queryDatosJugador(const QString& id)
{
    if (id.isEmpty()) {
        qCDebug(lcDealer) << "player data request not sent: no id";
        return;
    }
    enviar(M::QUERY_JUGADOR, {id});
}

// Asks for the opposite of the player's present flag: "0" when he is blocked, "1" when he is not.
// The flag itself changes only in cbBloquearJugador, so a second call before the answer repeats
// the same request instead of reversing it.
void NetDealer::bloquearJugador(const Jugador* jugador)
{
    if (jugador)
        enviar(M::BLOQUEAR_JUGADOR,
               {jugador->ID(), jugador->bloqueado() ? QStringLiteral("0") : QStringLiteral("1")});
}

void NetDealer::addFavorito(const Jugador* jugador)
{
    if (jugador)
        enviar(M::ADD_RELACION, {jugador->ID(), FAV});
}

void NetDealer::removeFavorito(const Jugador* jugador)
{
    if (jugador)
        enviar(M::REMOVE_RELACION, {jugador->ID(), FAV});
}

// The handler is registered anew on each call because cbFavoritos removes it once the answer for
// this relation has come.
void NetDealer::listFavoritos()
{
    escuchar(CE::EVENT_CONSULTAR_JUGADORES_MARCADOS_COMO_RELACION, &NetDealer::cbFavoritos);
    enviar(M::QUERY_RELACION, {FAV});
}

// Sends six fields in fixed positions; the first and the fifth are constants, and the ages travel
// as decimal text. The results arrive in cbBusqueda.
void NetDealer::busquedaAvanzada(double minAge, double maxAge, const QString& sex, const QString& level)
{
    escuchar(CE::EVENT_BUSQUEDA_JUGADORES, &NetDealer::cbBusqueda);
    enviar(M::BUSQUEDA_AVANZADA,
           {QStringLiteral("1"), decimal(minAge), decimal(maxAge), sex, QStringLiteral("-"), level});
}

// Sends the table's settings without changing the table; it becomes known to the registry through
// cbMesaCreada. The stake fills two fields. A private table whose password is null also sends
// "null", but an empty, non-null password is sent as it is. Parameters are joined into one field:
// "a" and "b" become "a;b".
void NetDealer::crearMesa(Mesa& mesa)
{
    const QString apuesta = decimal(mesa.apuesta());
    // A public table has no password: "null" goes in its place.
    const std::optional<QString> password = mesa.esPrivada() && !mesa.password().isNull()
                                                ? std::optional<QString>(mesa.password())
                                                : std::nullopt;
    enviar(M::CREAR_MESA,
           {mesa.nombre(), apuesta, apuesta, QString::number(mesa.maxJugadores()),
            mesa.esPrivada() ? QStringLiteral("priv") : QStringLiteral("pub"),
            mesa.aceptaEspectadores() ? QStringLiteral("con") : QStringLiteral("sin"),
            QString::number(mesa.nivel()), textoPassword(password), mesa.params().join(QLatin1Char(';'))});
}

// Expects two answers and registers for both before asking. The table's data must be handled
// first, since the player list is seated at the table cbDatosMesa stores.
void NetDealer::requestReconexion()
{
    escuchar(CE::EVENT_DATOS_DE_MESA, &NetDealer::cbDatosMesa);
    escuchar(CE::EVENT_LISTA_DE_JUGADORES_DE_MESA, &NetDealer::cbJugadoresMesa);
    enviar(M::NET_RECONEXION);
}

void NetDealer::sendLobbyChat(const QString& text)
{
    enviar(M::CHAT_LOBBY, {text});
}

void NetDealer::sendMesaChat(const QString& text)
{
    if (Mesa* m = mesaDelUsuario())
        enviar(M::CHAT_MESA, {m->ID(), text});
    else
        qCDebug(lcDealer) << "table chat not sent: the user has no table";
}

void NetDealer::sendPrivChat(const Jugador* jugador, const QString& text)
{
    if (jugador)
        enviar(M::CHAT_PRIV, {jugador->ID(), text});
    else
        qCDebug(lcDealer) << "private chat not sent: no partner";
}

void NetDealer::confirmarPartido(bool yes)
{
    // The differences are reset only on a yes, and before the message leaves, so the new match
    // starts from cleared values; a no keeps them.
    if (yes && Usuario::configurado())
        Usuario::resetDifs();
    enviar(M::CONFIRMAR_PARTIDO, {yes ? QStringLiteral("SI") : QStringLiteral("NO")});
}

void NetDealer::comprarAnimacion(const QString& id, const Jugador* jugador)
{
    // Without a player the second field is empty but still present, so the message keeps its two
    // fields.
    enviar(M::COMPRAR_ANIMACION, {id, jugador ? jugador->ID() : QString()});
}

void NetDealer::jugarAhora(int cantidad)
{
    enviar(M::PLAY_NOW, {QString::number(cantidad)});
}
