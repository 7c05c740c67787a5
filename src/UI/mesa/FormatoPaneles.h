#pragma once

#include <QString>

// The numbers of the end panels: a balance to the hundredth and a rating (held in thousandths
// of a point) to the tenth, both rounded down, written in their shortest decimal form.
class FormatoPaneles {
public:
    // floor(x × 100) / 100. A product that lands a hair under a whole number through binary
    // rounding (0.29 × 100) counts as that number.
    static double saldo(double x);
    // floor(x / 100) / 10, with the same tolerance.
    static double ranking(double x);
    // The shortest decimal text that reads back as v: no exponent, no trailing zeros, no
    // thousands separators, "-" for a number with no value.
    static QString corto(double v);
    // As corto, with "+" before a positive number.
    static QString conSigno(double v);

private:
    static double piso(double v);
};
