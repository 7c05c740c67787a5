/*
 * Builds the login record as a flat list of texts and formats two of its parts. armar calls fecha
 * itself but takes the browser text as given, so a caller holding only a user-agent text runs
 * palabraNavegador first. No state is kept between calls.
 */
#include "ComunicacionLogicaServidor/RegistroLogin.h"

#include <array>
#include <cstdlib>

QStringList RegistroLogin::armar(const QString& idJug, const QString& pass, const QString& versionRuntime,
                                 const QString& sistema, const QString& navegador, const QDateTime& ahora)
{
    return {QStringLiteral("0"), idJug,          pass,
            PLATAFORMA,          versionRuntime, sistema + QStringLiteral(" >> ") + navegador,
            fecha(ahora),        CAPACIDADES};
}

QString RegistroLogin::palabraNavegador(const QString& userAgent)
{
    struct Prueba {
        const char* busca;
        const char* palabra;
    };
    static constexpr std::array<Prueba, 5> pruebas{{{"Safari", "Safari"},
                                                    {"Firefox", "Firefox"},
                                                    {"Chrome", "Chrome"},
                                                    {"MSIE", "Internet Explorer"},
                                                    {"Opera", "Opera"}}};
    QString palabra = NAVEGADOR_DESCONOCIDO;
    // A hit does not end the loop, so the table's order is part of the result: with "Safari" moved
    // below "Chrome", a text holding both would become "Safari".
    for (const Prueba& p : pruebas)
        if (userAgent.contains(QLatin1StringView(p.busca)))
            palabra = QLatin1StringView(p.palabra);
    return palabra;
}

QString RegistroLogin::fecha(const QDateTime& t)
{
    static constexpr std::array<const char*, 7> dias{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr std::array<const char*, 12> meses{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = t.date();
    // Minutes, as offsetFromUtc counts seconds. The sign is written apart from the digits: -12600
    // s gives -210, then 210, then "-0330".
    const int desfase = t.offsetFromUtc() / 60;
    const int minutos = std::abs(desfase);
    // dayOfWeek and month count from 1, hence the - 1. The date must be valid: an invalid one
    // gives 0 for both.
    return QStringLiteral("%1 %2 %3 %4 GMT%5%6%7 %8")
        .arg(QLatin1StringView(dias[d.dayOfWeek() - 1]), QLatin1StringView(meses[d.month() - 1]))
        .arg(d.day())
        .arg(t.time().toString(QStringLiteral("hh:mm:ss")))
        .arg(desfase < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'))
        .arg(d.year());
}
