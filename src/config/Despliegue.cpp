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
    const ArchivoAcotado::Lectura lectura = ArchivoAcotado::leer(ruta, LimitesConfig::MAX_BYTES_ARCHIVO);
    if (lectura.falla == ArchivoAcotado::Falla::NoSeAbre)
        return QStringLiteral("cannot read the deployment file %1: %2").arg(ruta, lectura.motivo);
    if (lectura.falla == ArchivoAcotado::Falla::Excede)
        return QStringLiteral("the deployment file %1 is too large (more than %2 bytes)")
            .arg(ruta)
            .arg(LimitesConfig::MAX_BYTES_ARCHIVO);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(lectura.bytes, &error);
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
