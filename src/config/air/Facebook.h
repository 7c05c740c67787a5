#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

class MobileHandler;

// The social network of the installed app, over the platform's facility: started once per
// client life, the login with the permissions (or with the token held), the profile and friends
// query, logout, the share of a result and the friends invitation. On the web build there is no
// social network: logout only forgets the token, and share and the invitation do nothing.
class Facebook {
public:
    static constexpr auto RUTA_PERFIL = "/me";
    static constexpr auto CAMPO_FIELDS = "fields";
    static constexpr auto CAMPOS_PERFIL = "birthday,gender,name,locale,email,friends";
    static constexpr auto IMAGEN_MEDALLON = "imagenes/nuevoMedallon.png";
    // The permissions asked at login, in this order.
    static QStringList permisos();

    // Texts of the language service by id (etiquetas), handed in from above; "" without one.
    using Etiquetas = std::function<QString(const QString& id)>;
    static void setEtiquetas(Etiquetas etiquetas);

    // Starts the facility the first time, with the game data's application id; on its ready notice
    // logs in with the token held, or lets the user tap the button when there is none. Every later
    // time the button is shown at once.
    static void init(MobileHandler* mobile);
    // Logs the user in with the permissions, or goes straight to the profile query with the token
    // held. The outcome reaches the handler (onFriendsResponse, loginError, esperarUsuario).
    static void login();
    // Signs the user out of the social network and forgets the token.
    static void logout();
    static QString AuthToken();
    static bool inited();

    // The share dialog for a link to the game's application page; only the description is used.
    static void share(const QString& imagen, const QString& descripcion, const QString& caption,
                      double numero);
    // The link share() opens: the application page, "/", the application id, with the query keys
    // caption, descripcion and imagen. Empty when the deployment has no secure page address.
    static QUrl enlaceCompartir(const QString& descripcion);
    // The game request to the friends who do not play yet, on the app with a signed-in user. A
    // forced one is always shown; an unforced one only once per client life.
    static void inviteFriends(bool forzar);

    // Back to a fresh client life (tests).
    static void reiniciar();

private:
    static void alEstarListo();
    static void pedirPerfil();
    static void alResponderPerfil(const QByteArray& respuesta);
};
