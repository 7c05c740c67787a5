/*
 * Adapts an already installed platform to the installed app, then puts the launcher on the stage.
 * Preparation comes first, because the launcher starts as soon as it is on the stage.
 */
#include "lanzador/ArranqueApp.h"

#include "UI/Idioma.h"
#include "config/Opciones.h"
#include "config/air/AdsManager.h"
#include "config/air/Facebook.h"
#include "lanzador/OfertaVideo.h"
#include "platform/DesktopAds.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"

void ArranqueApp::preparar(platform::Stage& stage, const QMap<QString, QString>& parametros)
{
    Opciones::setIsApp(true);
    // The installed app fits the design to the screen's height, centred across.
    stage.setFit(platform::Stage::Fit::FitHeight);
    // With another implementation of the service the cast gives null and the step is skipped.
    if (auto* social = dynamic_cast<platform::DesktopSocialNetwork*>(&platform::Services::social())) {
        const QString perfil = parametros.value(QLatin1String(PARAM_PERFIL));
        if (!perfil.isEmpty())
            social->setProfilePath(perfil);
        if (social->profilePath().isEmpty())
            qCDebug(lcMobile) << "no local social profile: the social login will fail";
    }
    if (auto* ads = dynamic_cast<platform::DesktopAds*>(&platform::Services::ads()))
        ads->setStage(&stage);
    // The text is looked up at each call, not fixed at startup.
    Facebook::setEtiquetas([](const QString& id) { return Idioma::getEtiqueta(id); });
    AdsManager::setAbrirOferta(&OfertaVideo::abrir);
}

Splash* ArranqueApp::iniciar(platform::Stage& stage, Splash::Cargador cargador)
{
    // Created without a parent, so its start waits for the add below.
    auto* splash = new Splash(std::move(cargador));
    stage.add(splash);
    return splash;
}
