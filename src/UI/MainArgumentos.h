#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The executable's start parameters: a JSON file of names to texts, then "name=value" pairs
// given one by one (which win), then the password from the environment. The password never comes
// from a pair: a command line is seen by every user of the machine.
namespace MainArgumentos {

inline constexpr auto VARIABLE_PASSWORD = "CARDCLIENT_PASSWORD";
inline constexpr auto VARIABLE_DESPLIEGUE = "CARDCLIENT_DEPLOYMENT";

// Fills `parametros`; "" on success, else the reason (never a value read, which may be secret).
// An empty `archivo` reads no file; an empty `passwordEntorno` leaves the password as it is.
QString leerParametros(const QString& archivo, const QStringList& pares, const QString& passwordEntorno,
                       QMap<QString, QString>* parametros);

} // namespace MainArgumentos
