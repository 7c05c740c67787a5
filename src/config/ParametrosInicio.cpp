/*
 * Completes the start values that arrive from the page or the mobile service and reads loosely
 * typed values out of them. Raw input first becomes a QVariantMap, the validate functions then
 * insert what is absent or null, and texto, lista and entero turn single values into the type a
 * caller needs, whatever type they arrived in. Fixed defaults are literals here; the others come
 * from Despliegue. An empty text counts as present and so keeps its default out. The port list is
 * derived from parameters filled earlier, so the order of the steps in validateStartVars matters.
 */
#include "config/ParametrosInicio.h"

#include "config/Despliegue.h"
#include "config/LimitesConfig.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void porDefecto(QVariantMap& vars, const char* nombre, const QString& valor)
{
    if (ParametrosInicio::falta(vars, nombre))
        vars.insert(nombre, valor);
}

// A deployment setting as default; without one in the deployment the parameter stays absent.
void porDespliegue(QVariantMap& vars, const char* nombre, const QString& nombreDespliegue)
{
    if (ParametrosInicio::falta(vars, nombre) && Despliegue::tiene(nombreDespliegue))
        vars.insert(nombre, Despliegue::valor(nombreDespliegue));
}

void porDespliegue(QVariantMap& vars, const char* nombre)
{
    porDespliegue(vars, nombre, nombre);
}

// Looks at the stored type, not at whether a conversion would work: the text "5" is no number
// here, and entero parses texts in a branch of its own.
bool esNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QVariantMap& ParametrosInicio::validateStartVars(QVariantMap& vars)
{
    using P = ParametrosInicio;
    porDefecto(vars, P::IDIOMA_WEB, QStringLiteral("es"));
    porDefecto(vars, P::MODALIDAD_WEB, QStringLiteral("truco_uy"));
    porDefecto(vars, P::GAME_NAME, QStringLiteral("Hokm"));
    porDespliegue(vars, P::XML_IDIOMAS_WEB);
    porDespliegue(vars, P::URL_ANIMACIONES);
    porDespliegue(vars, P::AD_LIST);
    // Runs after the default so that a text from either source ends as a list: "a|b" becomes the
    // entries a and b. A value that is already a list, or still absent, is left alone.
    if (vars.value(P::AD_LIST).typeId() == QMetaType::QString)
        vars.insert(P::AD_LIST, lista(vars.value(P::AD_LIST)));
    // The one default here whose deployment setting has a different name from the parameter.
    porDespliegue(vars, P::URL_RANKING_SEMANAL, Despliegue::URL_WEB);
    porDefecto(vars, P::ROZAMIENTO, QStringLiteral("50"));
    porDefecto(vars, P::ROZAMIENTO_GRANDE, QStringLiteral("20"));
    porDefecto(vars, P::APUESTA_BASE, QStringLiteral("1"));
    porDefecto(vars, P::MULTIPLICADOR_PUNTOS, QStringLiteral("1|1|1|1|1|1|1"));
    porDespliegue(vars, P::REWARD_VIDEO_URL);
    porDespliegue(vars, P::AD_MOB_ID);
    porDefecto(vars, P::LISTA_IDIOMAS, QStringLiteral("en|es"));
    porDespliegue(vars, P::SERVIDOR_WEB);
    porDefecto(vars, P::PUERTO_WEB, QStringLiteral("8185"));
    // The feedback mailer is a deployment setting: no address is made up from the game host.
    porDespliegue(vars, P::MAILER_DAEMON_WEB);
    porDefecto(vars, P::SALAS, QStringLiteral("1|Sala 1"));
    porDefecto(vars, P::SALA_ACTUAL, QStringLiteral("1"));
    porDespliegue(vars, P::ID_JUGADOR_WEB);
    porDespliegue(vars, P::NICK_WEB);
    porDespliegue(vars, P::PASSWORD_WEB);
    // Repeats the single port so that entry salaActual - 1 exists: room "3" with port "8185" gives
    // "8185|8185|8185". Both parameters must have been filled above. The clamp gives one entry for
    // a room of 0 or an unreadable text and bounds the length for a huge number.
    if (falta(vars, P::PUERTOS)) {
        const int veces = std::clamp(entero(vars.value(P::SALA_ACTUAL)), 1, LimitesConfig::MAX_SALAS);
        vars.insert(P::PUERTOS, QStringList(veces, texto(vars, P::PUERTO_WEB)).join(u'|'));
    }
    // The scrambler key is never taken from the page.
    if (Despliegue::tiene(Despliegue::SEMILLA))
        vars.insert(P::SEMILLA_WEB, Despliegue::texto(Despliegue::SEMILLA));
    else
        vars.remove(P::SEMILLA_WEB);
    return vars;
}

QVariantMap ParametrosInicio::validateMobileVars(const QJsonValue& contenido)
{
    QVariantMap datos = contenido.isObject() ? contenido.toObject().toVariantMap() : QVariantMap{};
    porDefecto(datos, MOVIL_MODALIDAD, QStringLiteral("handandfoot"));
    porDespliegue(datos, MOVIL_SERVER_URL);
    porDespliegue(datos, MOVIL_FB_APP_ID);
    porDefecto(datos, MOVIL_LISTA_IDIOMAS, QStringLiteral("en|es"));
    return datos;
}

QVariantMap ParametrosInicio::desdeTextos(const QMap<QString, QString>& textos)
{
    QVariantMap vars;
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        vars.insert(it.key(), it.value());
    return vars;
}

QVariantMap ParametrosInicio::desdeJson(const QJsonObject& objeto)
{
    return objeto.toVariantMap();
}

bool ParametrosInicio::falta(const QVariantMap& vars, const char* nombre)
{
    const auto it = vars.constFind(QString::fromLatin1(nombre));
    // A JSON null stays in the map as an entry with a null variant, so finding the name is not
    // enough.
    return it == vars.cend() || it->isNull();
}

QString ParametrosInicio::texto(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::Bool || esNumero(valor))
        return valor.toString();
    return {};
}

QStringList ParametrosInicio::lista(const QVariant& valor, QChar separador)
{
    // Splitting an empty text yields one empty entry, so without this test an absent value would
    // give a list of one. A present but empty text does give that single entry.
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QVariantList || valor.typeId() == QMetaType::QStringList) {
        QStringList partes;
        for (const QVariant& v : valor.toList())
            partes << texto(v);
        return partes;
    }
    return texto(valor).split(separador);
}

QString ParametrosInicio::sinEsquemaWeb(const QString& host)
{
    for (const auto* esquema : {"http://", "https://"}) {
        if (host.startsWith(QLatin1String(esquema), Qt::CaseInsensitive))
            return host.mid(int(qstrlen(esquema)));
    }
    return host;
}

int ParametrosInicio::entero(const QVariant& valor)
{
    double d = 0;
    if (esNumero(valor)) {
        d = valor.toDouble();
    } else if (valor.typeId() == QMetaType::QString) {
        bool ok = false;
        d = valor.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0;
    } else {
        return 0;
    }
    if (!std::isfinite(d))
        return 0;
    d = std::trunc(d);
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. "3.9" gives 3, "-3.9" gives -3 and "99999999999" gives 2147483647.
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}
