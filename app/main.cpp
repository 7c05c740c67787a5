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

#include "MainModalidades.h"
#include "UI/Idioma.h"
#include "UI/MainArgumentos.h"
#include "UI/MainLineaComandos.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "galeria/Galeria.h"
#include "lanzador/ArranqueApp.h"
#include "platform/DesktopHostPage.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QFile>
#include <QImageWriter>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace {

int fallar(const QString& mensaje)
{
    QTextStream(stderr) << "cardclient: " << mensaje << '\n';
    return 2;
}

// The stage as a PNG in `file`; "" when written, else the system's reason.
QString guardarCaptura(const platform::Stage& stage, const QString& file)
{
    QFile salida(file);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return salida.errorString();
    QImageWriter escritor(&salida, "PNG");
    if (!escritor.write(stage.screenshot()))
        return escritor.errorString();
    if (!salida.flush())
        return salida.errorString();
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The command line first: --help and a bad argument need no display.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const MainLineaComandos cli = MainLineaComandos::leer(argumentos);
    if (cli.resultado == MainLineaComandos::Resultado::Ayuda) {
        QTextStream(stdout) << cli.texto;
        return 0;
    }
    if (cli.resultado == MainLineaComandos::Resultado::Error)
        return fallar(cli.texto);

    if (!cli.log.isEmpty() && !platform::logToFile(cli.log)) {
        QFile log(cli.log); // opened again only for the system's reason
        log.open(QIODevice::Append | QIODevice::Text);
        QTextStream(stderr) << "cardclient: cannot open the log file " << cli.log << ": " << log.errorString()
                            << '\n';
    }

    if (!cli.gallery.isEmpty()) {
        QApplication app(argc, argv);
        platform::Services::installDefaults();
        const int rc = Galeria::ejecutar(cli.gallery);
        platform::Services::reset();
        return rc;
    }

    // The files the command line names are read before the display too: a bad one is an
    // argument error.
    const QString despliegue = !cli.deployment.isEmpty()
                                   ? cli.deployment
                                   : qEnvironmentVariable(MainArgumentos::VARIABLE_DESPLIEGUE);
    if (!despliegue.isEmpty()) {
        const QString error = Despliegue::aplicarArchivo(despliegue);
        if (!error.isEmpty())
            return fallar(error);
    }
    QMap<QString, QString> parametros;
    const QString error = MainArgumentos::leerParametros(
        cli.params, cli.param, qEnvironmentVariable(MainArgumentos::VARIABLE_PASSWORD), &parametros);
    if (!error.isEmpty())
        return fallar(error);

    QApplication app(argc, argv);
    QApplication::setApplicationName("cardclient");
    platform::Services::installDefaults();
    platform::Services::setHostPage(std::make_unique<platform::DesktopHostPage>(parametros));
    Main::registrarVistas(platform::Services::assets());
    Main::setModalidades({MainModalidades::crearFactory, MainModalidades::nombreFactory});

    int rc = 0;
    {
        platform::Stage stage;
        stage.setWindowTitle(QStringLiteral("cardclient"));
        QPointer<Main> main;
        if (cli.app) {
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
        if (!cli.screenshot.isEmpty()) {
            const QString file = cli.screenshot;
            QTimer::singleShot(cli.afterMs, &stage, [&stage, file] {
                const QString motivo = guardarCaptura(stage, file);
                if (motivo.isEmpty()) {
                    QApplication::exit(0);
                    return;
                }
                QTextStream(stderr) << "cardclient: cannot write the screenshot " << file << ": " << motivo
                                    << '\n';
                QApplication::exit(MainLineaComandos::ESTADO_ERROR);
            });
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
