/*
 * Holds the client's options in one object that static getters read and that two methods fill. In
 * the installed app fromMobileVars comes first and builds a fresh object, which fromStartVars then
 * completes; without it, fromStartVars creates the object itself. The getters that read the object
 * throw until one of the two has run. The app flag lives outside the object: it has to be set
 * before fromStartVars, which derives the package name from it, and it survives reiniciar.
 */
#include "config/Opciones.h"

#include "config/Despliegue.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "platform/DeviceFacts.h"
#include "platform/Log.h"
#include "platform/Services.h"

#include <QUrl>
#include <stdexcept>

std::unique_ptr<Opciones> Opciones::instancia_;
bool Opciones::isApp_ = false;

namespace {
using P = ParametrosInicio;

// Schemes a store address may open in the browser; anything else (a local file, a script) is
// refused, since the address comes from outside.
bool esDireccionDeTienda(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    // The scheme must match in full, so an address without one, such as "example.com/app", is
    // refused too.
    return url.isValid() && (esquema == u"https" || esquema == u"http" || esquema == u"market" ||
                             esquema == u"itms-apps" || esquema == u"itms-appss");
}
} // namespace

Opciones& Opciones::datos()
{
    if (!instancia_)
        throw std::logic_error(NO_CONFIGURADAS);
    return *instancia_;
}

void Opciones::fromStartVars(const QVariantMap& vars)
{
    // An object already there is completed, not replaced, because it may hold the server address
    // and social id from fromMobileVars and prices set since, none of which are touched here.
    if (!instancia_)
        instancia_ = std::make_unique<Opciones>();
    Opciones& o = *instancia_;
    // The installed app has set these from its game data, and they stay.
    if (o.xmlIdiomas_.isEmpty())
        o.xmlIdiomas_ = P::texto(vars, P::XML_IDIOMAS_WEB);
    if (o.listaIdiomas_.isEmpty())
        o.listaIdiomas_ = P::texto(vars, P::LISTA_IDIOMAS);
    const QString adMob = P::texto(vars, P::AD_MOB_ID);
    // A missing id leaves the earlier one in place, unlike the plain assignments below, which
    // overwrite.
    if (!adMob.isEmpty())
        o.adMobId_ = adMob;
    o.ads_ = P::lista(vars.value(P::AD_LIST));
    o.tomarVersion(vars);
    o.gameName_ = P::texto(vars, P::GAME_NAME);
    o.modalidad_ = P::texto(vars, P::MODALIDAD_WEB);
    o.urlAnimaciones_ = P::texto(vars, P::URL_ANIMACIONES);
    o.urlRanking_ = P::texto(vars, P::URL_RANKING_SEMANAL);
    // This replaces the device language stored by fromMobileVars, whereas the language base and
    // list found above are kept.
    o.idioma_ = P::texto(vars, P::IDIOMA_WEB);
    o.rewardVideoURL_ = P::texto(vars, P::REWARD_VIDEO_URL);
    o.rozamiento_ = P::entero(vars.value(P::ROZAMIENTO));
    o.rozamientoGrande_ = P::entero(vars.value(P::ROZAMIENTO_GRANDE));
    o.apuestaBase_ = P::entero(vars.value(P::APUESTA_BASE));
    o.multiplicadorPuntos_ = P::lista(vars.value(P::MULTIPLICADOR_PUNTOS));
}

void Opciones::tomarVersion(const QVariantMap& vars)
{
    // The web version stands unless both a store address and a store version came; with both, the
    // installed application's own version is reported, whether or not an update is due.
    version_ = QString::fromLatin1(VERSION_WEB);
    const QString tienda = P::texto(vars, P::STORE_URL);
    const QString versionTienda = P::texto(vars, P::VERSION);
    if (!tienda.isEmpty() && !versionTienda.isEmpty()) {
        version_ = platform::Services::device().applicationVersion();
        if (necesitaActualizar(versionTienda, version_)) {
            needsUpdate_ = true;
            // Stored only when an update is due, so that is when Upgrade gets an address to open.
            storeUrl_ = tienda;
        }
    }
    packageName_ = isApp() ? platform::Services::device().applicationId()
                           : QStringLiteral("WEB_") + P::texto(vars, P::MODALIDAD_WEB);
}

void Opciones::fromMobileVars(const QVariantMap& datos)
{
    // The new object drops all that an earlier one held, so running this after fromStartVars would
    // lose the start values. The parameter hides the static datos() inside this body, hence the
    // work on the local object.
    auto o = std::make_unique<Opciones>();
    o->idioma_ = platform::Services::device().language();
    o->modalidad_ = P::texto(datos, P::MOVIL_MODALIDAD);
    o->listaIdiomas_ = P::texto(datos, P::MOVIL_LISTA_IDIOMAS);
    o->serverUrl_ = P::texto(datos, P::MOVIL_SERVER_URL);
    o->facebookAppId_ = P::texto(datos, P::MOVIL_FB_APP_ID);
    o->xmlIdiomas_ = QString::fromLatin1(BASE_IDIOMAS_APP);
    o->needsUpdate_ = false;
    instancia_ = std::move(o);
}

