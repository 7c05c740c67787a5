#pragma once

#include "model/Carta.h"
#include "model/Jugador.h"

#include <QList>
#include <QStringList>

namespace testkit {

// How the recording scenes write cards and players in their call lines: cards run together
// ("O1E12"), a player is its id ("-" for none), players go apart by spaces.
struct TextoLlamadas {
    static QString cartas(const QList<Carta>& cs)
    {
        QStringList t;
        for (const Carta& c : cs)
            t << c.toString();
        return t.join(QString());
    }
    static QString id(const Jugador* j) { return j ? j->ID() : QStringLiteral("-"); }
    static QString ids(const QList<Jugador*>& js)
    {
        QStringList t;
        for (const Jugador* j : js)
            t << id(j);
        return t.join(u' ');
    }
};

} // namespace testkit
