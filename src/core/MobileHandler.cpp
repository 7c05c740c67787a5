/*
 * Takes the user from a waiting login view to a configured game. setup prepares the view and the
 * social network; loginSocial starts the login, and a profile reaching onFriendsResponse is posted
 * as JSON to the parameter service. The reply comes back in alResponder: a good one goes through
 * aplicar into the settings and rankings, a failed one through pedidoFallado into a delayed
 * loginSocial. enCurso_ holds the flow to one request at a time, and idJugador_ carries the
 * profile's id from the post to the settings.
 */
#include "core/MobileHandler.h"

#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "config/air/Facebook.h"
#include "config/air/LimitesMovil.h"
#include "config/air/ServicioParametros.h"
#include "model/Ranking.h"
#include "platform/DeviceFacts.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/RatePrompt.h"
#include "platform/Services.h"
#include "platform/UrlPolicy.h"
#include "platform/View.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <exception>

namespace {

// The elements of the login view that the handler shows and hides.
constexpr auto RELOJ = "reloj";
constexpr auto BOTON = "botonFacebook";
constexpr auto FONDO_BOTON = "fondoBotonFacebook";
constexpr auto CAMPO_MENSAJE = "campoMensaje";

// idioma: etiquetas conectandoServidor pedidoFallado
constexpr auto CONECTANDO = "conectandoServidor";
constexpr auto FALLADO = "pedidoFallado";

// toArray turns a missing or non-array value into an empty list, so the caller needs no check of
// its own. A list over the limit loses entries from its end; the first MAX_RANKING keep their
// order.
QJsonArray primeros(const QJsonValue& lista, const char* nombre)
{
    QJsonArray todos = lista.toArray();
    if (todos.size() > LimitesMovil::MAX_RANKING) {
        qCDebug(lcMobile) << nombre << "cut to" << LimitesMovil::MAX_RANKING << "entries of" << todos.size();
        while (todos.size() > LimitesMovil::MAX_RANKING)
            todos.removeLast();
    }
    return todos;
}

} // namespace

MobileHandler::MobileHandler(Enlace enlace, QVariantMap mobileVars, QObject* parent)
    : QObject(parent), enlace_(std::move(enlace)), mobileVars_(std::move(mobileVars))
{
}

// Pending retries and replies are owned by the handler and go with it.
MobileHandler::~MobileHandler() = default;

// The login view is asked for on each call and no pointer is kept, because the main view makes a
// new one on every entry into Login. Without a view, or an element of that name, the call changes
// nothing.
void MobileHandler::mostrar(const char* elemento, bool visible)
{
    platform::View* login = enlace_.login ? enlace_.login() : nullptr;
    if (platform::View* v = login ? login->findDescendant(QLatin1String(elemento)) : nullptr)
        v->setVisible(visible);
}

void MobileHandler::setStatus(const QString& clave)
{
    if (enlace_.setStatus)
        enlace_.setStatus(clave);
}

void MobileHandler::setup()
{
    // A restart while a retry waited starts over from the user's side.
    platform::Services::scheduler().cancelKey(QLatin1String(CLAVE_REINTENTO));
    reintento_.reiniciar();
    mostrar(RELOJ, true);
    mostrar(BOTON, false);
    mostrar(FONDO_BOTON, true);
    mostrar(CAMPO_MENSAJE, true);
    platform::View* login = enlace_.login ? enlace_.login() : nullptr;
    if (platform::View* boton = login ? login->findDescendant(QLatin1String(BOTON)) : nullptr)
        boton->addEventListener(platform::ViewEvents::CLICK, this,
                                [this](const platform::Event&) { loginSocial(); });
    Facebook::init(this);
    platform::Services::ratePrompt().setup(platform::RatePromptSettings{
        DIAS_HASTA_VALORAR, QLatin1String(TITULO_VALORAR), QLatin1String(MENSAJE_VALORAR)});
}

void MobileHandler::loginSocial()
{
    mostrar(BOTON, false);
    mostrar(RELOJ, true);
    Facebook::login();
}

void MobileHandler::esperarUsuario()
{
    mostrar(BOTON, true);
    mostrar(RELOJ, false);
}

void MobileHandler::loginError()
{
    setStatus(QLatin1String(FALLADO));
    esperarUsuario();
}

