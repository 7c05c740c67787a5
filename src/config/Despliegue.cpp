/*
 * Keeps the deployment settings in one process-wide map that is filled by merging and read by
 * name. A file passes the bounded read, the JSON parse and the object check before its first value
 * is merged, so a file that fails changes nothing.
 */
#include "config/Despliegue.h"

#include "config/ArchivoAcotado.h"
#include "config/LimitesConfig.h"
#include "config/ParametrosInicio.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {
QVariantMap& valores()
{
    static QVariantMap v;
    return v;
}
} // namespace

void Despliegue::aplicar(const QVariantMap& nuevos)
{
    for (auto it = nuevos.cbegin(); it != nuevos.cend(); ++it) {
        // A JSON null arrives here as a null variant, so {"urlWeb": null} in a later file removes
        // an address set by an earlier one.
        if (it.value().isNull())
            valores().remove(it.key());
        else
            valores().insert(it.key(), it.value());
    }
}

void Despliegue::aplicar(const QJsonObject& nuevos)
{
    aplicar(nuevos.toVariantMap());
}

QString Despliegue::aplicarArchivo(const QString& ruta)
{
    QByteArray contenido;
    if (QString fallo =
            ArchivoAcotado::leer(ruta, "deployment", LimitesConfig::MAX_BYTES_ARCHIVO, &contenido);
        !fallo.isEmpty())
        return fallo;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(contenido, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("the deployment file %1 is not valid JSON at offset %2 (%3)")
            .arg(ruta)
            .arg(error.offset)
            .arg(error.errorString());
    if (!doc.isObject())
        return QStringLiteral("the deployment file %1 is not a JSON object").arg(ruta);
    aplicar(doc.object());
    return {};
}

bool Despliegue::tiene(const QString& nombre)
{
    // Nulls are never stored, so a name found here has a value; valor gives an invalid variant for
    // a name that is absent.
    return valores().contains(nombre);
}

QVariant Despliegue::valor(const QString& nombre)
{
    return valores().value(nombre);
}

QString Despliegue::texto(const QString& nombre)
{
    return ParametrosInicio::texto(valor(nombre));
}

void Despliegue::limpiar()
{
    valores().clear();
}
