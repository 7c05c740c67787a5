/*
 * Collects the start parameters from three sources into one map. Each insert replaces an earlier
 * value of the same name, so the order of the steps is the order of precedence. The first problem
 * stops the work and comes back as text, with whatever was inserted before it still in the map.
 */
#include "UI/MainArgumentos.h"

#include "config/ArchivoAcotado.h"
#include "config/LimitesConfig.h"
#include "config/ParametrosInicio.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace MainArgumentos {

namespace {

QString leerArchivo(const QString& archivo, QMap<QString, QString>* parametros)
{
    QByteArray contenido;
    if (QString fallo =
            ArchivoAcotado::leer(archivo, "parameters", LimitesConfig::MAX_BYTES_ARCHIVO, &contenido);
        !fallo.isEmpty())
        return fallo;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(contenido, &error);
    // Valid JSON that is not an object, such as a list, is refused too.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("the parameters file %1 is not a JSON object").arg(archivo);
    const QJsonObject objeto = doc.object();
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        const QJsonValue v = it.value();
        // Numbers and booleans are turned into text; a null is skipped as if the name were absent.
        // A nested list or object is an error that names the key but not its content.
        if (v.isString())
            parametros->insert(it.key(), v.toString());
        else if (v.isDouble() || v.isBool())
            parametros->insert(it.key(), ParametrosInicio::texto(v.toVariant()));
        else if (!v.isNull())
            return QStringLiteral("the parameter %1 of %2 is not a text").arg(it.key(), archivo);
    }
    return {};
}
} // namespace

QString leerParametros(const QString& archivo, const QStringList& pares, const QString& passwordEntorno,
                       QMap<QString, QString>* parametros)
{
    if (!archivo.isEmpty()) {
        const QString error = leerArchivo(archivo, parametros);
        if (!error.isEmpty())
            return error;
    }
    for (const QString& par : pares) {
        const qsizetype igual = par.indexOf(u'=');
        // Covers both a missing "=" (-1) and an empty name (0).
        if (igual <= 0)
            return QStringLiteral("--param takes name=value");
        const QString nombre = par.left(igual);
        if (nombre == QLatin1String(ParametrosInicio::PASSWORD_WEB))
            return QStringLiteral("the password is not taken from the command line: set %1 or put %2 in the "
                                  "parameters file")
                .arg(QLatin1String(VARIABLE_PASSWORD), QLatin1String(ParametrosInicio::PASSWORD_WEB));
        // Only the first "=" splits, so "a=b=c" gives a the value "b=c" and "a=" gives it an empty
        // one.
        parametros->insert(nombre, par.mid(igual + 1));
    }
    // Comes last so that it replaces a password read from the file.
    if (!passwordEntorno.isEmpty())
        parametros->insert(QString::fromLatin1(ParametrosInicio::PASSWORD_WEB), passwordEntorno);
    return {};
}

} // namespace MainArgumentos
