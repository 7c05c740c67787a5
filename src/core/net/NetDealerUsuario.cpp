// The network dealer's handlers of the user's messages, the rankings, the chat lines and the
// table scene's clocks, confirmations and animations.
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LimitesDealer.h"
#include "core/net/NetDealer.h"
#include "event/Evento.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "model/Ranking.h"
#include "model/RankingItem.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"

namespace {

using CE = ComunicacionEvent;

// cbTimers compares these with the second argument of a clock message, exactly and
// case-sensitively; any other word only leaves a debug line.
const QString TURNO_JUGADA = QStringLiteral("jugada");
const QString TURNO_APUESTA = QStringLiteral("apuesta");
const QString TURNO_DESCONEXION = QStringLiteral("desconexion");
const QString TURNO_RECONEXION = QStringLiteral("reconexion");

// Raises the event on the player itself, which is also the event's subject. The pointer is
// dereferenced unchecked, so the handlers below call it only after paraElUsuario() has found a
// configured user.
void anunciar(Jugador* j, const char* tipo)
{
    j->dispatchEvent(JugadorEvent(QString::fromLatin1(tipo), j));
}

// Whether the message has the n arguments it needs and the user is configured; one debug line
// when not.
bool paraElUsuario(const ComunicacionEvent& e, int n)
{
    // The count is tested before the user, and a true result lets the caller index its first n
    // arguments directly, as cbMeta does with at().
    if (e.data.size() < n) {
        qCDebug(lcDealer) << "message" << e.type << "skipped: too few arguments";
        return false;
    }
    if (!Usuario::configurado()) {
        qCDebug(lcDealer) << "message" << e.type << "skipped: no user";
        return false;
    }
    return true;
}

// A first entry stands for a non-empty list. A countdown or score that arrives before the ranking
// is stored by its handler without an event; the later cbRankingActual announces the list in any
// case.
void anunciarRankingSiHayLista()
{
    if (Ranking::getItem(0))
        Ranking::dispatchEvent(Evento(QString::fromLatin1(Ranking::EVENT_UPDATED)));
}

// The chat line of a message: the sender by the id at `emisor`, the text at `texto`.
void reenviarChat(const ComunicacionEvent& e, int emisor, int texto, int canal)
{
    // value() gives an empty string for a missing position, so a short message looks up an empty
    // id instead of reading past the end.
    Jugador* j = JugadoresOnline::getById(e.data.value(emisor));
    if (!j) {
        qCDebug(lcDealer) << "chat line skipped: no sender";
        return;
    }
    ChatManager::recvChatMsg(j, e.data.value(texto), canal);
}

} // namespace

// ---- the user ----

void NetDealer::cbSaldo(const ComunicacionEvent& e)
{
    if (!paraElUsuario(e, 1))
        return;
    const ArgumentosMensaje a(e.data);
    // A balance for another id ends here: nothing is stored and no event is raised.
    if (a.texto(0) != Usuario::ID())
        return;
    // A missing or empty balance is no balance: it must not read as 0.
    if (const std::optional<double> saldo = a.numeroPresente(a.size() == 2 ? 1 : 2))
        Usuario::setSaldo(*saldo);
    // Raised even when no balance was stored. LoginScene waits for this event on the user's player
    // before it opens the lobby, so making it depend on a balance could leave the login view up.
    anunciar(Usuario::jugador(), Jugador::EVENT_UPDATED);
}

