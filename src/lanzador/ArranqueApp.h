#pragma once

#include "lanzador/Splash.h"

#include <QMap>
#include <QString>

namespace platform {
class Stage;
}

// The installed-app start of the executable (`cardclient --app`) on top of what the web start
// installs: the platform services must be installed and the deployment applied before.
//
//     ArranqueApp::preparar(stage, hostPageParameters);
//     ArranqueApp::iniciar(stage, [] {
//         auto* main = new Main();
//         return Splash::Cliente{main, [main] { main->loadMobileGame(); }};
//     });
class ArranqueApp {
public:
    // Start parameter naming the local profile file of the desktop social network.
    static constexpr auto PARAM_PERFIL = "perfilSocial";

    // Marks the client as the installed app, names the desktop social network's profile file (the
    // start parameter "perfilSocial", else its own default), gives the desktop adverts the stage for
    // their placeholder, and hands the language texts and the reward offer window to the social
    // network and advert handlers.
    static void preparar(platform::Stage& stage, const QMap<QString, QString>& parametros);
    // Puts the launcher on the stage; it loads the client with `cargador` and hands over to it.
    static Splash* iniciar(platform::Stage& stage, Splash::Cargador cargador);
};
