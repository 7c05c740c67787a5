#pragma once

#include "core/net/LobbyNetDelegate.h"
#include "core/scenes/baseScene.h"

namespace platform {
class Event;
}

// The lobby scene, pushed by the login scene once the user's own data have arrived. While set up
// it is the dealer's lobby delegate; it asks for the player and table lists, and pushes the
// family's table scene when the user joins (or rejoins) a table. The lobby's own views and
// requests come with the lobby; the server's lobby answers are only logged here so far.
class LobbyScene : public baseScene, public LobbyNetDelegate {
    Q_OBJECT
public:
    static constexpr auto TYPE = "LobbyScene";

    LobbyScene();

    void setUp(Juego* owner) override;
    void tearDown() override;

    void error_IntegrarMesa(const QString& errorText) override;
    void error_CrearMesa(const QString& errorText) override;
    void error_cambiarNick(const QString& errorText) override;
    void exitoCambioNick() override;
    void habilitarCambioNick() override;
    void net_BusquedaReady(const QList<Jugador*>& jugadores) override;

private:
    void alEntrarMesa(const platform::Event& e);
    void onMesasReady();
    void alCambiarMesa(const platform::Event& e, bool creada);
};
