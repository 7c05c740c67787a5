/*
 * Runs a recorded demo script against the client without its pauses. ejecutar reads the deployment
 * and the script, loads the remaining steps into the peer, starts the client with the mode named
 * in the script and waits until the peer has finished. It returns false if a file cannot be opened
 * or the wait fails, while other errors are reported as test expectations.
 */
#pragma once

#include "../e2e_mesa/ClienteFixture.h"
#include "UI/MainArgumentos.h"

#include <QFile>
#include <QRegularExpression>

// Plays demo/NAME.peer headless as ./scripts/run plays it (its mode from the script, the peer's
// pauses left out), up to the comment line that begins with `hasta` when one is given.
class DemoConga3 : public ClienteFixture {
protected:
    bool ejecutar(const QString& nombre, const QString& hasta = {})
    {
        const QString demo = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");
        QFile despliegue(demo + "deployment.json");
        QFile script(demo + nombre + ".peer");
        if (!despliegue.open(QIODevice::ReadOnly) || !script.open(QIODevice::ReadOnly))
            return false;
        // If the pattern finds nothing, captured(1) is an empty string and preparar gets that.
        preparar(QRegularExpression("\"semilla\"\\s*:\\s*\"([a-z]*)\"")
                     .match(QString::fromUtf8(despliegue.readAll()))
                     .captured(1));
        EXPECT_EQ(Despliegue::aplicarArchivo(demo + "deployment.json"), "");
        const QString texto = QString::fromUtf8(script.readAll());
        QStringList pasos;
        for (const QString& linea : texto.split('\n')) {
            if (!hasta.isEmpty() && linea.startsWith("# " + hasta))
                break;
            // Trimmed first, so indented pause lines are dropped too.
            if (!linea.trimmed().startsWith("pause"))
                pasos << linea;
        }
        QString error;
        EXPECT_TRUE(peer->loadScript(pasos.join('\n'), &error)) << error.toStdString();
        // Searched in the full text and not in pasos, so stopping early at hasta cannot lose the
        // mode line.
        const auto modo =
            QRegularExpression("^# modalidad: (\\S+) (\\S+)", QRegularExpression::MultilineOption)
                .match(texto);
        QMap<QString, QString> parametros;
        // The list overrides the file's values, above all the port, which has to be the one this
        // peer listens on.
        EXPECT_EQ(MainArgumentos::leerParametros(demo + "params.json",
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
};
