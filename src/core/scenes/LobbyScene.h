#pragma once

#include "core/lobby/LobbyDelegate.h"
#include "core/net/LobbyNetDelegate.h"
#include "core/scenes/baseScene.h"

#include <initializer_list>

class DataProvider;
class Mesa;
class VistaLobby;
namespace platform {
class Event;
}

// The lobby scene, pushed by the login scene once the user's own data have arrived. While set up
// it is the dealer's lobby delegate and the delegate of the lobby shell and its player list: it
// wires the shell's views at set-up, owns the online-player list with its search, favourites and
// advanced search, feeds the table list from the table registry, turns the server's lobby answers
// into shell windows and pushes the family's table scene when the user joins a table. It stays
// set up under the table scene.
class LobbyScene : public baseScene, public LobbyNetDelegate, public LobbyDelegate {
    Q_OBJECT
public:
    static constexpr auto TYPE = "LobbyScene";
    // The player list's sort field.
    static constexpr auto CAMPO_ORDEN = "nickname";

    LobbyScene();
    ~LobbyScene() override;

    void setUp(Juego* owner) override;
    void tearDown() override;

    bool filtered() const { return filtered_; }

    // ---- LobbyNetDelegate ----
    void error_IntegrarMesa(const QString& errorText) override;
    void error_CrearMesa(const QString& errorText) override;
    void error_cambiarNick(const QString& errorText) override;
    void exitoCambioNick() override;
    void habilitarCambioNick() override;
    void net_BusquedaReady(const QList<Jugador*>& jugadores) override;

    // ---- LobbyDelegate ----
    void lobby_Logout() override;
    void lobby_pedirSalirDeMesa() override;
    DataProvider* listaJugadores_lista() override;
    void listaJugadores_filtrar(const QString& texto) override;
    void listaJugadores_addFav(Jugador* jugador) override;
    void listaJugadores_removeFav(Jugador* jugador) override;
    void listaJugadores_showFavs() override;
    void listaJugadores_setBlock(Jugador* jugador, bool bloquear) override;
    void listaJugadores_advSearch(double edadMinima, double edadMaxima, const QString& sexo,
                                  const QString& nivel) override;
    void listaJugadores_cambiarSala(const QString& sala) override;
    void inviteFriends() override;

private:
    VistaLobby* lobbyUI() const;
    void onUserJoin(const platform::Event& e);
    void onJugadoresReady(const platform::Event& e);
    void onMesasReady(const platform::Event& e);
    void onJugadorOnline(const platform::Event& e);
    void onJugadorOffline(const platform::Event& e);
    void onFavoritosActualizados(const platform::Event& e);
    void onMesaCreada(const platform::Event& e);
    void onMesaRemovida(const platform::Event& e);
    // Listens to the player's updates (once per player).
    void seguir(Jugador* jugador);
    // Puts the player at its place in the sorted list.
    void insertarOrdenado(Jugador* jugador);
    void diagnostico(const QString& texto);
    // The shell operation of the error text's code, or one debug line when none shows it.
    struct CasoRechazo {
        QLatin1StringView codigo;
        void (VistaLobby::*informe)();
    };
    void informarRechazo(const QString& errorText, std::initializer_list<CasoRechazo> casos);

    DataProvider* listaJugadores_ = nullptr;
    bool filtered_ = false;
};
