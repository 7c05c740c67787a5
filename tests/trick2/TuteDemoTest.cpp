// The Tute demo as ./scripts/run --demo tute plays it (demo/params.json in the mode the script
// names), headless and without the peer's pauses: the hand reaches the views.
#include "../e2e_mesa/ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/MainArgumentos.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "config/Despliegue.h"
#include "platform/TextField.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// CARDCLIENT_SOURCE_DIR must be a string literal macro set by the build; it is joined to "/demo/"
// at compile time, so the files are found whatever the working directory.
const QString DEMO = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");

class TuteDemo : public ClienteFixture {
protected:
    // Loads nombre + ".peer", plays it to the end and returns whether the peer finished. It
    // returns false before starting anything if either file cannot be opened; the EXPECT checks
    // record a failure but let the run go on.
    bool ejecutar(const QString& nombre)
    {
        QFile despliegue(DEMO + "deployment.json");
        QFile script(DEMO + nombre + ".peer");
        if (!despliegue.open(QIODevice::ReadOnly) || !script.open(QIODevice::ReadOnly))
            return false;
        // The seed is cut out of the raw JSON text, because preparar needs it before the
        // deployment is applied. Without a match captured(1) is an empty string.
        preparar(QRegularExpression("\"semilla\"\\s*:\\s*\"([a-z]*)\"")
                     .match(QString::fromUtf8(despliegue.readAll()))
                     .captured(1));
        EXPECT_EQ(Despliegue::aplicarArchivo(DEMO + "deployment.json"), "");
        const QString texto = QString::fromUtf8(script.readAll());
        QStringList pasos;
        // Drops each line that starts with "pause" once trimmed, so indented ones go too; the rest
        // keep their order.
        for (const QString& linea : texto.split('\n'))
            if (!linea.trimmed().startsWith("pause"))
                pasos << linea;
        QString error;
        EXPECT_TRUE(peer->loadScript(pasos.join('\n'), &error)) << error.toStdString();
        // MultilineOption lets ^ match at the start of any line, so the mode line need not come
        // first in the script.
        const auto modo =
            QRegularExpression("^# modalidad: (\\S+) (\\S+)", QRegularExpression::MultilineOption)
                .match(texto);
        QMap<QString, QString> parametros;
        // An empty return means success. The port comes from the running peer, so it can't be
        // written in params.json.
        EXPECT_EQ(MainArgumentos::leerParametros(DEMO + "params.json",
                                                 {"puertos=" + QString::number(peer->port()),
                                                  "modalidadWeb=" + modo.captured(1),
                                                  "gameName=" + modo.captured(2)},
                                                 QStringLiteral("demo"), &parametros),
                  "");
        QVariantMap vars;
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            vars.insert(it.key(), it.value());
        iniciar(vars);
        return spin([&] { return peer->done(); });
    }
    // Null when the sheet is of another type. The frame and its layout are used unchecked, so call
    // it only once the table is up.
    TablaPuntosCabrero* hoja() const
    {
        return qobject_cast<TablaPuntosCabrero*>(frame()->layoutParticular()->tablaPuntaje());
    }
};

} // namespace

TEST_F(TuteDemo, theHandPlaysToTheSheetTheAnnouncementAndTheRematchPanel)
{
    ASSERT_TRUE(ejecutar(QStringLiteral("tute"))) << peer->currentStep().toStdString();
    // The winners come 2 s after their message: the clock moves while the messages arrive.
    ASSERT_TRUE(spin([&] {
        // Each poll moves the fake clock 100 ms, so a 2 s delay takes 20 polls once its message
        // has been read. A single advance of 2 s could run before the message arrives and leave
        // its timer waiting.
        fx.scheduler.advance(100);
        return frame()->panelGanadorAbandono() && frame()->panelGanadorAbandono()->isVisible();
    }));
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), "revancha");
    // This stops the test on a missing or different layout before hoja() uses it.
    ASSERT_NE(qobject_cast<LayoutParticularTute*>(frame()->layoutParticular()), nullptr);
    ASSERT_NE(hoja(), nullptr);
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().contains("Beto Ruiz» "));
    // The suit's name is taken from Idioma, so the check follows the language loaded.
    EXPECT_TRUE(frame()->chatMesa()->panel()->text().contains(Idioma::getPalo("O")));
}
