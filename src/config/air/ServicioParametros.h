#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>

// The format of the game's start-parameter web service: where the request goes, the object it
// posts for a social profile, and how its answer is cleaned and read. No state, no I/O.
class ServicioParametros {
public:
    // The one form variable of the POST; it holds the JSON text of the object.
    static constexpr auto CAMPO_DATA = "data";
    // The script's file name under "API/" when the deployment names none.
    static constexpr auto ARCHIVO_POR_DEFECTO = "flashvars.php";
    static constexpr auto CARPETA_API = "API/";
    // How many friends the service is asked to rank.
    static constexpr auto CANT_AMIGOS = "50";

    // The service address ("SERVER_URL", ending in "/"), "API/" and the script's file name.
    static QUrl direccion(const QString& serverUrl, const QString& archivo);

    // The object posted for a profile of the "/me" query: token, id, the profile's texts ("" when
    // absent), the first and second word of the name (null when there is no second), the friends'
    // ids joined by "," and the shared secret and device maker.
    static QJsonObject cuerpo(const QJsonObject& perfil, const QString& token, const QString& secreto,
                              const QString& os);

    // The answer as text, without its first byte-order mark and with its first "TODO" written as
    // "también".
    static QString limpiar(const QByteArray& respuesta);

    // The cleaned answer read as a JSON object; none, with the reason in `error` (the kind of fault
    // and its offset, never any of the text), when it is not one.
    static std::optional<QJsonObject> leer(const QByteArray& respuesta, QString* error = nullptr);

    // A profile member as text: texts as they are, numbers in decimal, "" for anything else.
    static QString textoDe(const QJsonValue& valor);
};
