#pragma once

#include "config/air/Reintento.h"
#include "platform/Scheduler.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>

namespace platform {
class View;
struct HttpReply;
} // namespace platform

// The installed app's start: once the login view is on the screen it logs the user in to the
// social network (through Facebook), posts his profile to the game's start-parameter service,
// fills the settings from the answer and lets the main view go on with the game, as the web build
// does with the page's parameters. One instance, made by the mobile start and kept across
// restarts.
//
// The main view hands in what the handler needs of it (Enlace). The login view is driven through
// its elements "reloj" (busy clock), "botonFacebook" (the social login button, whose click runs
// the social login), "fondoBotonFacebook" and "campoMensaje" (the status line), and its status.
class MobileHandler : public QObject {
    Q_OBJECT
public:
    struct Enlace {
        // The main view's current login view (made anew on every entry into "Login"); may be null.
        std::function<platform::View*()> login;
        // Login::setStatus of that view: a language key of the status line.
        std::function<void(const QString& clave)> setStatus;
        // Main::onUIReady, called directly once the settings are filled.
        std::function<void()> onUIReady;
    };

    // The texts of the rate-this-app prompt.
    static constexpr int DIAS_HASTA_VALORAR = 1;
    static constexpr auto TITULO_VALORAR = "Rate Our App";
    static constexpr auto MENSAJE_VALORAR =
        "If you enjoy using this app, would you mind taking a moment to rate it?\n"
        "It won't take more than a minute. Thank you for your support!";
    // Key of the pending retry of the social login after a failed request.
    static constexpr auto CLAVE_REINTENTO = "MobileHandler.reintento";

    MobileHandler(Enlace enlace, QVariantMap mobileVars, QObject* parent = nullptr);
    ~MobileHandler() override;

    // On every UI_READY of the mobile start and of a full restart: prepares the login view, starts
    // the social network (once per client life) and sets up the rate-this-app prompt.
    void setup();
    // The social login (the button's click, and the retry after a failed request): button hidden,
    // busy clock shown, then Facebook::login.
    void loginSocial();
    // A good profile answer: posts it to the start-parameter service.
    void onFriendsResponse(const QJsonObject& perfil);
    // The social login failed or was cancelled.
    void loginError();
    // The login view waits for the user's tap: button shown, busy clock hidden.
    void esperarUsuario();

    const QVariantMap& mobileVars() const { return mobileVars_; }
    // The social user id of the last profile sent.
    QString idJugador() const { return idJugador_; }
    bool pedidoEnCurso() const { return enCurso_; }
    // The wait before the next retry after a failed request.
    int proximaEspera() const { return reintento_.proxima(); }

private:
    void mostrar(const char* elemento, bool visible);
    void setStatus(const QString& clave);
    void alResponder(const platform::HttpReply& respuesta);
    void aplicar(const QByteArray& respuesta);
    void llenarAjustes(QVariantMap& vars);
    void pedidoFallado();

    Enlace enlace_;
    QVariantMap mobileVars_;
    QString idJugador_;
    bool enCurso_ = false;
    Reintento reintento_;
};
