// The network dealer's handlers of the players' messages.
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LimitesDealer.h"
#include "core/net/NetDealer.h"
#include "event/Evento.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"

namespace {

using CE = ComunicacionEvent;

// cbFavoritos compares the first field of a relation answer with this text, case included.
const QString RELACION_FAVORITO = QStringLiteral("FAV");

// Dispatches on the player object itself, so listeners on the JugadoresOnline registry are not the
// ones addressed here. The pointer is used unchecked: callers pass a player they have already
// found.
void anunciar(Jugador* j, const char* tipo)
{
    j->dispatchEvent(JugadorEvent(QString::fromLatin1(tipo), j));
}

// The player a message names by the argument at i, or none (one debug line) when it names none.
Jugador* jugadorDe(const ArgumentosMensaje& a, int i, const ComunicacionEvent& e)
{
    Jugador* j = JugadoresOnline::getById(a.texto(i));
    if (!j)
        qCDebug(lcDealer) << "message" << e.type << "skipped: no player id";
    return j;
}

// A tail shorter than one group is not read.
void avisarResto(const ComunicacionEvent& e, int campos, int grupo)
{
    // With groups of 4, for example, 10 fields leave 10 % 4 = 2, the number logged; a remainder of
    // 0 logs nothing.
    if (campos % grupo != 0)
        qCDebug(lcDealer) << "message" << e.type << ": an incomplete last group of" << campos % grupo
                          << "fields skipped";
}

} // namespace

// Handles one answer to the list request and stops listening before it reads a field. The fields
// are cut into records of G, and the bound i + G <= size keeps a cut-off last record from being
// read. Were G 4, ten fields would give records at 0 and 4 and leave two over.
void NetDealer::cbListaJugadores(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_LISTA_DE_JUGADORES_CONECTADOS);
    const ArgumentosMensaje a(e.data);
    constexpr int G = LimitesDealer::CAMPOS_JUGADOR_LISTA;
    int sinId = 0;
    for (int i = 0; i + G <= a.size(); i += G) {
        Jugador* j = JugadoresOnline::getById(a.texto(i));
        // A record without an id is counted and stepped over, so that one bad entry does not cost
        // the rest of the list; the count is logged once, after the loop.
        if (!j) {
            ++sinId;
            continue;
        }
        j->setNickname(a.texto(i + 1));
        j->setEstado(a.texto(i + 2));
        j->data().nivel = a.texto(i + 3);
    }
    if (sinId)
        qCDebug(lcDealer) << "player list:" << sinId << "entries without an id skipped";
    avisarResto(e, a.size(), G);
    // Sent once, after the last record, and also when the list was empty, so listeners waiting for
    // the registry are always released.
    JugadoresOnline::dispatchEvent(Evento(QString::fromLatin1(JugadoresOnline::EVENT_READY)));
}

// Every field is an id here, with no groups. The list only sets the block flag: a player who is
// missing from it keeps the flag he had.
void NetDealer::cbListaBloqueados(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_LISTA_DE_JUGADORES_BLOQUEADOS_CONECTADOS);
    for (const QString& id : e.data) {
        if (id.isEmpty())
            continue;
        Jugador* j = JugadoresOnline::getById(id);
        j->setBloqueado(true);
        anunciar(j, Jugador::EVENT_BLOCK_CHANGED);
    }
}

// Takes id, nickname and level from fields 0 to 2 and leaves the player's state alone. The news
// goes out on the registry, because listeners cannot yet be expected on a player who has just
// arrived.
void NetDealer::cbIngresoJugador(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a, 0, e);
    if (!j)
        return;
    j->setNickname(a.texto(1));
    j->data().nivel = a.texto(2);
    JugadoresOnline::dispatchEvent(
        JugadorEvent(QString::fromLatin1(JugadoresOnline::EVENT_PLAYER_ONLINE), j));
}

void NetDealer::cbSalidaJugador(const ComunicacionEvent& e)
{
    const QString id = e.data.value(0);
    if (id.isEmpty()) {
        qCDebug(lcDealer) << "message" << e.type << "skipped: no player id";
        return;
    }
    // The removal runs before the dispatch and its result is what the event carries, so the player
    // is not looked up by id again.
    Jugador* j = JugadoresOnline::removeJugador(id);
    JugadoresOnline::dispatchEvent(
        JugadorEvent(QString::fromLatin1(JugadoresOnline::EVENT_PLAYER_OFFLINE), j));
}