void NetDealer::cbVidas(const ComunicacionEvent& e)
{
    if (!paraElUsuario(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    // Count and waiting time are both stored before the single event, so a listener never sees a
    // new count beside an old time.
    Usuario::setVidas(a.entero(0, LimitesDealer::CUENTA));
    Usuario::setTiempoProxVida(a.numero(1));
    anunciar(Usuario::jugador(), Jugador::EVENT_VIDAS_UPDATED);
}

void NetDealer::cbVip(const ComunicacionEvent& e)
{
    if (!paraElUsuario(e, 1))
        return;
    Usuario::setVip(ArgumentosMensaje(e.data).entero(0, LimitesDealer::CUENTA));
    anunciar(Usuario::jugador(), Jugador::EVENT_VIP_UPDATED);
}

void NetDealer::cbTipoCambioVidas(const ComunicacionEvent& e)
{
    // Listening ends before the arguments are checked, so an answer that is then skipped uses up
    // the wait as well.
    dejarDeEscuchar(CE::EVENT_TIPO_CAMBIO_VIDAS);
    const ArgumentosMensaje a(e.data);
    if (!a.hay(2) || !Opciones::configurado()) {
        qCDebug(lcDealer) << "life prices skipped: too few arguments or no options";
        return;
    }
    Opciones::setTipoCambioVidas({a.entero(0, LimitesDealer::CUENTA), a.entero(1, LimitesDealer::CUENTA)});
}

void NetDealer::cbCostoCambioNick(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    if (!a.hay(1) || !Opciones::configurado()) {
        qCDebug(lcDealer) << "nickname price skipped: no price or no options";
        return;
    }
    // The price is stored before the lobby is told to enable the change, so a view that reads it
    // on that call finds the new value. It is kept even when no lobby delegate is set.
    Opciones::setCostoCambioNick(a.numero(0));
    if (LobbyNetDelegate* d = lobbyDelegate())
        d->habilitarCambioNick();
}

void NetDealer::cbCambioNick(const ComunicacionEvent&)
{
    if (LobbyNetDelegate* d = lobbyDelegate())
        d->exitoCambioNick();
}

void NetDealer::cbMeta(const ComunicacionEvent& e)
{
    if (!paraElUsuario(e, 2))
        return; // the pending callback keeps waiting
    // at() requires a valid index; the check for two arguments above is what makes this and the
    // next read valid.
    const QString key = e.data.at(0);
    Usuario::setMeta(key, e.data.at(1), false);
    // The key is part of the event's name, so each key has its own event and a listener hears just
    // the one it asked for. The value is stored first, ready for a listener that reads it back.
    Usuario::dispatchEvent(Evento(QString::fromLatin1(Usuario::EVENT_META_VALUE) + key));
}

void NetDealer::cbChatSuspendido(const ComunicacionEvent& e)
{
    if (JuegoNetDelegate* d = juegoDelegate())
        d->net_chatSuspendido(ArgumentosMensaje(e.data).entero(0, LimitesDealer::DIAS));
}

// ---- rankings ----

void NetDealer::cbCountdownRanking(const ComunicacionEvent& e)
{
    Ranking::setCountdown(ArgumentosMensaje(e.data).numero(0));
    anunciarRankingSiHayLista();
}

// Reads a flat list of arguments in groups of G, the nickname first in each. With groups of five,
// twelve arguments give entries at 0 and 5; a group at 10 would need fifteen, so the loop stops
// and the two left over are logged.
void NetDealer::rankingDesde(const ComunicacionEvent& e, bool actual)
{
    const ArgumentosMensaje a(e.data);
    constexpr int G = LimitesDealer::CAMPOS_RANKING;
    // The old list goes before anything is read, so an empty message leaves an empty ranking and
    // entries from two messages never mix.
    actual ? Ranking::resetActual() : Ranking::resetAnterior();
    for (int i = 0; i + G <= a.size(); i += G) {
        RankingItem item(a.texto(i));
        item.nickname = a.texto(i);
        item.points = a.entero(i + 1, LimitesDealer::PUNTOS);
        item.vecesGanado = a.entero(i + 2, LimitesDealer::CUENTA);
        item.setFoto(a.texto(i + 3));
        item.profile = a.texto(i + 4);
        actual ? Ranking::addItem(item) : Ranking::addItemAnterior(item);
    }
    if (a.size() % G != 0)
        qCDebug(lcDealer) << "ranking: an incomplete last entry skipped";
}

void NetDealer::cbRankingActual(const ComunicacionEvent& e)
{
    rankingDesde(e, true);
    // Unconditional, unlike anunciarRankingSiHayLista(): a ranking that has just become empty must
    // be redrawn too.
    Ranking::dispatchEvent(Evento(QString::fromLatin1(Ranking::EVENT_UPDATED)));
}

void NetDealer::cbRankingAnterior(const ComunicacionEvent& e)
{
    rankingDesde(e, false);
    // The previous ranking is announced with its own event, so listeners for updates of the
    // current one are not called.
    Ranking::dispatchEvent(Evento(QString::fromLatin1(Ranking::EVENT_SHOW)));
}

void NetDealer::cbPuntajeRanking(const ComunicacionEvent& e)
{
    Ranking::setPuntaje(ArgumentosMensaje(e.data).numero(0));
    anunciarRankingSiHayLista();
}

// ---- chat ----

void NetDealer::cbChatLobby(const ComunicacionEvent& e)
{
    // Lobby and private lines carry the sender at 0 and the text at 2; table lines have both one
    // place further on, at 1 and 3.
    reenviarChat(e, 0, 2, ChatManager::CHANNEL_LOBBY);
}

void NetDealer::cbChatMesa(const ComunicacionEvent& e)
{
    reenviarChat(e, 1, 3, ChatManager::CHANNEL_MESA);
}

void NetDealer::cbChatPriv(const ComunicacionEvent& e)
{
    reenviarChat(e, 0, 2, ChatManager::CHANNEL_PRIV);
}

// ---- the table scene ----

void NetDealer::cbTimers(const ComunicacionEvent& e)
{
    MesaNetDelegate* d = mesaDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = JugadoresOnline::getById(a.texto(0));
    if (!j) {
        qCDebug(lcDealer) << "clock message skipped: no player id";
        return;
    }
    const QString tipo = a.texto(1);
    // The seconds are the fourth argument for every kind of clock; the third is read for turns
    // alone.
    const int segundos = a.entero(3, LimitesDealer::SEGUNDOS);
    // Play and bet turns share one clock, shortened by the margin: if the margin were 2, a turn of
    // 30 seconds would show 28. The disconnection and reconnection clocks get their seconds
    // unshortened.
    if (tipo == TURNO_JUGADA || tipo == TURNO_APUESTA)
        d->timerDelegate_showTurno(j, a.entero(2, LimitesDealer::MARCA),
                                   segundos - LimitesDealer::MARGEN_SEGUNDOS_TURNO);
    else if (tipo == TURNO_DESCONEXION)
        d->timerDelegate_showDesconexion(j, segundos);
    else if (tipo == TURNO_RECONEXION)
        d->timerDelegate_showReconexion(j, segundos);
    else
        qCDebug(lcDealer) << "clock message of an unknown kind skipped";
}

void NetDealer::cbConfirmarPartido(const ComunicacionEvent& e)
{
    // The arguments go on uninterpreted; checking their number and meaning is left to the table
    // scene.
    if (MesaNetDelegate* d = mesaDelegate())
        d->mesa_confirmarPartido(e.data);
}

void NetDealer::cbRespuestaConfirmacion(const ComunicacionEvent& e)
{
    if (MesaNetDelegate* d = mesaDelegate())
        d->mesa_respuestaConfirmacionPartido(e.data);
}

void NetDealer::cbAnimacion(const ComunicacionEvent& e)
{
    MesaNetDelegate* d = mesaDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* emisor = JugadoresOnline::getById(a.texto(1));
    if (!emisor) {
        qCDebug(lcDealer) << "animation message skipped: no sender id";
        return;
    }
    // Unlike the sender, the target is not checked before it is passed on, so the delegate has to
    // cope with a null one.
    Jugador* destino = JugadoresOnline::getById(a.texto(2), false);
    d->mesa_mostrarAnimacion(a.texto(0), emisor, destino);
}
