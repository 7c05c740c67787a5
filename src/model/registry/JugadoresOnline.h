#pragma once

#include "event/EmisorEstatico.h"

#include <QString>
#include <functional>

class Jugador;

// The one Jugador per player id that every part of the client shares. A lookup of an id not yet
// held creates the player, so a message may name a player before any list has introduced him.
// The registry owns its players; a removed player is deleted on the next turn of the event loop,
// so the removal event can still carry him. Listeners are held weakly.
class JugadoresOnline : public EmisorEstatico<JugadoresOnline> {
public:
    static constexpr const char* EVENT_READY = "JugadoresOnline.EVENT_READY";
    static constexpr const char* EVENT_PLAYER_ONLINE = "JugadoresOnline.EVENT_PLAYER_ONLINE";
    static constexpr const char* EVENT_PLAYER_OFFLINE = "JugadoresOnline.EVENT_PLAYER_OFFLINE";
    static constexpr const char* EVENT_FAV_UPDATED = "JugadoresOnline.EVENT_FAV_UPDATED";

    // The player held for the id; when none is held and create is true, a new one is stored.
    // An empty id is no player: the result is none and nothing is created, so a handler skips
    // a group (or a message) whose id is empty.
    static Jugador* getById(const QString& id, bool create = true);
    // Takes the player out (none when not held). He stays valid until the event loop runs again;
    // the user's own player stays valid for good, and a later lookup of his id gives him back.
    static Jugador* removeJugador(const QString& id);
    static bool contains(const QString& id);
    static int count();
    // Every held player; the order is not defined. f may add or remove players.
    static void forEach(const std::function<void(Jugador*)>& f);

    // The restart's clear: every player but the user's own is removed, each followed by
    // EVENT_PLAYER_OFFLINE with him.
    static void clear();
    // The user's own id, which clear() keeps (set when the user is configured).
    static void setIdUsuario(const QString& id);
    static QString idUsuario();

    // Back to the state of a fresh start (tests): every player deleted at once, no events, no
    // listeners, no user id.
    static void reiniciar();

private:
    friend class EmisorEstatico<JugadoresOnline>;
    static EmisorEventos& emisor();
};
