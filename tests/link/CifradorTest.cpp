#include "ComunicacionLogicaServidor/Cifrador.h"

#include "Printers.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

const QString KEY = QStringLiteral("abcdefg");

std::optional<QString> des(const QString& s)
{
    return Cifrador::desencriptar(s, KEY);
}

} // namespace

TEST(Cifrador, scramblesTheKnownVectors)
{
    const QList<std::pair<QString, QString>> vectors{
        {"0|OK", "87,29,45,40,"},     {"x0|OK", "31,81,30,44,47,"}, {"1|timer", "86,29,22,10,9,0,20,"},
        {"37|77", "84,86,30,84,83,"}, {"499|", "83,88,91,31,"},     {"", ""},
    };
    for (const auto& [text, scrambled] : vectors) {
        EXPECT_EQ(Cifrador::encriptar(text, KEY), scrambled) << text.toStdString();
        EXPECT_EQ(des(scrambled), text) << text.toStdString();
    }
}

TEST(Cifrador, aSurrogatePairGoesAsTwoPieces)
{
    const QString text = QStringLiteral("2|Olé \U0001F600");
    const QString scrambled = Cifrador::encriptar(text, KEY);
    EXPECT_EQ(scrambled.count(QLatin1Char(',')), text.size());
    EXPECT_EQ(text.size(), 8); // the emoji is two UTF-16 units
    EXPECT_EQ(des(scrambled), text);
}

TEST(Cifrador, unscramblingGivesEveryTextBackForAnyKey)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        QString key, text;
        for (int i = 0, n = 1 + int(rng() % 9); i < n; ++i)
            key += QChar(char16_t('a' + rng() % 26));
        for (int i = 0, n = int(rng() % 40); i < n; ++i) {
            const unsigned pick = rng() % 4;
            if (pick == 3) {
                text += QChar(char16_t(0xD800 + rng() % 0x400));
                text += QChar(char16_t(0xDC00 + rng() % 0x400));
            } else {
                text += QChar(char16_t(pick == 0 ? 32 + rng() % 95 : 1 + rng() % 0xD7FF));
            }
        }
        EXPECT_EQ(Cifrador::desencriptar(Cifrador::encriptar(text, key), key), text);
    }
}

TEST(Cifrador, repairsWhatTheServerStreamHasAlwaysCarried)
{
    // Each case decodes with the key position of its first piece (7 = 'g' for piece 0).
    const auto unit = [](int n, int pos = 0) {
        return QString(QChar(char16_t(n ^ KEY[(6 + pos) % 7].unicode())));
    };
    EXPECT_EQ(des("x"), "999999");              // a payload of one character
    EXPECT_EQ(des("87,29"), unit(87));          // the piece after the last comma is ignored
    EXPECT_EQ(des("87"), "");                   // no comma: no piece
    EXPECT_EQ(des("x87,"), unit(87));           // long, not a number: second and third characters
    EXPECT_EQ(des("ab7,"), unit(0));            // ... which still cannot be read: 0
    EXPECT_EQ(des("-x5,"), unit(0));            // a sign without digits is no number either
    EXPECT_EQ(des("ab,"), unit(0));             // two characters are never repaired: 0
    EXPECT_EQ(des(",,"), unit(0) + unit(0, 1)); // empty pieces count as 0 and move the key on
    EXPECT_EQ(des(QString(1000, QLatin1Char(','))).value_or("").size(), 1000); // a unit per comma
    EXPECT_EQ(des("87abc,"), unit(87)); // only the leading digits count
    EXPECT_EQ(des("0000087,"), unit(87));
}

TEST(Cifrador, refusesPiecesThatAreNoCodeUnit)
{
    const auto scrambledUnit = [](int unit, int pos = 0) {
        return QString::number(unit ^ KEY[(6 + pos) % 7].unicode()) + QLatin1Char(',');
    };
    const QStringList refused{
        "-5,",                                         // negative
        "87,-12,",                                     // negative later on
        "65536,",                                      // above 0xFFFF
        "99999999999999999999999999,",                 // far above, without overflowing
        scrambledUnit(0xD800),                         // a lone high surrogate
        scrambledUnit(0xDC00),                         // a lone low surrogate
        scrambledUnit(0xD800) + scrambledUnit('a', 1), // high surrogate not followed by a low one
    };
    for (const QString& s : refused)
        EXPECT_EQ(des(s), std::nullopt) << s.toStdString();
}

TEST(Cifrador, anEmptyKeyNeitherCrashesNorScrambles)
{
    EXPECT_EQ(Cifrador::encriptar(u"AB", u""), "65,66,");
    EXPECT_EQ(Cifrador::desencriptar(u"65,66,", u""), "AB");
}
