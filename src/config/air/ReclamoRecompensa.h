#pragma once

#include "platform/FormEncoding.h"

#include <QString>
#include <QUrl>

// The claim of a watched rewarded video: the form posted to the operator's validation endpoint
// and its verifier, a SHA-256 digest over a salt shared with the endpoint and the claim's fields.
// No state, no I/O.
struct ReclamoRecompensa {
    QString idJugador;
    QString paquete;   // the application id
    QString modalidad; // the game mode
    qint64 time = 0;   // Unix time in whole seconds
    double txnID = 0;  // drawn from [0, pi)
    int amount = 0;    // what the advertising facility granted

    // A number as the form writes it: the shortest decimal text that reads back as the same value.
    static QString numero(double valor);
    // The endpoint with the query "game" = the package name.
    static QUrl direccion(const QString& endpoint, const QString& paquete);

    // The text that is hashed: salt, player id, package, game mode, time, txnID and amount,
    // joined without separators.
    QString textoVerificado(const QString& salt) const;
    // Its SHA-256 digest over the UTF-8 bytes, as 64 lower-case hexadecimal digits.
    QString verifier(const QString& salt) const;
    // custom_id, time, txnID, amount and verifier, in that order.
    platform::FormFields campos(const QString& salt) const;
};
