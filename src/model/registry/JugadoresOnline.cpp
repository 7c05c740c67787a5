/*
 * Shares one state between the static methods: the players by id, the user's id, and a slot for
 * the user's own player while he is out of the map. A lookup tries the map, then the slot, then
 * creates; a removal moves the user's player to the slot and schedules any other for deletion. The
 * user's id must be set before a removal or clear() for his player to be spared.
 */
#include "model/registry/JugadoresOnline.h"

#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "platform/Log.h"

#include <QMap>
#include <utility>

namespace {
struct Estado {
    QMap<QString, Jugador*> jugadores;
    QString idUsuario;
    // The user's own player lives for the whole run: a removal of his id takes him out of the map
    // but keeps him here, and the next lookup of the id gives him back.
    Jugador* usuarioRetirado = nullptr;
    EmisorEventos emisor{platform::Hold::Weak};

    ~Estado()
    {
        qDeleteAll(jugadores);
        delete usuarioRetirado;
    }
};

Estado& estado()
{
    static Estado e;
    return e;
}
} // namespace

Jugador* JugadoresOnline::getById(const QString& id, bool create)
{
    if (id.isEmpty()) {
        qCDebug(lcModel) << "player lookup with an empty id";
        return nullptr;
    }
    auto& mapa = estado().jugadores;
    if (auto it = mapa.constFind(id); it != mapa.constEnd())
        return it.value();
    // A retired own player counts as not held: without create he stays in the slot and the result
    // is none.
    if (!create)
        return nullptr;
    if (id == estado().idUsuario && estado().usuarioRetirado) {
        // The slot is emptied as the map takes him over, so he has one owner and the destructor
        // cannot delete him twice.
        Jugador* yo = std::exchange(estado().usuarioRetirado, nullptr);
        mapa.insert(id, yo);
        return yo;
    }
    auto* j = new Jugador(id);
    mapa.insert(id, j);
    return j;
}

Jugador* JugadoresOnline::removeJugador(const QString& id)
{
    Jugador* j = estado().jugadores.take(id);
    if (!j)
        return nullptr;
    if (id == estado().idUsuario) {
        // The slot is empty at this point, because getById() empties it before the user's id can
        // return to the map; the delete then acts on null.
        delete std::exchange(estado().usuarioRetirado, j);
        return j;
    }
    j->deleteLater();
    return j;
}

bool JugadoresOnline::contains(const QString& id)
{
    return estado().jugadores.contains(id);
}

int JugadoresOnline::count()
{
    return int(estado().jugadores.size());
}

void JugadoresOnline::forEach(const std::function<void(Jugador*)>& f)
{
    // A snapshot, so f can change the map during the loop. A player f deletes reads as null and is
    // skipped; one only scheduled for deletion is still visited.
    const QList<QPointer<Jugador>> todos(estado().jugadores.cbegin(), estado().jugadores.cend());
    for (const auto& j : todos)
        if (j)
            f(j);
}

void JugadoresOnline::clear()
{
    // The ids are copied because listeners may change the map; one they have already removed gives
    // null below and gets no second event.
    const QStringList ids = estado().jugadores.keys();
    for (const QString& id : ids) {
        if (id == estado().idUsuario)
            continue;
        if (Jugador* j = removeJugador(id))
            dispatchEvent(JugadorEvent(EVENT_PLAYER_OFFLINE, j));
    }
}

void JugadoresOnline::setIdUsuario(const QString& id)
{
    // Setting the same id again keeps the retired player. Under a different id no lookup could
    // return him, so he is let go.
    if (id != estado().idUsuario)
        if (Jugador* anterior = std::exchange(estado().usuarioRetirado, nullptr))
            anterior->deleteLater();
    estado().idUsuario = id;
}

QString JugadoresOnline::idUsuario()
{
    return estado().idUsuario;
}

void JugadoresOnline::reiniciar()
{
    auto& e = estado();
    // The map is emptied before the deletes, so it never holds a pointer to a deleted player.
    const auto jugadores = std::exchange(e.jugadores, {});
    qDeleteAll(jugadores);
    delete std::exchange(e.usuarioRetirado, nullptr);
    e.idUsuario.clear();
    e.emisor.removeAllListeners();
}

EmisorEventos& JugadoresOnline::emisor()
{
    return estado().emisor;
}
