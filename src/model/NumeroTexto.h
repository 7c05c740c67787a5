#pragma once

#include <QString>
#include <optional>

// Numbers travel as decimal texts and are read where they are used. Nothing here fails: a text
// that is no number gives a number with no value (NaN) or, for integers, 0.
class NumeroTexto {
public:
    // The whole text as a number: empty or blank reads as 0; anything else that is not a finite
    // decimal number reads as NaN.
    static double numero(const QString& texto);
    // Whether numero() gives a value.
    static bool esNumero(const QString& texto);
    // Only the leading digits count (after blanks and one sign); no digits gives 0. Clamped to
    // the int range.
    static int entero(const QString& texto);
    // As entero(), but none when the text has no leading digits.
    static std::optional<int> enteroSiHay(const QString& texto);
};
