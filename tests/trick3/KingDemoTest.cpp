// The King demo as ./scripts/run --demo king plays it (demo/params.json in the mode its script
// names), headless and without the peer's pauses: the contract, the auction's offer on its marker,
// the trump, the tricks, the filled sheet with its countdown and the winners.
#include "../e2e_mesa/ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/MainArgumentos.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "trickgame/UI/MarcadorTrick.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/king/UI/KingLayout.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString DEMO = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");

class KingDemo : public ClienteFixture {
protected:
    // Plays king.peer to its end. False means that a file did not open or that spin gave up before
    // the peer was done; a failed EXPECT inside does not change the result.
    bool ejecutar()
    {
        QFile despliegue(DEMO + "deployment.json");
        QFile script(DEMO + "king.peer");
        if (!despliegue.open(QIODevice::ReadOnly) || !script.open(QIODevice::ReadOnly))
            return false;
        // The pattern takes lowercase letters only: "semilla": "abcdefg" yields abcdefg, and a
        // value with other characters yields an empty string.
        preparar(QRegularExpression("\"semilla\"\\s*:\\s*\"([a-z]*)\"")
                     .match(QString::fromUtf8(despliegue.readAll()))
                     .captured(1));
        EXPECT_EQ(Despliegue::aplicarArchivo(DEMO + "deployment.json"), "");
        const QString texto = QString::fromUtf8(script.readAll());
        // The newlines on both sides make this match a whole line. It ties the script to the king
        // and King values written out below, which are not read from it.
        EXPECT_TRUE(texto.contains("\n# modalidad: king King\n"));
        QStringList pasos;
        for (const QString& linea : texto.split('\n'))
            if (!linea.trimmed().startsWith("pause"))
                pasos << linea;
        QString error;
        EXPECT_TRUE(peer->loadScript(pasos.join('\n'), &error)) << error.toStdString();
        QMap<QString, QString> parametros;
        // The peer's own port is passed in, so the client connects to this test's peer.
        EXPECT_EQ(MainArgumentos::leerParametros(
                      DEMO + "params.json",
                      {"puertos=" + QString::number(peer->port()), "modalidadWeb=king", "gameName=King"},
                      QStringLiteral("demo"), &parametros),
                  "");
        QVariantMap vars;
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            vars.insert(it.key(), it.value());
        iniciar(vars);
        return spin([&] { return peer->done(); });
    }
    // Null while there is no frame, or when the layout is not King's, so callers must test it
    // before use.
    KingLayout* area() const
    {
        return frame() ? qobject_cast<KingLayout*>(frame()->layoutParticular()) : nullptr;
    }
};

TEST_F(KingDemo, theHandPlaysToTheSheetAndTheWinners)
{
    ASSERT_TRUE(ejecutar()) << peer->currentStep().toStdString();
    // A missing area gives a null sheet, which the next assertion reports instead of crashing.
    auto* hoja = area() ? qobject_cast<TablaPuntajeKing*>(area()->tablaPuntaje()) : nullptr;
    ASSERT_TRUE(hoja);
    // The scores show 2 s after their message.
    ASSERT_TRUE(spin([&] {
        // The peer may be done before the client has read its last messages. Moving the clock in
        // 100 ms steps between polls covers both waits: the message first, then 20 steps for its 2
        // s.
        fx.scheduler.advance(100);
        // This total doubles as the signal that the scores are in, so the checks below need no
        // wait of their own.
        return hoja->total(4)->text() == "-75";
    }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_EQ(hoja->tipo(), 5);
    EXPECT_EQ(hoja->child<platform::TextField>(QStringLiteral("nombre2"))->text(), "Carla");
    EXPECT_EQ(hoja->celda(1, 2)->text(), "50");
    // The label is built from the translated text plus a number, so the check holds in whichever
    // language is loaded.
    EXPECT_EQ(hoja->etiquetaFila(2)->text(), Idioma::getEtiqueta("laMuestra") + " 1");
    EXPECT_EQ(frame()->getMarcadorTrick(Usuario::jugador())->campoParcial()->text(), "25");
    // One jump is enough here, as the scores have already been shown; no polling follows, so the
    // winners must be pending by the end of this advance.
    fx.scheduler.advance(2000);
    EXPECT_TRUE(frame()->ganadoresPendientes());
}

} // namespace