void MobileHandler::onFriendsResponse(const QJsonObject& perfil)
{
    if (enCurso_) {
        qCDebug(lcMobile) << "start-parameter request already in flight; profile skipped";
        return;
    }
    // Kept now because aplicar needs it after the reply, when the profile is gone. The check above
    // keeps a second profile from replacing the id while the first request is still out.
    idJugador_ = ServicioParametros::textoDe(perfil.value(QLatin1String("id")));
    const QString secreto = Despliegue::texto(Despliegue::SECRETO_SERVICIO);
    const QString archivo = Despliegue::tiene(Despliegue::ARCHIVO_PARAMETROS)
                                ? Despliegue::texto(Despliegue::ARCHIVO_PARAMETROS)
                                : QLatin1String(ServicioParametros::ARCHIVO_POR_DEFECTO);
    const QUrl url = ServicioParametros::direccion(Opciones::SERVER_URL(), archivo);
    // Settings that cannot work do not get better by trying again: the user may tap once fixed.
    if (secreto.isEmpty() || !platform::url::allowedForFetch(url)) {
        qCDebug(lcMobile) << "start-parameter request not sent:"
                          << (secreto.isEmpty() ? "no service secret in the deployment"
                                                : "the service address is not a secure one")
                          << platform::url::forLog(url);
        loginError();
        return;
    }
    const QJsonObject cuerpo = ServicioParametros::cuerpo(perfil, Facebook::AuthToken(), secreto,
                                                          platform::Services::device().manufacturer());
    enCurso_ = true;
    platform::HttpLimits limites;
    limites.maxBytes = LimitesMovil::MAX_BYTES_RESPUESTA;
    platform::Services::http().post(
        url,
        {{QLatin1String(ServicioParametros::CAMPO_DATA),
          QString::fromUtf8(QJsonDocument(cuerpo).toJson(QJsonDocument::Compact))}},
        [this](const platform::HttpReply& r) { alResponder(r); }, this, limites);
    mostrar(RELOJ, true);
    setStatus(QLatin1String(CONECTANDO));
    mostrar(BOTON, false);
}

void MobileHandler::alResponder(const platform::HttpReply& respuesta)
{
    // Cleared for success and failure alike; left set, it would make onFriendsResponse skip every
    // later profile.
    enCurso_ = false;
    if (!respuesta.ok) {
        pedidoFallado();
        qCDebug(lcMobile) << "start-parameter request failed:" << respuesta.error;
        return;
    }
    reintento_.reiniciar();
    aplicar(respuesta.body);
}

// The retry repeats the social login, not just the post, so a profile has to arrive again before
// anything is sent. It waits under CLAVE_REINTENTO, the key that setup cancels, so a restart does
// not run into an old retry.
void MobileHandler::pedidoFallado()
{
    setStatus(QLatin1String(FALLADO));
    const int espera = reintento_.siguiente();
    qCDebug(lcMobile) << "social login again in" << espera << "ms";
    platform::Services::scheduler().callLater(
        espera, [this] { loginSocial(); }, this, QLatin1String(CLAVE_REINTENTO));
}

void MobileHandler::aplicar(const QByteArray& respuesta)
{
    QString error;
    const std::optional<QJsonObject> objeto = ServicioParametros::leer(respuesta, &error);
    if (!objeto) {
        qCDebug(lcMobile) << "Error JSON:" << error;
        return;
    }
    try {
        // Conversion and check come before llenarAjustes, so an exception from either ends in the
        // handler below before this method has passed anything on to the settings or rankings.
        QVariantMap vars = ParametrosInicio::desdeJson(*objeto);
        ParametrosInicio::validateStartVars(vars);
        // insert replaces an entry of the same key, so the id and mode set here win over values of
        // those names in the answer.
        vars.insert(QLatin1String(ParametrosInicio::ID_JUGADOR_WEB), idJugador_);
        vars.insert(QLatin1String(ParametrosInicio::MODALIDAD_WEB), Opciones::modalidad());
        llenarAjustes(vars);
        Ranking::setRankingAmigos(primeros(objeto->value(QLatin1String("rankingAmigos")), "rankingAmigos"));
        Ranking::setRankingGlobal(primeros(objeto->value(QLatin1String("rankingGlobal")), "rankingGlobal"));
        if (platform::Services::ratePrompt().appUsed())
            platform::Services::ratePrompt().show();
        // Last in the block: the main view goes on from here, so settings and rankings have to be
        // in place. An exception in the steps above skips it.
        if (enlace_.onUIReady)
            enlace_.onUIReady();
    } catch (const std::exception& e) {
        qCDebug(lcMobile) << "Error JSON:" << e.what();
    }
}

void MobileHandler::llenarAjustes(QVariantMap& vars)
{
    Opciones::fromStartVars(vars);
    Servidor::fromStartVars(vars);
    Usuario::fromStartVars(vars);
}
