#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The deployment settings: values the operator supplies beside the client (hosts, web addresses,
// advert and social ids, the test account, the scrambler key). None of them is built into the
// client. The executable applies them from a JSON file at start; they serve as the defaults of
// the start parameters of the same name.
//
// Names: the start-parameter name where one exists ("servidorWeb", "xmlIdiomasWeb",
// "urlAnimaciones", "adList", "rewardVideoURL", "AdMobID", "idJugadorWeb", "nickWeb",
// "passwordWeb"), the game-data member names for the installed app ("SERVER_URL", "fbAppID"),
// and "semilla" (scrambler key), "urlWeb" (the operator's web site). The installed app adds
// "secretoServicio" (the secret it shares with the start-parameter service), "saltRecompensa"
// (the rewarded-video salt shared with the validation endpoint), "archivoParametros" (the
// start-parameter script's file name) and "urlAppSocial" (the social network's application-page
// address, base of the share link). "urlFotosSocial" and "urlPerfilSocial" are the social
// network's picture-service and profile-page bases of the players' photos and profile links.
// Secrets are read here only, never logged.
class Despliegue {
public:
    static constexpr auto SEMILLA = "semilla";
    static constexpr auto URL_WEB = "urlWeb";
    static constexpr auto SECRETO_SERVICIO = "secretoServicio";
    static constexpr auto SALT_RECOMPENSA = "saltRecompensa";
    static constexpr auto ARCHIVO_PARAMETROS = "archivoParametros";
    static constexpr auto URL_APP_SOCIAL = "urlAppSocial";

    // Merges the values in; a later value replaces an earlier one, a null value removes it.
    static void aplicar(const QVariantMap& valores);
    static void aplicar(const QJsonObject& valores);
    // Reads a JSON object from a file and applies it; "" on success, else the reason (never any
    // of the file's contents, which may hold secrets).
    static QString aplicarArchivo(const QString& ruta);

    static bool tiene(const QString& nombre);
    static QVariant valor(const QString& nombre);
    static QString texto(const QString& nombre);
    // Forgets every value (tests, a new deployment).
    static void limpiar();
};
