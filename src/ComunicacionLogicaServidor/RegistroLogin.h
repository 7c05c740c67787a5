#pragma once

#include <QDateTime>
#include <QLatin1StringView>
#include <QStringList>

// The arguments of the login message "0", in the order the server reads them. Pure functions; the
// link gathers the runtime facts and the time.
class RegistroLogin {
public:
    // The fixed word naming the client's runtime platform (the record's fourth argument).
    static constexpr QLatin1StringView PLATAFORMA{"Qt"};
    static constexpr QLatin1StringView CAPACIDADES{"PM,RS,CP"};
    static constexpr QLatin1StringView NAVEGADOR_DESCONOCIDO{"[Unknown Browser]"};
    // The hosting page's function that answers the browser's user-agent text.

    // "0", id, password, platform word, runtime version, "<os> >> <browser>", local time, "PM,RS,CP".
    static QStringList armar(const QString& idJug, const QString& pass, const QString& versionRuntime,
                             const QString& sistema, const QString& navegador, const QDateTime& ahora);

    // The browser word of a user-agent text: "Safari", "Firefox", "Chrome", "MSIE" and "Opera" are
    // tested in this order and the last hit wins, so a text with "Safari" and "Chrome" is "Chrome".
    static QString palabraNavegador(const QString& userAgent);

    // Weekday, month, day, hh:mm:ss, "GMT" with the signed four-digit offset, year:
    // "Tue Mar 5 09:07:03 GMT+0100 2024". English names whatever the locale.
    static QString fecha(const QDateTime& t);
};