void NetDealer::cbCambioEstadoJugador(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a, 0, e);
    if (!j)
        return;
    j->setEstado(a.texto(1));
    anunciar(j, Jugador::EVENT_STATE_CHANGED);
}

void NetDealer::cbBloquearJugador(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a, 0, e);
    if (!j)
        return;
    // Here a field 1 that reads as 0 sets the block, and any other value clears it.
    j->setBloqueado(a.entero(1, LimitesDealer::MARCA) == 0);
    anunciar(j, Jugador::EVENT_UPDATED);
}

// Fills a new JugadorData from fields 2 to 16 and hands it over in one piece, so listeners of
// EVENT_UPDATED never see half of the answer. Field 1 is not read. A member that is not assigned
// here goes to setData with its default value.
void NetDealer::cbDatosJugador(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a, 0, e);
    if (!j)
        return;
    JugadorData r;
    r.apellido = a.texto(2);
    r.nacimiento = a.texto(3);
    r.sexo = a.texto(4);
    r.saldo = a.numero(5);
    r.jugadas = a.numero(6);
    r.ganadas = a.numero(7);
    r.abandonadas = a.numero(8);
    r.foto = a.foto(9);
    r.perfil = a.texto(10);
    r.nivel = a.texto(11);
    r.elo = a.numero(12);
    r.puntajeSemanal = a.numero(13);
    r.vecesGanado = a.numero(14);
    // Only exactly 1 turns these two flags on; 0, 2 or any other number leaves them off.
    r.mostrarPerfil = a.numero(15) == 1;
    r.chatEnabled = a.numero(16) == 1;
    j->setData(r); // keeps the user's lives, time to the next life and VIP level
    anunciar(j, Jugador::EVENT_UPDATED);
}

void NetDealer::cbCategoriaPuntos(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    // The rating is tested before the player is looked up, so a message without a usable number
    // changes nothing and announces nothing. The optional keeps a real rating of 0 apart from a
    // missing one.
    const std::optional<double> elo = a.numeroPresente(3);
    if (!elo) {
        qCDebug(lcDealer) << "rating message skipped: the rating is no number";
        return;
    }
    Jugador* j = jugadorDe(a, 1, e);
    if (!j)
        return;
    // The user's own rating goes through Usuario::setElo, other players' straight into their data.
    // configurado() comes first so that soyYo is not asked before there is a user.
    if (Usuario::configurado() && Usuario::soyYo(j))
        Usuario::setElo(*elo);
    else
        j->data().elo = *elo;
    anunciar(j, Jugador::EVENT_UPDATED);
}

void NetDealer::cbChatMesaJugador(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a, 0, e);
    if (!j)
        return;
    // Compared as text, unlike the numeric flags of cbDatosJugador: "1" turns the chat on, while
    // "01" or an empty field turns it off.
    j->data().chatEnabled = a.texto(1) == QLatin1StringView("1");
    anunciar(j, Jugador::EVENT_CHAT_UPDATED);
}

void NetDealer::cbFavoritos(const ComunicacionEvent& e)
{
    if (e.data.value(0) != RELACION_FAVORITO)
        return; // an answer for another relation: keep waiting for ours
    dejarDeEscuchar(CE::EVENT_CONSULTAR_JUGADORES_MARCADOS_COMO_RELACION);
    // Field 0 is the relation, so ids start at 1. Passing false makes the lookup give none for a
    // player who is not online, and he is passed over. Favourites already marked but absent from
    // the answer stay marked.
    for (qsizetype i = 1; i < e.data.size(); ++i)
        if (Jugador* j = JugadoresOnline::getById(e.data.at(i), false))
            j->setFavorito(true);
    JugadoresOnline::dispatchEvent(Evento(QString::fromLatin1(JugadoresOnline::EVENT_FAV_UPDATED)));
}

// Collects the online players among the results, in the order of the answer, and hands them to the
// lobby delegate instead of dispatching an event. Without a delegate the list is dropped, though
// the nicknames have been updated by then. This handler does not stop listening, so later answers
// reach it too.
void NetDealer::cbBusqueda(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    constexpr int G = LimitesDealer::CAMPOS_BUSQUEDA;
    QList<Jugador*> encontrados;
    for (int i = 0; i + G <= a.size(); i += G) {
        Jugador* j = JugadoresOnline::getById(a.texto(i), false);
        if (!j)
            continue; // not online
        j->setNickname(a.texto(i + 1));
        encontrados << j;
    }
    avisarResto(e, a.size(), G);
    if (LobbyNetDelegate* d = lobbyDelegate())
        d->net_BusquedaReady(encontrados);
}
