// The Truco demo as ./scripts/run --demo truco plays it (demo/params.json in the mode the script
// names), headless and without the peer's pauses: the whole hand reaches the views.
#include "../e2e_mesa/ClienteFixture.h"
#include "UI/MainArgumentos.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString DEMO = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");

class TrucoDemo : public ClienteFixture {
protected:
    // Plays truco.peer with the mode named inside it. A true result says only that the peer is
    // done; the views may still have messages to work through, so the test waits again for what it
    // checks.
    bool ejecutar()
    {
        QFile despliegue(DEMO + "deployment.json");
        QFile script(DEMO + "truco.peer");
        if (!despliegue.open(QIODevice::ReadOnly) || !script.open(QIODevice::ReadOnly))
            return false;
        // This reads the file to its end, which is why aplicarArchivo is given the path and not
        // the open file.
        preparar(QRegularExpression("\"semilla\"\\s*:\\s*\"([a-z]*)\"")
                     .match(QString::fromUtf8(despliegue.readAll()))
                     .captured(1));
        EXPECT_EQ(Despliegue::aplicarArchivo(DEMO + "deployment.json"), "");
        const QString texto = QString::fromUtf8(script.readAll());
        // Splits the mode line into its two words: "# modalidad: truco_ar Truco" would give
        // truco_ar for modalidadWeb and Truco for gameName.
        const QRegularExpressionMatch modo =
            QRegularExpression("^# modalidad: *([a-z0-9_]+) *([A-Za-z0-9_]+)",
                               QRegularExpression::MultilineOption)
                .match(texto);
        // A script without a mode line is reported here, since the captures would then be empty
        // strings.
        EXPECT_TRUE(modo.hasMatch());
        QStringList pasos;
        for (const QString& linea : texto.split('\n'))
            if (!linea.trimmed().startsWith("pause"))
                pasos << linea;
        QString error;
        EXPECT_TRUE(peer->loadScript(pasos.join('\n'), &error)) << error.toStdString();
        QMap<QString, QString> parametros;
        EXPECT_EQ(MainArgumentos::leerParametros(DEMO + "params.json",
                                                 {"puertos=" + QString::number(peer->port()),
                                                  "modalidadWeb=" + modo.captured(1),
                                                  "gameName=" + modo.captured(2)},
                                                 QStringLiteral("demo"), &parametros),
                  "");
        // iniciar takes variants, so the string parameters are copied over one by one.
        QVariantMap vars;
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            vars.insert(it.key(), it.value());
        iniciar(vars);
        return spin([&] { return peer->done(); });
    }
    // Gives null until the table's layout exists, which lets a spin condition call it from the
    // start.
    LayoutParticularTruco* area() const
    {
        return frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
    }
};

} // namespace

TEST_F(TrucoDemo, theHandPlaysToTheRematchPanel)
{
    ASSERT_TRUE(ejecutar()) << peer->currentStep().toStdString();
    // The area is tested first because it may not be there yet. Once this wait succeeds, the lines
    // below use area() without a check.
    ASSERT_TRUE(spin([&] { return area() && area()->trucoBaza()->ultimoGanadorMano(); }));
    // A trick can have a winner while the round number is still 1, so the second round needs its
    // own wait before the state is checked.
    ASSERT_TRUE(spin([&] { return area()->trucoBaza()->rondaActual() == 2; }));
    TrucoBaza* baza = area()->trucoBaza();
    EXPECT_EQ(escenas().last(), "MesaScene");
    ASSERT_NE(baza->mazoMuestra(), nullptr);
    // The dealer is checked through the place where the deck lies. value() requires that lugarMazo
    // has a place for these arguments.
    EXPECT_EQ(baza->mazoMuestra()->pos(), TrucoBaza::lugarMazo(1, true).value()) << "the user deals";
    EXPECT_EQ(baza->ultimaAccion().accion, QStringLiteral("Q"));
    const QString chat = frame()->chatMesa()->panel()->campoTexto()->text();
    // Each text is searched for separately, so their order in the chat is not checked. The » takes
    // two bytes in UTF-8, so fromUtf8 is needed to turn it into one character; the spaces after it
    // must match too.
    for (const char* linea : {"Beto Ruiz»  Envido", "Carla Paz»  Son buenas", "Beto Ruiz»  Tengo 27",
                              "Primera ronda", "Segunda ronda", "Beto Ruiz»  Truco"})
        EXPECT_TRUE(chat.contains(QString::fromUtf8(linea))) << linea;
    // The match ends two seconds after the news, on the rematch panel.
    ASSERT_TRUE(spin([&] {
        // Two seconds are 20 of these steps, counted from when the client reads the news and not
        // from when the peer sent it.
        fx.scheduler.advance(100);
        return frame()->panelGanadorAbandono()->isVisible();
    }));
    EXPECT_EQ(frame()->panelGanadorAbandono()->currentState(), QStringLiteral("revancha"));
}
