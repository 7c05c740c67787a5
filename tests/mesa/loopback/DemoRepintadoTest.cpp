// Every demo played on a shown stage that paints only what changed: at each of the script's
// pauses the window shows what a full render of the scene shows. A view that draws outside its
// bounds, or changes them unannounced, leaves a trail here that no screenshot test can see.
#include "DemoDetenida.h"
#include "ShownStage.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(DemoRepintado, everyDemoLeavesNoTrailOnTheWindow)
{
    const QString demos = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");
    const QStringList scripts = QDir(demos).entryList({"*.peer"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty());
    const QString salida = qEnvironmentVariable("CARDCLIENT_SHOT_DIR");
    for (const QString& s : scripts) {
        const QString nombre = s.chopped(5);
        testkit::DemoDetenida demo(true);
        std::unique_ptr<testkit::ShownStage> pantalla;
        int fallos = 0;
        QString error;
        const bool fin = demo.llegar(nombre, testkit::DemoDetenida::HASTA_EL_FIN, &error, [&](qint64 ms) {
            if (!pantalla)
                pantalla = std::make_unique<testkit::ShownStage>(demo.stage());
            pantalla->paint();
            int n = 0;
            // A trail differs by far more than the antialiasing of a turned edge painted in
            // pieces.
            const QRect d = pantalla->difference(16, &n);
            if (d.isEmpty())
                return;
            ADD_FAILURE() << nombre.toStdString() << " at " << ms << " ms: " << n << " pixels differ in "
                          << d.x() << "," << d.y() << " " << d.width() << "x" << d.height();
            if (!salida.isEmpty() && fallos++ == 0) {
                pantalla->onScreen().save(salida + "/" + nombre + "-window.png");
                pantalla->fullRender().save(salida + "/" + nombre + "-full.png");
            }
        });
        EXPECT_TRUE(fin) << nombre.toStdString() << ": " << error.toStdString();
    }
}

} // namespace
