/*
 * Turns a social profile into the JSON object the start-parameter service expects, and turns the
 * service's answer back into an object. cuerpo() builds the request, passing the profile's values
 * through textoDe() so that odd types become plain text. leer() runs limpiar() first and parses
 * only the cleaned text.
 */
#include "config/air/ServicioParametros.h"

#include "config/air/LimitesMovil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace {

QJsonValue textoOVacio(const QJsonObject& perfil, const char* nombre)
{
    return ServicioParametros::textoDe(perfil.value(QLatin1String(nombre)));
}

// A missing or misshapen friends list reads as an empty array and gives "". Friends without an id
// are skipped and do not count towards the limit.
QString idsDeAmigos(const QJsonObject& perfil)
{
    const QJsonArray amigos =
        perfil.value(QLatin1String("friends")).toObject().value(QLatin1String("data")).toArray();
    QStringList ids;
    for (const QJsonValue& amigo : amigos) {
        if (ids.size() >= LimitesMovil::MAX_AMIGOS)
            break;
        const QString id = ServicioParametros::textoDe(amigo.toObject().value(QLatin1String("id")));
        if (!id.isEmpty())
            ids << id;
    }
    return ids.join(QLatin1Char(','));
}

} // namespace

QUrl ServicioParametros::direccion(const QString& serverUrl, const QString& archivo)
{
    return QUrl(serverUrl + QLatin1String(CARPETA_API) + archivo);
}

QString ServicioParametros::textoDe(const QJsonValue& valor)
{
    if (valor.isString())
        return valor.toString();
    // JSON numbers are doubles; the shortest form that reads back equal is used, so 0.5 becomes
    // "0.5".
    if (valor.isDouble())
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    return {};
}

QJsonObject ServicioParametros::cuerpo(const QJsonObject& perfil, const QString& token,
                                       const QString& secreto, const QString& os)
{
    const QString nombre = textoDe(perfil.value(QLatin1String("name")));
    // Empty parts are skipped, so doubled spaces do no harm: "uno  dos tres" gives "uno" as
    // first_name and "dos" as last_name, and "tres" appears only in name.
    const QStringList palabras = nombre.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QJsonObject{
        {QStringLiteral("token"), token},
        {QStringLiteral("idJugador"), textoDe(perfil.value(QLatin1String("id")))},
        {QStringLiteral("gender"), textoOVacio(perfil, "gender")},
        {QStringLiteral("name"), nombre},
        {QStringLiteral("first_name"), palabras.value(0)},
        {QStringLiteral("last_name"), palabras.size() > 1 ? QJsonValue(palabras.at(1)) : QJsonValue()},
        {QStringLiteral("locale"), textoOVacio(perfil, "locale")},
        {QStringLiteral("email"), textoOVacio(perfil, "email")},
        {QStringLiteral("cant_amigos"), QLatin1String(CANT_AMIGOS)},
        {QStringLiteral("birthday"), textoOVacio(perfil, "birthday")},
        {QStringLiteral("amigos"), idsDeAmigos(perfil)},
        {QStringLiteral("moviles_secret"), secreto},
        {QStringLiteral("os"), os},
    };
}

QString ServicioParametros::limpiar(const QByteArray& respuesta)
{
    QString texto = QString::fromUtf8(respuesta);
    const qsizetype bom = texto.indexOf(QChar(0xFEFF));
    if (bom >= 0)
        texto.remove(bom, 1);
    const qsizetype todo = texto.indexOf(QLatin1String("TODO"));
    if (todo >= 0)
        texto.replace(todo, 4, QStringLiteral("también"));
    return texto;
}

std::optional<QJsonObject> ServicioParametros::leer(const QByteArray& respuesta, QString* error)
{
    QJsonParseError fallo;
    const QJsonDocument doc = QJsonDocument::fromJson(limpiar(respuesta).toUtf8(), &fallo);
    if (fallo.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("%1 at offset %2").arg(fallo.errorString()).arg(fallo.offset);
        return std::nullopt;
    }
    // An array is valid JSON but is still refused, as callers need named members.
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("not an object");
        return std::nullopt;
    }
    return doc.object();
}
