/*
 * Signs the player in to the social network and hands the profile to the MobileHandler, and also
 * offers sharing and invitations. init() leads to alEstarListo(), which goes on to login() if a
 * token is held; login() obtains a token if needed and pedirPerfil() asks for the profile.
 * alResponderPerfil() then passes it on or puts the handler back to waiting for the user. These
 * steps run as callbacks over one shared Estado, so they look up the handler again and stop if it
 * is gone.
 */
#include "config/air/Facebook.h"

#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "config/air/ServicioParametros.h"
#include "core/MobileHandler.h"
#include "platform/FormEncoding.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SocialNetwork.h"
#include "platform/UrlPolicy.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>

namespace {

struct Estado {
    // Becomes null when the handler is destroyed, which is what the callbacks test for.
    QPointer<MobileHandler> mobile;
    bool inited = false;
    // Empty means nobody is signed in. Filled from the network's held session or a successful
    // login, and cleared by logout().
    QString token;
    bool invitacionMostrada = false;
    Facebook::Etiquetas etiquetas;
};

Estado& estado()
{
    static Estado e;
    return e;
}

QString etiqueta(const QString& id)
{
    return estado().etiquetas ? estado().etiquetas(id) : QString();
}

// The texts of the share and the invitation, with the user's nickname and the game's name.
QString conNombres(const QString& texto)
{
    const QString nick = Usuario::configurado() ? Usuario::nickname() : QString();
    const QString juego = Opciones::configurado() ? Opciones::gameName() : QString();
    // Both marks are found in the text itself, so a nickname holding "$2" stays as it is.
    QString t = texto;
    // Only the first "$1" and the first "$2" are replaced; a missing mark gives -1 and is skipped.
    const qsizetype a = t.indexOf(QLatin1String("$1"));
    const qsizetype b = t.indexOf(QLatin1String("$2"));
    const auto poner = [&t](qsizetype donde, const QString& valor) {
        if (donde >= 0)
            t.replace(donde, 2, valor);
    };
    // The later mark first, so the earlier one's place does not move.
    if (a > b) {
        poner(a, nick);
        poner(b, juego);
    } else {
        // In "$1 juega $2" the marks stand at 0 and 9. Putting in the nickname "Ana" first would
        // push "$2" to 10 and make the stored 9 wrong.
        poner(b, juego);
        poner(a, nick);
    }
    return t;
}

} // namespace

QStringList Facebook::permisos()
{
    return {QStringLiteral("public_profile"), QStringLiteral("email"),       QStringLiteral("user_birthday"),
            QStringLiteral("user_friends"),   QStringLiteral("user_gender"), QStringLiteral("user_link")};
}

void Facebook::setEtiquetas(Etiquetas etiquetas)
{
    estado().etiquetas = std::move(etiquetas);
}

void Facebook::init(MobileHandler* mobile)
{
    Estado& e = estado();
    // Replaced on later calls as well, so answers still under way reach the newest handler.
    e.mobile = mobile;
    if (e.inited) {
        if (mobile)
            mobile->esperarUsuario();
        return;
    }
    // Set before the facility starts, so an init() made from its ready notice would not start it
    // twice.
    e.inited = true;
    platform::Services::social().init(Opciones::FACEBOOK_APP_ID(), &Facebook::alEstarListo, mobile);
}

void Facebook::alEstarListo()
{
    Estado& e = estado();
    e.token = platform::Services::social().currentToken();
    if (e.token.isEmpty()) {
        if (e.mobile)
            e.mobile->esperarUsuario();
        return;
    }
    // With a token held this skips the login dialog and goes straight to the profile query.
    login();
}

void Facebook::login()
{
    Estado& e = estado();
    if (!e.mobile)
        return;
    if (!e.token.isEmpty()) {
        pedirPerfil();
        return;
    }
    platform::Services::social().login(
        permisos(),
        [](const platform::SocialLogin& resultado) {
            // Read afresh, because the handler may have been replaced or destroyed while the
            // dialog was open.
            Estado& e = estado();
            if (!e.mobile)
                return;
            // A success without a token counts as a failure, since an empty token means signed out
            // everywhere else here.
            if (resultado.outcome == platform::SocialLogin::Outcome::Success && !resultado.token.isEmpty()) {
                e.token = resultado.token;
                pedirPerfil();
                return;
            }
            if (resultado.outcome == platform::SocialLogin::Outcome::Cancelled)
                qCDebug(lcMobile) << "social login cancelled";
            else
                qCDebug(lcMobile) << "social login failed:" << resultado.error;
            // A cancelled login and a failed one end the same way for the handler; only the log
            // tells them apart.
            e.mobile->loginError();
        },
        e.mobile);
}

