// cardclient: the card-game client, started like the web build (or, with --app, like the
// installed app).
//
//   cardclient [--params FILE] [--param name=value ...] [--deployment FILE] [--app]
//              [--screenshot FILE --after-ms N] [--log FILE] [--gallery FILE]
//
// Start parameters by their own names (servidorWeb, puertos, salaActual, idJugadorWeb, nickWeb,
// modalidadWeb, idiomaWeb, ...) come from the JSON object of --params, then from each --param
// (which win). The password comes from CARDCLIENT_PASSWORD or the parameters file, never from the
// command line. Deployment settings (the scrambler key "semilla", web addresses, advert and social
// ids) come from --deployment or the file named by CARDCLIENT_DEPLOYMENT; nothing of them is
// built in.

#include "UI/Main.h"

#include "UI/Galeria.h"
#include "UI/Idioma.h"
#include "UI/MainArgumentos.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "lanzador/ArranqueApp.h"
#include "platform/DesktopHostPage.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace {

int fallar(const QString& mensaje)
{
    QTextStream(stderr) << "cardclient: " << mensaje << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("cardclient");

    QCommandLineParser cli;
    cli.setApplicationDescription("The card-game client.");
    cli.addHelpOption();
    QCommandLineOption params("params", "Start parameters: a JSON object of names to texts.", "FILE");
    QCommandLineOption param("param", "One start parameter (repeatable, applied after --params).",
                             "name=value");
    QCommandLineOption deployment(
        "deployment", "Deployment settings: a JSON object (else $CARDCLIENT_DEPLOYMENT).", "FILE");
    QCommandLineOption appMode("app", "Start like the installed app.");
    QCommandLineOption screenshot("screenshot", "Render the stage to FILE (PNG) and exit.", "FILE");
    QCommandLineOption afterMs("after-ms", "Delay before the screenshot, in milliseconds.", "N", "0");
    QCommandLineOption log("log", "Write the debug output to FILE.", "FILE");
    QCommandLineOption gallery("gallery", "Render every control and window to FILE (PNG) and exit.", "FILE");
    cli.addOptions({params, param, deployment, appMode, screenshot, afterMs, log, gallery});
    cli.process(app);
    if (cli.isSet(log) && !platform::logToFile(cli.value(log)))
        qWarning("cannot open the log file");

    if (cli.isSet(gallery)) {
        platform::Services::installDefaults();
        const int rc = Galeria::ejecutar(cli.value(gallery));
        platform::Services::reset();
        return rc;
    }

    const QString despliegue = cli.isSet(deployment)
                                   ? cli.value(deployment)
                                   : qEnvironmentVariable(MainArgumentos::VARIABLE_DESPLIEGUE);
    if (!despliegue.isEmpty()) {
        const QString error = Despliegue::aplicarArchivo(despliegue);
        if (!error.isEmpty())
            return fallar(error);
    }
    QMap<QString, QString> parametros;
    const QString error =
        MainArgumentos::leerParametros(cli.value(params), cli.values(param),
                                       qEnvironmentVariable(MainArgumentos::VARIABLE_PASSWORD), &parametros);
    if (!error.isEmpty())
        return fallar(error);

    platform::Services::installDefaults();
    platform::Services::setHostPage(std::make_unique<platform::DesktopHostPage>(parametros));
    Main::registrarVistas(platform::Services::assets());

    int rc = 0;
    {
        platform::Stage stage;
        stage.setWindowTitle(QStringLiteral("cardclient"));
        QPointer<Main> main;
        if (cli.isSet(appMode)) {
            // The launcher shows the splash, loads the client and starts it the mobile way.
            ArranqueApp::preparar(stage, parametros);
            ArranqueApp::iniciar(stage, [&main] {
                main = new Main();
                Main* m = main;
                return Splash::Cliente{m, [m] { m->loadMobileGame(); }};
            });
        } else {
            main = new Main();
            stage.add(main, platform::Layer::Table);
            main->alCargarModulo();
        }
        if (cli.isSet(screenshot)) {
            const QString file = cli.value(screenshot);
            bool ok = false;
            const int delay = cli.value(afterMs).toInt(&ok);
            QTimer::singleShot(ok && delay > 0 ? delay : 0, &stage,
                               [&stage, file] { QApplication::exit(stage.saveScreenshot(file) ? 0 : 1); });
        } else {
            stage.show();
        }
        rc = app.exec();
        delete main;
        // The dealer's link and the language service use the platform: they go before it.
        NetDealer::reiniciar();
        Factory::reiniciar();
        MesaRules::reiniciar();
        Idioma::reiniciar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::Services::reset();
    return rc;
}
