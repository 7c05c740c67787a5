#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

// The payload scrambler. Every UTF-16 code unit of a text is combined with one letter of the key
// and written in decimal behind a comma; the key position starts at 6 and cycles, so with a key of
// seven letters the first unit meets the key's last letter. Pure functions.
class Cifrador {
public:
    // What a payload of exactly one character unscrambles to.
    static constexpr QLatin1StringView TEXTO_UN_CARACTER{"999999"};

    // Unit i XOR key letter (6 + i) mod L, in decimal, each number ended by ",".
    static QString encriptar(QStringView texto, QStringView semilla);

    // The inverse, with the repairs the server's stream has always relied on, so one odd piece never
    // loses a message: the piece after the last comma is ignored; a piece longer than two characters
    // that does not begin with a number is read from its second and third characters; a piece
    // without leading digits reads 0; a value beyond one code unit is taken modulo 2^16; a lone
    // surrogate becomes U+FFFD. The result is always valid UTF-16.
    static QString desencriptar(QStringView cifrado, QStringView semilla);
    // The same from the payload's bytes as they arrived (UTF-8). A payload of digits and commas
    // alone, as the server writes it, is read straight from the bytes with no allocation beyond
    // the result; anything else is read as text, as above.
    static QString desencriptar(QByteArrayView cifrado, QStringView semilla);
};
