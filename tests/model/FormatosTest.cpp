/*
 * Runs tables of input and expected output through helpers for short amounts, numbers read from
 * text, and web addresses. Bad input gives a plain result (an empty text, NaN or 0) rather than an
 * error.
 */
#include "model/DireccionSegura.h"
#include "model/NumeroTexto.h"
#include "model/formatAmount.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(formatAmount, shortFormsCutToHundredths)
{
    // From a million up the value is cut, not rounded: 1,009,999 is 1.009999 million and gives
    // 1.00M, and 999,999,999 stays at 999.99M. B is the largest unit, so 1e15 keeps a long number.
    // Negative amounts are never shortened.
    const std::pair<double, const char*> casos[] = {
        {0, "0"},
        {50, "50"},
        {999'999, "999999"},
        {1'000'000, "1.00M"},
        {1'050'000, "1.05M"},
        {1'234'567, "1.23M"},
        {1'009'999, "1.00M"},
        {999'999'999, "999.99M"},
        {1'000'000'000, "1.00B"},
        {2'345'678'901, "2.34B"},
        {2'500'000'000, "2.50B"},
        {12.5, "12.5"},
        {-300, "-300"},
        {-2'000'000, "-2000000"},
        {-0.0, "0"},
        {1e15, "1000000.00B"},
        {std::nan(""), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto& [monto, texto] : casos)
        EXPECT_EQ(formatAmount(monto), QString(texto)) << monto;
}

TEST(NumeroTexto, wholeTextNumbers)
{
    EXPECT_EQ(NumeroTexto::numero(""), 0);
    EXPECT_EQ(NumeroTexto::numero("  "), 0);
    EXPECT_EQ(NumeroTexto::numero("12.5"), 12.5);
    EXPECT_EQ(NumeroTexto::numero(" -1 "), -1);
    // "1e999" is too large for a double and counts as no number, like the words "inf" and "nan".
    for (const char* malo : {"abc", "12x", "1,5", "inf", "nan", "1e999"})
        EXPECT_TRUE(std::isnan(NumeroTexto::numero(malo))) << malo;
    EXPECT_TRUE(NumeroTexto::esNumero("0"));
    EXPECT_FALSE(NumeroTexto::esNumero("x"));
}

TEST(NumeroTexto, integersReadLeadingDigits)
{
    // Reading skips leading spaces, takes a sign and stops at the first other character, so "3.9"
    // gives 3. Values beyond the int range are held at its limits.
    const std::pair<const char*, int> casos[] = {
        {"42", 42},
        {"42abc", 42},
        {"  7", 7},
        {"-3", -3},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"3.9", 3},
        {"99999999999999", 2147483647},
        {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(NumeroTexto::entero(texto), valor) << texto;
    // entero() gives 0 both for "0" and for unreadable text; enteroSiHay() tells the two apart.
    EXPECT_FALSE(NumeroTexto::enteroSiHay("x1"));
    EXPECT_EQ(NumeroTexto::enteroSiHay("0"), 0);
}

TEST(DireccionSegura, onlySecureWebAddressesPass)
{
    // Plain http is raised to https whatever its case; another scheme, a relative path or a
    // missing host gives an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"http://a.example/p.jpg", "https://a.example/p.jpg"},
        {"HTTP://a.example/p.jpg", "https://a.example/p.jpg"},
        {"https://a.example/p.jpg", "https://a.example/p.jpg"},
        {"", ""},
        {"ftp://a.example/p", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/relative/p.jpg", ""},
        {"https://", ""},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(DireccionSegura::de(entrada), QString(salida)) << entrada;
}
