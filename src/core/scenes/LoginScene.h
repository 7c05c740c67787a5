#pragma once

#include "core/net/LoginNetDelegate.h"
#include "core/scenes/baseScene.h"

namespace platform {
class Event;
class View;
} // namespace platform

// Waits for the server's login answer while the login view is shown. The transport logs in by
// itself once connected; on "OK" (doLogin) or "RECONEXION" (esReconexion) the scene asks for the
// user's data and, on the first update of the user's own player, hides the login view and pushes
// the lobby scene. It stays set up below the lobby scene.
class LoginScene : public baseScene, public LoginNetDelegate {
    Q_OBJECT
public:
    static constexpr auto TYPE = "LoginScene";

    LoginScene();

    void setUp(Juego* owner) override;
    void tearDown() override;

    // The owner's root child named "login"; null while there is none or no owner.
    platform::View* loginUI() const;

    void doLogin() override;
    void esReconexion() override;
    void error_login(const QString& errorText) override;

private:
    // Listens once for the own player's update, then sends the user's data requests.
    void pedirDatosUsuario();
    void alActualizarUsuario(const platform::Event& e);
    void dejarDeEsperar();

    bool reconexion_ = false;
    bool esperando_ = false;
};
