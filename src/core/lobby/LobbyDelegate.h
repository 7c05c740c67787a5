#pragma once

#include <QString>

class DataProvider;
class Jugador;

// What the lobby shell, its player list and its panels ask of the lobby scene. The shell's and the
// player list's delegate links hold the scene while it is set up and are cleared on tear-down.
class LobbyDelegate {
public:
    virtual ~LobbyDelegate() = default;

    // The shell's exit and the options panel: a voluntary logout.
    virtual void lobby_Logout() = 0;
    // The leave-table button: message 18 for the user's current table, none without one.
    virtual void lobby_pedirSalirDeMesa() = 0;

    // ---- the online-player list and its searches ----
    // The list the player view shows; it lives as long as the scene.
    virtual DataProvider* listaJugadores_lista() = 0;
    // A search text, taken as a case-insensitive pattern; "" lists every player again.
    virtual void listaJugadores_filtrar(const QString& texto) = 0;
    virtual void listaJugadores_addFav(Jugador* jugador) = 0;
    virtual void listaJugadores_removeFav(Jugador* jugador) = 0;
    virtual void listaJugadores_showFavs() = 0;
    virtual void listaJugadores_setBlock(Jugador* jugador, bool bloquear) = 0;
    virtual void listaJugadores_advSearch(double edadMinima, double edadMaxima, const QString& sexo,
                                          const QString& nivel) = 0;
    // Closes the link for a room change and restarts the client in that room.
    virtual void listaJugadores_cambiarSala(const QString& sala) = 0;

    // The ranking panels' invite buttons (installed app): the forced friends invitation.
    virtual void inviteFriends() = 0;
};
