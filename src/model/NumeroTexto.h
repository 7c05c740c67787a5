#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers travel as decimal texts and are read where they are used. Nothing here fails: a text
// that is no number gives a number with no value (NaN) or, for integers, 0.
class NumeroTexto {
public:
    // The whole text as a number: empty or blank reads as 0; anything else that is not a finite
    // decimal number reads as NaN.
    static double numero(QStringView texto);
    // Whether numero() gives a value.
    static bool esNumero(QStringView texto);
    // Only the leading digits count (after blanks and one sign); no digits gives 0. Clamped to
    // the int range.
    static int entero(QStringView texto);
    // As entero(), but none when the text has no leading digits.
    static std::optional<int> enteroSiHay(QStringView texto);

    // Numbers from the network are read wide and held to the range of their use before any
    // arithmetic, so no value the server writes can overflow: the leading digits (as entero()) in
    // 64 bits, saturated at +-TOPE_ANCHO; none without digits.
    static constexpr qint64 TOPE_ANCHO = 1'000'000'000'000'000;
    static std::optional<qint64> enteroAncho(QStringView texto);
    // The leading digits clamped to [minimo, maximo]; a text without digits reads 0, clamped too.
    static int enteroEntre(QStringView texto, int minimo, int maximo);
    // The leading digits when they lie in [minimo, maximo]; none otherwise (nothing is clamped).
    static std::optional<int> enteroEn(QStringView texto, int minimo, int maximo);

    // The same for a text at hand (a view is read where it lies, a text is made of nothing).
    static double numero(const QString& texto) { return numero(QStringView(texto)); }
    static bool esNumero(const QString& texto) { return esNumero(QStringView(texto)); }
    static int entero(const QString& texto) { return entero(QStringView(texto)); }
    static std::optional<int> enteroSiHay(const QString& texto) { return enteroSiHay(QStringView(texto)); }
    static std::optional<qint64> enteroAncho(const QString& texto) { return enteroAncho(QStringView(texto)); }
    static int enteroEntre(const QString& texto, int minimo, int maximo)
    {
        return enteroEntre(QStringView(texto), minimo, maximo);
    }
    static std::optional<int> enteroEn(const QString& texto, int minimo, int maximo)
    {
        return enteroEn(QStringView(texto), minimo, maximo);
    }
};
