#pragma once

#include <QJsonValue>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The start parameters: named values handed over by the hosting page (texts) or returned by the
// mobile start-parameter service (JSON: texts, numbers, an object for "salas"). This class fills
// their defaults and reads them; the settings holders (Opciones, Servidor, DatosInicio) take
// them apart.
class ParametrosInicio {
public:
    // Parameter names, exactly as the page and the service send them.
    static constexpr auto IDIOMA_WEB = "idiomaWeb";
    static constexpr auto MODALIDAD_WEB = "modalidadWeb";
    static constexpr auto GAME_NAME = "gameName";
    static constexpr auto XML_IDIOMAS_WEB = "xmlIdiomasWeb";
    static constexpr auto URL_ANIMACIONES = "urlAnimaciones";
    static constexpr auto AD_LIST = "adList";
    static constexpr auto URL_RANKING_SEMANAL = "urlRankingSemanal";
    static constexpr auto ROZAMIENTO = "rozamiento";
    static constexpr auto ROZAMIENTO_GRANDE = "rozamientoGrande";
    static constexpr auto APUESTA_BASE = "apuestaBase";
    static constexpr auto MULTIPLICADOR_PUNTOS = "multiplicadorPuntos";
    static constexpr auto REWARD_VIDEO_URL = "rewardVideoURL";
    static constexpr auto AD_MOB_ID = "AdMobID";
    static constexpr auto LISTA_IDIOMAS = "listaIdiomas";
    static constexpr auto SERVIDOR_WEB = "servidorWeb";
    static constexpr auto PUERTO_WEB = "puertoWeb";
    static constexpr auto MAILER_DAEMON_WEB = "mailerDaemonWeb";
    static constexpr auto SALAS = "salas";
    static constexpr auto SALA_ACTUAL = "salaActual";
    static constexpr auto ID_JUGADOR_WEB = "idJugadorWeb";
    static constexpr auto NICK_WEB = "nickWeb";
    static constexpr auto PASSWORD_WEB = "passwordWeb";
    static constexpr auto PUERTOS = "puertos";
    static constexpr auto SEMILLA_WEB = "semillaWeb";
    static constexpr auto STORE_URL = "storeURL";
    static constexpr auto VERSION = "version";

    // Members of the packaged game-data file.
    static constexpr auto MOVIL_MODALIDAD = "modalidad";
    static constexpr auto MOVIL_SERVER_URL = "SERVER_URL";
    static constexpr auto MOVIL_FB_APP_ID = "fbAppID";
    static constexpr auto MOVIL_LISTA_IDIOMAS = "listaIdiomas";

    // Fills every absent or null parameter with its default, in the documented order, into the
    // same map and returns it. Defaults that are deployment settings come from Despliegue; one
    // the deployment lacks stays absent. "semillaWeb" always becomes the deployment's key,
    // whatever was passed, and is removed when the deployment has none.
    static QVariantMap& validateStartVars(QVariantMap& vars);
    // The game data with its defaults; an absent, null or non-object content counts as empty.
    static QVariantMap validateMobileVars(const QJsonValue& contenido);

    // The page's parameters (texts) and the service's answer (JSON) as one kind of map.
    static QVariantMap desdeTextos(const QMap<QString, QString>& textos);
    static QVariantMap desdeJson(const QJsonObject& objeto);

    // Absent, or present as null (an empty text is a value).
    static bool falta(const QVariantMap& vars, const char* nombre);
    // A value as text: texts as they are, numbers in their shortest decimal form, "" otherwise.
    static QString texto(const QVariant& valor);
    static QString texto(const QVariantMap& vars, const char* nombre) { return texto(vars.value(nombre)); }
    // A text split at `separador`, a list entry by entry; nothing for an absent value.
    static QStringList lista(const QVariant& valor, QChar separador = u'|');
    // A whole number: the integer part of a numeric text or number, 0 for anything else
    // (a text that is no number, infinities, NaN); clamped to the int range.
    static int entero(const QVariant& valor);
    // A host name with a leading "http://" or "https://" removed.
    static QString sinEsquemaWeb(const QString& host);
};
