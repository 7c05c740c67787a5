#include "platform/Log.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("cardclient");

    QCommandLineParser cli;
    cli.addHelpOption();
    QCommandLineOption screenshot("screenshot", "Render the stage to FILE and exit.", "FILE");
    QCommandLineOption afterMs("after-ms", "Delay before the screenshot.", "N", "0");
    QCommandLineOption log("log", "Write the debug output to FILE.", "FILE");
    cli.addOptions({screenshot, afterMs, log});
    cli.process(app);
    if (cli.isSet(log) && !platform::logToFile(cli.value(log)))
        qWarning("cannot open the log file");

    platform::Services::installDefaults();

    QGraphicsScene scene(0, 0, 750, 610);
    scene.setBackgroundBrush(QColor(20, 80, 40));
    QGraphicsView view(&scene);
    view.resize(750, 610);
    if (cli.isSet(screenshot)) {
        const QString file = cli.value(screenshot);
        QTimer::singleShot(cli.value(afterMs).toInt(), [&] {
            QImage img(750, 610, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&img);
            scene.render(&p);
            p.end();
            QApplication::exit(img.save(file) ? 0 : 1);
        });
    } else {
        view.show();
    }
    const int rc = app.exec();
    platform::Services::reset();
    return rc;
}
