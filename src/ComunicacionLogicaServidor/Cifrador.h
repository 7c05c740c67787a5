#pragma once

#include <QLatin1StringView>
#include <QString>
#include <optional>

// The payload scrambler. Every UTF-16 code unit of a text is combined with one letter of the key
// and written in decimal behind a comma; the key position starts at 6 and cycles, so with a key of
// seven letters the first unit meets the key's last letter. Pure functions.
class Cifrador {
public:
    // What a payload of exactly one character unscrambles to.
    static constexpr QLatin1StringView TEXTO_UN_CARACTER{"999999"};

    // Unit i XOR key letter (6 + i) mod L, in decimal, each number ended by ",".
    static QString encriptar(QStringView texto, QStringView semilla);

    // The inverse, with the repairs the server's stream has always relied on: a piece longer than
    // two characters that does not begin with a number is read from its second and third
    // characters; a piece that cannot be read counts as 0; the piece after the last comma is
    // ignored. Gives no text (nullopt) when a piece is negative, above 0xFFFF, or the units do not
    // form valid UTF-16 (a lone surrogate), so nothing half-decoded ever leaves it.
    static std::optional<QString> desencriptar(QStringView cifrado, QStringView semilla);
};
