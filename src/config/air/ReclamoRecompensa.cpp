/*
 * Builds the reward claim's address, form and verifier from the struct's fields; campos() calls
 * verifier(), which hashes textoVerificado().
 */
#include "config/air/ReclamoRecompensa.h"

#include <QCryptographicHash>
#include <QLocale>

QString ReclamoRecompensa::numero(double valor)
{
    // Shared by the form and the hashed text, so both carry the same digits for txnID.
    return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}

QUrl ReclamoRecompensa::direccion(const QString& endpoint, const QString& paquete)
{
    QUrl url(endpoint);
    QString consulta = url.query(QUrl::FullyEncoded);
    if (!consulta.isEmpty())
        consulta += QLatin1Char('&');
    // An existing query is kept and the name is escaped: "a=1" with the package "x&y" becomes
    // "a=1&game=x%26y".
    consulta += QLatin1String("game=") + QString::fromLatin1(QUrl::toPercentEncoding(paquete));
    url.setQuery(consulta, QUrl::StrictMode);
    return url;
}

QString ReclamoRecompensa::textoVerificado(const QString& salt) const
{
    // Order and number formats are part of the digest; changing either changes the verifier.
    return salt + idJugador + paquete + modalidad + QString::number(time) + numero(txnID) +
           QString::number(amount);
}

QString ReclamoRecompensa::verifier(const QString& salt) const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(textoVerificado(salt).toUtf8(), QCryptographicHash::Sha256).toHex());
}

platform::FormFields ReclamoRecompensa::campos(const QString& salt) const
{
    return {
        {QStringLiteral("custom_id"), idJugador},     {QStringLiteral("time"), QString::number(time)},
        {QStringLiteral("txnID"), numero(txnID)},     {QStringLiteral("amount"), QString::number(amount)},
        {QStringLiteral("verifier"), verifier(salt)},
    };
}
