#pragma once

#include "core/net/LectorCartas.h"
#include "model/Carta.h"

#include <QStringList>
#include <optional>

// The Truco messages give a card as two fields: the suit letter, then the value, of the 40-card
// deck (Spanish suits, or truco_pa's French ones).
namespace LectorCartasTruco {

// The card of the (suit, value) pair at i; none when the pair is not whole, or (with a debug line)
// when it is no card of the deck.
inline std::optional<Carta> cartaEn(const QStringList& args, qsizetype i)
{
    if (i < 0 || i + 1 >= args.size())
        return std::nullopt;
    return LectorCartas::cartaEn(args, i, LectorCartas::TRUCO, "truco");
}

} // namespace LectorCartasTruco
