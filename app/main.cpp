#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("cardclient");

    QCommandLineParser cli;
    cli.addHelpOption();
    QCommandLineOption screenshot("screenshot", "Render the stage to FILE (PNG) and exit.", "FILE");
    QCommandLineOption afterMs("after-ms", "Delay before the screenshot, in milliseconds.", "N", "0");
    QCommandLineOption log("log", "Write the debug output to FILE.", "FILE");
    cli.addOptions({screenshot, afterMs, log});
    cli.process(app);
    if (cli.isSet(log) && !platform::logToFile(cli.value(log)))
        qWarning("cannot open the log file");

    platform::Services::installDefaults();

    int rc = 0;
    {
        platform::Stage stage;
        stage.setWindowTitle(QStringLiteral("cardclient"));
        if (cli.isSet(screenshot)) {
            const QString file = cli.value(screenshot);
            bool ok = false;
            const int delay = cli.value(afterMs).toInt(&ok);
            QTimer::singleShot(ok && delay > 0 ? delay : 0, &stage,
                               [&stage, file] { QApplication::exit(stage.savePng(file) ? 0 : 1); });
        } else {
            stage.show();
        }
        rc = app.exec();
    }
    platform::Services::reset();
    return rc;
}
