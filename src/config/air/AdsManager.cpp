/*
 * Keeps up to one interstitial and one rewarded video loaded ahead of time and shows them on
 * request. The state is one shared Estado: init() starts the facility, whose notices then move the
 * two Tipo records from loading to ready, or to a timed retry after a failure. showAd() and
 * showV4VC() use up the ready advert, and a later notice or loadNext call fetches its successor. A
 * Rewarded notice goes to reclamar(), which posts the claim. Until init() has succeeded, no advert
 * is loaded or shown.
 */
#include "config/air/AdsManager.h"

#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "config/air/LimitesMovil.h"
#include "config/air/ReclamoRecompensa.h"
#include "config/air/Reintento.h"
#include "platform/Ads.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/UrlPolicy.h"
#include "platform/View.h"

#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using Kind = platform::Ads::Kind;
using Status = platform::Ads::Status;

// One kind of advert: ready to show, loading, or waiting to try a failed load again.
struct Tipo {
    bool listo = false;
    bool cargando = false;
    platform::TimerId reintento = 0;
    Reintento espera;
};

// The state behind the static methods. Assigning a fresh Estado clears the handed-in functions
// too, so they must be set again after reiniciar().
struct Estado {
    bool inited = false;
    // Indexed by int(Kind), so the two kinds must have the values 0 and 1.
    Tipo tipos[2];
    // Does not own the window: it turns null by itself when the window is destroyed elsewhere.
    QPointer<platform::View> ventana;
    // Owner of the facility's listener, the retries and the claim's answer: they go with it.
    std::unique_ptr<QObject> dueno;
    AdsManager::AbrirOferta abrirOferta;
    std::function<qint64()> reloj;
    std::function<double()> azar;
};

Estado& estado()
{
    static Estado e;
    return e;
}

Tipo& tipo(Kind k)
{
    return estado().tipos[int(k)];
}

const char* nombre(Kind k)
{
    return k == Kind::Interstitial ? "interstitial" : "rewarded video";
}

// Starts a load only for an idle kind: not ready, not loading and with no retry pending. Callers
// can therefore ask for both kinds at once without causing a second load.
void cargar(Kind k)
{
    Estado& e = estado();
    Tipo& t = tipo(k);
    if (!e.inited || t.listo || t.cargando || t.reintento)
        return;
    // Entry 0 of the unit list is the interstitial unit, entry 1 the rewarded-video unit.
    const QStringList unidades = Opciones::configurado() ? Opciones::getAds() : QStringList();
    // value() gives an empty string when the list is too short, so a missing unit ends here
    // without a retry; a later load request looks it up again.
    const QString unidad = unidades.value(k == Kind::Interstitial ? 0 : 1);
    if (unidad.isEmpty()) {
        qCDebug(lcMobile) << "no advert unit for the" << nombre(k);
        return;
    }
    t.cargando = true;
    platform::Services::ads().load(k, unidad);
}

// Waits grow with each failure in a row: 1000, 2000, 4000, 8000, 16000, 32000, then 60000 ms from
// there on, because 32000 is already past half the maximum. A Loaded notice goes back to 1000.
void reintentarMasTarde(Kind k)
{
    Tipo& t = tipo(k);
    const int espera = t.espera.siguiente();
    qCDebug(lcMobile) << nombre(k) << "failed to load; again in" << espera << "ms";
    t.reintento = platform::Services::scheduler().callLater(
        espera,
        [k] {
            // Cleared first, since cargar() returns at once while a retry id is set.
            tipo(k).reintento = 0;
            cargar(k);
        },
        estado().dueno.get());
}

void cerrarVentana()
{
    Estado& e = estado();
    if (platform::View* v = e.ventana.data()) {
        e.ventana = nullptr;
        v->removeFromParent();
        // Deferred, because this can run from the window's own OK callback by way of showV4VC();
        // deleting at once would destroy the window under its caller.
        v->deleteLater();
    }
}

} // namespace

void AdsManager::setAbrirOferta(AbrirOferta abrir)
{
    estado().abrirOferta = std::move(abrir);
}

void AdsManager::setFuentes(std::function<qint64()> relojUnixMs, std::function<double()> azar)
{
    estado().reloj = std::move(relojUnixMs);
    estado().azar = std::move(azar);
}

