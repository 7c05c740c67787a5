#pragma once

#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <optional>

// The group replies and the texts of the vintage forms: the server's proposed arrangement of the
// hand (two melds, the loose cards and a cut card), its verdict on an arrangement, and the hand
// and arrangement texts the client sends. The texts are kept as their "|"-separated fields, so
// they go out as arguments of their own and their join is the text the server reads.
namespace GruposVintage {

// Markers that end a group of a reply.
inline constexpr const char* MARCA_JUEGO2 = "juego2";
inline constexpr const char* MARCA_SUELTAS = "sueltas";
inline constexpr const char* MARCA_CORTE = "corte";
// Markers that open each place of an arrangement text.
inline constexpr const char* MARCA_JUEGO1 = "juego1";

// One group of a reply: its validity flag as the server sent it (none when the reply ended
// before it) and its cards in the server's order.
struct Grupo {
    std::optional<QString> bandera;
    QList<Carta> cartas;

    // Valid when the flag reads as the whole number 1.
    bool valido() const;
    bool operator==(const Grupo&) const = default;
};

// Meld 1, meld 2, the loose cards and, in the reply to a cut request, the cut card.
struct Respuesta {
    Grupo juego1;
    Grupo juego2;
    Grupo sueltas;
    std::optional<Carta> corte;
};

// The verdict on an arrangement (1046): meld 1, meld 2, the loose cards, and a fourth flag the
// window does not use.
struct Veredicto {
    bool ok1 = false;
    bool ok2 = false;
    bool ok3 = false;
    bool ok4 = false;
};

// The reply to a cut request (1016): the first argument skipped, groups read while more than
// four arguments remain, then a cut card when more than two remain.
Respuesta leerSolicitudCorte(const QStringList& args);
// The reply to a lay-down request (1050): groups read while any argument remains, no cut card.
Respuesta leerSolicitudBajada(const QStringList& args);
// The flags of 1046 are its 2nd, 4th and 6th arguments; a missing one is not valid.
Veredicto leerValidoCorte(const QStringList& args);

// Suit, value and deck of every card, each followed by a bar; nothing for no card.
QStringList cadenaMano(const QList<Carta>& cartas);
// "juego1", meld 1, "juego2", meld 2, "sueltas", the loose cards, each card followed by a bar;
// then "corte" and the cut card without a bar after it (a bare "corte|" without one).
QStringList cadenaArreglo(const QList<Carta>& juego1, const QList<Carta>& juego2, const QList<Carta>& sueltas,
                          const std::optional<Carta>& corte);
// Whether fields are an arrangement, and a hand text, as these functions build them: only
// markers in their order and whole, known cards. Nothing else goes out.
bool arregloValido(const QStringList& campos);
bool manoValida(const QStringList& campos);
// A cut text: at least the cut card, whole cards, each followed by a bar or none at all.
bool corteValido(const QStringList& campos);
// A cut by drop: the cut text behind "auto" and a bar.
QStringList cadenaCorteAuto(const QStringList& cadenaCorte);

// The card of the fields suit, value, deck at i, checked: a known suit letter, decimal value
// and deck; false when the fields are short or not a card.
bool leerCarta(const QStringList& args, qsizetype i, Carta& carta);

} // namespace GruposVintage