void Facebook::pedirPerfil()
{
    Estado& e = estado();
    platform::Services::social().query(QLatin1String(RUTA_PERFIL),
                                       {{QLatin1String(CAMPO_FIELDS), QLatin1String(CAMPOS_PERFIL)}},
                                       &Facebook::alResponderPerfil, e.mobile);
}

void Facebook::alResponderPerfil(const QByteArray& respuesta)
{
    Estado& e = estado();
    if (!e.mobile)
        return;
    QJsonParseError fallo;
    const QJsonDocument doc = QJsonDocument::fromJson(respuesta, &fallo);
    if (fallo.error != QJsonParseError::NoError || !doc.isObject()) {
        qCDebug(lcMobile) << "profile answer is no JSON object:" << fallo.errorString() << "at offset"
                          << fallo.offset;
        // The token is kept after an unreadable answer, so the next login() repeats just the
        // profile query.
        e.mobile->esperarUsuario();
        return;
    }
    const QJsonObject perfil = doc.object();
    // A profile without an id cannot start a game: treated as the network's refusal.
    if (perfil.contains(QLatin1String("error")) ||
        ServicioParametros::textoDe(perfil.value(QLatin1String("id"))).isEmpty()) {
        qCDebug(lcMobile) << "profile answer refused; logging out of the social network";
        // Clears the token, so the next login() asks for the permissions again instead of
        // repeating a refused query.
        logout();
        e.mobile->esperarUsuario();
        return;
    }
    e.mobile->onFriendsResponse(perfil);
}

void Facebook::logout()
{
    estado().token.clear();
    if (Opciones::isApp())
        platform::Services::social().logout();
}

QString Facebook::AuthToken()
{
    return estado().token;
}

bool Facebook::inited()
{
    return estado().inited;
}

QUrl Facebook::enlaceCompartir(const QString& descripcion)
{
    QUrl pagina(Despliegue::texto(Despliegue::URL_APP_SOCIAL) + QLatin1Char('/') +
                Opciones::FACEBOOK_APP_ID());
    // Only https with a host is accepted, in either letter case; the empty link returned otherwise
    // makes share() stop.
    if (pagina.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || pagina.host().isEmpty())
        return {};
    // idioma: etiquetas estaJugando
    const platform::FormFields consulta{
        {QStringLiteral("caption"), conNombres(etiqueta(QStringLiteral("estaJugando")))},
        {QStringLiteral("descripcion"), descripcion},
        {QStringLiteral("imagen"), Opciones::SERVER_URL() + QLatin1String(IMAGEN_MEDALLON)},
    };
    // The text is already percent-encoded, and StrictMode takes it without the repairs of the
    // tolerant mode.
    pagina.setQuery(QString::fromLatin1(platform::encodeForm(consulta)), QUrl::StrictMode);
    return pagina;
}

void Facebook::share(const QString& imagen, const QString& descripcion, const QString& caption, double numero)
{
    Q_UNUSED(imagen)
    Q_UNUSED(caption)
    Q_UNUSED(numero)
    if (!Opciones::isApp())
        return;
    const QUrl enlace = enlaceCompartir(descripcion);
    if (enlace.isEmpty()) {
        qCDebug(lcMobile) << "share skipped: no secure application page address in the deployment";
        return;
    }
    // The dialog's result is ignored, so a cancelled share leaves no trace here.
    platform::Services::social().share(
        enlace, descripcion, [](bool) {}, estado().mobile);
}

void Facebook::inviteFriends(bool forzar)
{
    Estado& e = estado();
    if (!Opciones::isApp() || e.token.isEmpty())
        return;
    if (!forzar && e.invitacionMostrada)
        return;
    // Set for a forced invitation too, so it also uses up the single unforced one. Calls turned
    // away above, for example while signed out, do not count.
    e.invitacionMostrada = true;
    // idioma: etiquetas invitarAmigos teInvitoJugar
    platform::Services::social().gameRequest(
        etiqueta(QStringLiteral("invitarAmigos")), conNombres(etiqueta(QStringLiteral("teInvitoJugar"))),
        [](bool) {}, e.mobile);
}

// Forgets the token, the handler and the text source, but does not sign out of the network;
// logout() does that.
void Facebook::reiniciar()
{
    estado() = Estado{};
}