void AdsManager::init(const QString& publisherId, platform::Stage* stage)
{
    Q_UNUSED(stage) // the platform's facility places its adverts itself
    Estado& e = estado();
    if (e.inited || publisherId.isEmpty() || !Opciones::isApp())
        return;
    // Must exist before the facility starts, as the listener is registered with it.
    e.dueno = std::make_unique<QObject>();
    const bool empezado = platform::Services::ads().init(
        publisherId,
        [](const platform::Ads::Notice& n) {
            Tipo& t = tipo(n.kind);
            switch (n.status) {
            case Status::Loaded:
                t.cargando = false;
                t.listo = true;
                t.espera.reiniciar();
                break;
            case Status::LoadFailed:
                t.cargando = false;
                // The retry is scheduled before the two loads, so the failed kind is turned away
                // by cargar() and only the other kind can start, if it is idle.
                reintentarMasTarde(n.kind);
                loadNextInterstitial();
                loadNextRewarded();
                break;
            case Status::Closed:
                // Showing cleared listo, so the kind just shown loads again; a kind still ready or
                // loading is left alone.
                loadNextInterstitial();
                loadNextRewarded();
                break;
            case Status::Rewarded:
                reclamar(n.amount);
                break;
            case Status::Shown:
                break;
            }
        },
        e.dueno.get());
    if (!empezado) {
        qCDebug(lcMobile) << "the advertising facility did not start";
        // inited is still false here, so a later init() can try again.
        e.dueno.reset();
        return;
    }
    // Must precede the loads, which cargar() ignores while this is false.
    e.inited = true;
    loadNextInterstitial();
    loadNextRewarded();
}

void AdsManager::showAd()
{
    Tipo& t = tipo(Kind::Interstitial);
    if (!estado().inited || !t.listo)
        return;
    // Cleared before show(), so a repeated call finds nothing ready and does not show the same
    // load twice.
    t.listo = false;
    platform::Services::ads().show(Kind::Interstitial);
}

void AdsManager::offerV4VC(platform::View* donde)
{
    Estado& e = estado();
    if (!e.inited || !tipo(Kind::RewardedVideo).listo)
        return;
    // The previous window goes even when no new one can be opened below.
    cerrarVentana();
    if (!donde || !e.abrirOferta) {
        qCDebug(lcMobile) << "no place to offer the rewarded video";
        return;
    }
    e.ventana = e.abrirOferta(donde, [] { showV4VC(); });
}

void AdsManager::showV4VC(const platform::Event*)
{
    // Comes before the checks, so OK closes the offer even if the video is no longer ready.
    cerrarVentana();
    Tipo& t = tipo(Kind::RewardedVideo);
    if (!estado().inited || !t.listo)
        return;
    t.listo = false;
    platform::Services::ads().show(Kind::RewardedVideo);
}

void AdsManager::loadNextInterstitial(const platform::Event*)
{
    cargar(Kind::Interstitial);
}

void AdsManager::loadNextRewarded(const platform::Event*)
{
    cargar(Kind::RewardedVideo);
}

void AdsManager::reclamar(int amount)
{
    const QString salt = Despliegue::texto(Despliegue::SALT_RECOMPENSA);
    const QUrl url = ReclamoRecompensa::direccion(Opciones::rewardVideoURL(), Opciones::PackageName());
    if (salt.isEmpty() || !platform::url::allowedForFetch(url)) {
        qCDebug(lcMobile) << "reward claim not sent:"
                          << (salt.isEmpty() ? "no reward salt in the deployment"
                                             : "the validation endpoint is not a secure address")
                          << platform::url::forLog(url);
        return;
    }
    Estado& e = estado();
    const qint64 ms = e.reloj ? e.reloj() : QDateTime::currentMSecsSinceEpoch();
    const double azar = e.azar ? e.azar() : QRandomGenerator::global()->generateDouble();
    ReclamoRecompensa reclamo;
    reclamo.idJugador = Usuario::configurado() ? Usuario::ID() : QString();
    reclamo.paquete = Opciones::PackageName();
    // Goes into the verifier's digest only; the form has no field for it.
    reclamo.modalidad = Opciones::modalidad();
    // Rounded to the nearest second, not cut: 1700000000499 ms gives 1700000000 and 1700000000500
    // ms gives 1700000001.
    reclamo.time = std::llround(double(ms) / 1000.0);
    // Kept below pi even where the product would round up to it.
    reclamo.txnID = std::min(azar * std::numbers::pi, std::nextafter(std::numbers::pi, 0.0));
    reclamo.amount = amount;
    platform::HttpLimits limites;
    limites.maxBytes = LimitesMovil::MAX_BYTES_RESPUESTA;
    platform::Services::http().post(
        url, reclamo.campos(salt),
        [](const platform::HttpReply& r) {
            // The endpoint's answer is for the diagnostics only; nothing is shown or retried.
            qCDebug(lcMobile) << "reward claim answered:" << (r.ok ? "ok" : qPrintable(r.error)) << "status"
                              << r.status << "," << r.body.size() << "bytes";
        },
        e.dueno.get(), limites);
}

bool AdsManager::inited()
{
    return estado().inited;
}

bool AdsManager::interstitialListo()
{
    return tipo(Kind::Interstitial).listo;
}

bool AdsManager::recompensaListo()
{
    return tipo(Kind::RewardedVideo).listo;
}

platform::View* AdsManager::ventanaOferta()
{
    return estado().ventana.data();
}

void AdsManager::reiniciar()
{
    // Must come before the reset, which only drops the non-owning pointer and would leave the
    // window in its parent.
    cerrarVentana();
    // Dropping the owner drops its listener, its retries and the claim's answer.
    estado() = Estado{};
}
