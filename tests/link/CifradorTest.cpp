#include "ComunicacionLogicaServidor/Cifrador.h"

#include "Printers.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

const QString KEY = QStringLiteral("abcdefg");

QString des(const QString& s)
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

// Every wire text gives a text: odd pieces are repaired, never a reason to lose the message.
TEST(Cifrador, repairsEveryOddPieceInsteadOfDroppingTheMessage)
{
    // The unit that the plain value n gives at key position pos (piece 0 meets 'g').
    const auto unit = [](quint32 n, int pos = 0) {
        return QString(QChar(char16_t((n & 0xFFFF) ^ KEY[(6 + pos) % 7].unicode())));
    };
    // The piece that gives the unit u at key position pos.
    const auto piece = [](char16_t u, int pos = 0) {
        return QString::number(u ^ KEY[(6 + pos) % 7].unicode()) + QLatin1Char(',');
    };
    const QString fffd(QChar(char16_t(0xFFFD)));
    const QList<std::pair<QString, QString>> cases{
        {"", ""},
        {"x", "999999"},                   // a payload of one character
        {"87", ""},                        // no comma: no piece
        {"87,29", unit(87)},               // the piece after the last comma is ignored...
        {"87,-5", unit(87)},               // ... whatever it holds: negative,
        {"87,99999999999", unit(87)},      // oversized,
        {"87,\xF0\x9F\x98\x80", unit(87)}, // or no digit at all
        {"x87,", unit(87)},                // long, not a number: second and third characters
        {"ab7,", unit(0)},                 // ... which still cannot be read: 0
        {"-x5,", unit(0)},                 // a sign without digits is no number either
        {"ab,", unit(0)},                  // two characters are never repaired: 0
        {",,", unit(0) + unit(0, 1)},      // empty pieces read 0 and move the key on
        {"87abc,", unit(87)},              // only the leading digits count
        {"0000087,", unit(87)},
        {"-5,", unit(0x10000 - 5)}, // beyond one code unit: modulo 2^16
        {"87,-12,", unit(87) + unit(0x10000 - 12, 1)},
        {"65536,", unit(0)},
        {"65601,", unit(65)},
        {"99999999999,", unit(59391)},
        {"99999999999999999999999999,", unit(65535)}, // far above, without overflowing
        {piece(0xD800), fffd},                        // a lone high surrogate
        {piece(0xDC00), fffd},                        // a lone low surrogate
        {piece(0xD800) + piece('a', 1), fffd + "a"},  // high surrogate not followed by a low one
        {piece(0xD83D) + piece(0xDE00, 1), QString::fromUtf8("\xF0\x9F\x98\x80")}, // a whole pair
        {piece(0xDE00) + piece(0xD83D, 1) + piece(0xDE00, 2), fffd + QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    for (const auto& [wire, text] : cases) {
        EXPECT_EQ(des(wire), text) << wire.toStdString();
        // Read from the bytes as they arrive, the same.
        EXPECT_EQ(Cifrador::desencriptar(QByteArrayView(wire.toUtf8()), KEY), text) << wire.toStdString();
    }
    EXPECT_EQ(des(QString(1000, QLatin1Char(','))).size(), 1000); // a unit per comma
}

// The bytes of a payload read as their text reads, whatever they hold: the server's digits and
// commas, or anything a broken or hostile stream sends.
TEST(Cifrador, thePayloadsBytesReadAsItsText)
{
    std::mt19937 rng(11);
    const char* const bytes[] = {"0", "1", "5", "9",        ",",    ",",       ",",
                                 "-", "x", " ", "\xC3\xA9", "\xFF", "\xE2\x82"};
    for (int round = 0; round < 2000; ++round) {
        QString key;
        for (int i = 0, n = int(rng() % 8); i < n; ++i)
            key += QChar(char16_t('a' + rng() % 26));
        QByteArray wire;
        const bool limpio = round % 2 == 0; // half of them only digits and commas
        for (int i = 0, n = int(rng() % 60); i < n; ++i)
            wire += bytes[rng() % (limpio ? 7 : std::size(bytes))];
        EXPECT_EQ(Cifrador::desencriptar(QByteArrayView(wire), key),
                  Cifrador::desencriptar(QStringView(QString::fromUtf8(wire)), key))
            << wire.toStdString() << " / " << key.toStdString();
    }
    const QString largo = QStringLiteral("x4|") + QString(20000, QChar(u'ñ'));
    EXPECT_EQ(Cifrador::desencriptar(QByteArrayView(Cifrador::encriptar(largo, KEY).toUtf8()), KEY), largo);
}

// One odd character in one nickname costs that character, not the player list.
TEST(Cifrador, oneOddPieceInANicknameKeepsTheRestOfTheList)
{
    const QString list = QStringLiteral("x4|1|Ana|0|f|2|Bea|0|f");
    QStringList pieces = Cifrador::encriptar(list, KEY).split(QLatin1Char(','));
    pieces[5] = QStringLiteral("-1"); // the "A" of "Ana"
    const QString text = des(pieces.join(QLatin1Char(',')) + QStringLiteral("junk"));
    EXPECT_EQ(text.size(), list.size());
    EXPECT_EQ(text.left(5), list.left(5));
    EXPECT_EQ(text.mid(6), list.mid(6));
    EXPECT_TRUE(QStringView(text).isValidUtf16());
}

TEST(Cifrador, anEmptyKeyNeitherCrashesNorScrambles)
{
    EXPECT_EQ(Cifrador::encriptar(u"AB", u""), "65,66,");
    EXPECT_EQ(Cifrador::desencriptar(u"65,66,", u""), "AB");
    EXPECT_EQ(Cifrador::desencriptar(QByteArrayView("65,66,"), u""), "AB");
}
