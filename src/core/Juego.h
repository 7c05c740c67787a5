#pragma once

#include "core/net/JuegoNetDelegate.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class RaizJuego;
class VistaLobby;
class baseScene;

namespace platform {
class Stage;
class View;
} // namespace platform

// The running game: made by the main view at every start and restart, once the login view is on
// the screen and the family's factory is registered. It registers the family's table rules and
// network dealer, is the dealer's delegate for connection-wide notices and owns the scene stack
// (the top scene last). Scenes below the top stay set up.
//
// The stack owns its scenes; a popped scene is torn down at once and deleted on the next turn of
// the event loop, since it may be the one whose handler is running.
class Juego : public QObject, public JuegoNetDelegate {
    Q_OBJECT
public:
    // Registers the rules and the dealer (whose transport starts connecting), becomes the
    // dealer's juegoDelegate and goes to the login scene.
    explicit Juego(RaizJuego& root);
    ~Juego() override;

    // ---- scene stack ----
    // A null scene is ignored; otherwise it goes on top and is set up with this game.
    void pushScene(std::unique_ptr<baseScene> scene);
    // Tears the top scene down, then takes it off; nothing on an empty stack.
    void popScene();
    // Pops the top scene (if any), then pushes this one.
    void swapScene(std::unique_ptr<baseScene> scene);
    // Pops until the stack is empty, top first.
    void dispose();
    void gotoLogin();
    // JuegoNetDelegate too (server message 3): a logout scene, not voluntary, alone on the stack.
    void gotoLogout() override;
    // Restarts the client in place, not fully.
    void reload();

    // The top scene, or null.
    baseScene* scene() const;
    int numScenes() const { return int(escenas_.size()); }
    baseScene* sceneAt(int i) const;
    // Scene types bottom first, e.g. {"LoginScene", "LobbyScene"}.
    QStringList tiposEscenas() const;

    platform::View* root() const;
    platform::Stage* stage() const;
    RaizJuego& raiz() const { return raiz_; }
    // The root's child named "lobby" as the lobby shell; null when there is none (the "Loader"
    // screen).
    VistaLobby* lobbyUI() const;

    // ---- JuegoNetDelegate ----
    void srv_mantenimiento(bool enMantenimiento) override;
    void error_invalidArgs() override;
    void net_chatSuspendido(int dias) override;
    void error_problemasConexion() override;
    void conexionRestablecida() override;
    void error_willAltoNivel() override;
    void error_cantConnect() override;

private:
    RaizJuego& raiz_;
    std::vector<std::unique_ptr<baseScene>> escenas_;
};
