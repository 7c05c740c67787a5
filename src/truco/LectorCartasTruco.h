#pragma once

#include "model/Carta.h"

#include <QStringList>
#include <optional>

// The Truco messages give a card as two fields: the suit letter, then the value.
namespace LectorCartasTruco {

// The card of the (suit, value) pair at i; none when the pair is not whole.
inline std::optional<Carta> cartaEn(const QStringList& args, qsizetype i)
{
    if (i < 0 || i + 1 >= args.size())
        return std::nullopt;
    return Carta(args.at(i + 1), args.at(i));
}

} // namespace LectorCartasTruco