void Opciones::Upgrade()
{
    const QUrl url(datos().storeUrl_);
    // An empty address makes an invalid QUrl, so a call with no update pending ends here.
    if (!esDireccionDeTienda(url)) {
        qCDebug(lcStart) << "store address refused or missing";
        return;
    }
    platform::Services::device().openUrl(url);
}

bool Opciones::configurado()
{
    return instancia_ != nullptr;
}
void Opciones::reiniciar()
{
    instancia_.reset();
}

QString Opciones::idioma()
{
    return datos().idioma_;
}
void Opciones::setIdioma(const QString& codigo)
{
    datos().idioma_ = codigo;
}
QString Opciones::modalidad()
{
    return datos().modalidad_;
}
QString Opciones::xmlIdiomas()
{
    return datos().xmlIdiomas_;
}
QString Opciones::listaIdiomas()
{
    return datos().listaIdiomas_;
}
QString Opciones::urlAnimaciones()
{
    return datos().urlAnimaciones_;
}
QString Opciones::urlRanking()
{
    return datos().urlRanking_;
}
QString Opciones::rewardVideoURL()
{
    return datos().rewardVideoURL_;
}
QString Opciones::AdMob_ID()
{
    return datos().adMobId_;
}
QString Opciones::gameName()
{
    return datos().gameName_;
}
QStringList Opciones::getAds()
{
    return datos().ads_;
}
int Opciones::rozamiento()
{
    return datos().rozamiento_;
}
int Opciones::rozamientoGrande()
{
    return datos().rozamientoGrande_;
}
int Opciones::apuestaBase()
{
    return datos().apuestaBase_;
}
QStringList Opciones::multiplicadorPuntos()
{
    return datos().multiplicadorPuntos_;
}
QString Opciones::version()
{
    return datos().version_;
}
bool Opciones::needsUpdate()
{
    return datos().needsUpdate_;
}
QString Opciones::PackageName()
{
    return datos().packageName_;
}
QString Opciones::SERVER_URL()
{
    return datos().serverUrl_;
}
QString Opciones::FACEBOOK_APP_ID()
{
    return datos().facebookAppId_;
}
Opciones::PreciosVidas Opciones::tipoCambioVidas()
{
    return datos().tipoCambioVidas_;
}
void Opciones::setTipoCambioVidas(PreciosVidas precios)
{
    // Prices last as long as the object: fromStartVars keeps them, fromMobileVars and reiniciar
    // discard them.
    datos().tipoCambioVidas_ = precios;
}
double Opciones::costoCambioNick()
{
    return datos().costoCambioNick_;
}
void Opciones::setCostoCambioNick(double precio)
{
    datos().costoCambioNick_ = precio;
}

QString Opciones::urlWeb()
{
    // Called only for its check: it throws while the options are not configured, although the
    // value itself comes from the deployment settings.
    datos();
    return Despliegue::texto(Despliegue::URL_WEB);
}

bool Opciones::isApp()
{
    return isApp_;
}
void Opciones::setIsApp(bool app)
{
    isApp_ = app;
}
bool Opciones::isIOS()
{
    return isApp_ && platform::Services::device().manufacturer().contains(u"iOS");
}
bool Opciones::isAndroid()
{
    // Any app whose manufacturer text lacks "iOS" counts as Android, a desktop run with the app
    // flag set included.
    return isApp_ && !isIOS();
}

QString Opciones::MedallonUrl()
{
    if (isApp())
        return QString::fromLatin1(MEDALLON_APP);
    // The scheme is written into the address below, so the host has to come without one. This
    // branch also needs configured options, because modalidad() throws otherwise; the app branch
    // does not.
    const QString host = P::sinEsquemaWeb(Servidor::host());
    if (host.isEmpty())
        return {};
    return QStringLiteral("https://%1/medallones/%2.png").arg(host, modalidad());
}

bool Opciones::necesitaActualizar(const QString& versionTienda, const QString& versionApp)
{
    const QStringList tienda = versionTienda.split(u'.');
    const QStringList app = versionApp.split(u'.');
    // Missing components count as 0; each is compared as a whole number.
    for (int i = 0; i < 3; ++i) {
        const int t = i < tienda.size() ? P::entero(tienda[i]) : 0;
        const int a = i < app.size() ? P::entero(app[i]) : 0;
        // The first difference decides: for store "1.10" against app "1.9.5", 10 > 9 gives true
        // and the 5 is never looked at. "2.0" against "2.0.0" runs through all three as equal and
        // gives false, and a fourth component is ignored.
        if (t != a)
            return t > a;
    }
    return false;
}
