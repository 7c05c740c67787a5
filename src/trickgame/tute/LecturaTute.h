#pragma once

#include "core/net/LimitesDealer.h"
#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <optional>

// The readers of the Tute family's own messages: each takes the arguments of one message (without
// the code) and gives what the dealer passes on, or none for a message that does not fit. Numbers
// follow the dealers' rule: a text that is no number reads 0.
class LecturaTute {
public:
    // A pause before the next hand, in milliseconds: up to a day.
    static constexpr LimitesDealer::Rango MILISEGUNDOS{0, 24 * 3600 * 1000};

    struct Canto {
        QString tipo;
        int cantidad = 0;
    };
    // 1008: the announcement part ("C", then kind and count pairs up to "TC") and the rest,
    // which the trick-game handling reads ("TC" and the playable cards).
    struct Peticiones {
        QList<Canto> cantos;
        QStringList resto;
    };
    static Peticiones leerPeticiones(const QStringList& campos);

    // 1011 after the played card: the user's drawn card (pair `index` of the list), another
    // player's hidden draw ("X"), or nothing (three fields, an index outside the pairs, or a pair
    // that is no card of the game's deck).
    struct Robo {
        bool hayRobo = false;
        std::optional<Carta> carta; // none with hayRobo: a face-down draw
    };
    static Robo leerRobo(const QStringList& campos);

    // 1035: the announcer, the kind and for "M" the two cards (taken, given). None for "RELEASE",
    // a message without announcer and kind, or an "M" without two cards of the game's deck.
    struct AvisoCanto {
        QString jugador;
        QString tipo;
        QList<Carta> cartas;
    };
    static std::optional<AvisoCanto> leerCanto(const QStringList& campos);

    // 1012: fields 1, 2, 4 and 5.
    struct PuntosRonda {
        int a1 = 0;
        int b1 = 0;
        int a2 = 0;
        int b2 = 0;
    };
    static PuntosRonda leerPuntosRonda(const QStringList& campos);

    // 1034: the pause (field 0) and the hands of the two sides (fields 2 and 4).
    struct ManosGanadas {
        int ms = 0;
        int manosA = 0;
        int manosB = 0;
    };
    static ManosGanadas leerManosGanadas(const QStringList& campos);
};
