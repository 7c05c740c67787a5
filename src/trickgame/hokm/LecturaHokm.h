#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <functional>

// The readers of Hokm's own messages (arguments without the code).
class LecturaHokm {
public:
    struct Hakem {
        QString jugador;
        QList<Carta> cartas;
    };
    // 1037: the hakem's id, then (suit, value) pairs of the French deck; a trailing unpaired field
    // and a pair that is no card are dropped.
    static Hakem leerHakem(const QStringList& campos);

    // 1012: the points [field 2, field 5] and the other values [field 1, field 4], each the
    // integer at the start of its text.
    static QList<int> leerPuntos(const QStringList& campos);
    static QList<int> leerValores(const QStringList& campos);
    // 1034: the hands won [field 1, field 3].
    static QList<int> leerManos(const QStringList& campos);

    // The table positions the hakem's cards land at: the first at the hakem's own (posHakem),
    // each further one at the next seated player in position order from 0, skipping the hakem.
    // One card per seated player at most (more would lie where no sweep takes them); an empty
    // seat gets none; a hakem who is not seated (-1) gets none and places none.
    static QList<int> posicionesCartas(int posHakem, int cartas, int asientos,
                                       const std::function<bool(int posicion)>& ocupado);
};
