/*
 * Pins down the exact bytes of a reward claim: the text that is hashed, the hash, the form fields
 * and the address. A receiver can confirm the verifier only by rebuilding the same text, so field
 * order and number formatting are part of the contract. One sample claim serves the hashing and
 * form tests.
 */
#include "config/air/ReclamoRecompensa.h"

#include "QtPrinters.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {
ReclamoRecompensa ejemplo()
{
    ReclamoRecompensa r;
    r.idJugador = "77";
    r.paquete = "p";
    r.modalidad = "conga";
    r.time = 900;
    // The fraction shows that the number keeps its decimals in both the text and the form.
    r.txnID = 1.5;
    r.amount = 10;
    return r;
}
} // namespace

TEST(ReclamoRecompensa, theVerifiedTextJoinsSaltAndFieldsWithoutSeparators)
{
    // After the salt come 77, p, conga, 900, 1.5 and 10, so the last three run together as
    // "9001.510".
    EXPECT_EQ(ejemplo().textoVerificado("ABCDEFGHIJ"), "ABCDEFGHIJ77pconga9001.510");
}

TEST(ReclamoRecompensa, theVerifierIsTheSha256OfThatTextInLowerCaseHex)
{
    // Computed independently (sha256sum of the text above).
    EXPECT_EQ(ejemplo().verifier("ABCDEFGHIJ"),
              "23a71e97970c08f92941c744b7d9595c15ed5e2934c17696ff5f3a45fb25ab30");
}

TEST(ReclamoRecompensa, theFormCarriesTheFieldsInOrderAsTheyWereHashed)
{
    // Package and mode are hashed but are not form fields, so the receiver must learn them another
    // way; the package travels in the address.
    const platform::FormFields campos = ejemplo().campos("ABCDEFGHIJ");
    const platform::FormFields esperados{
        {"custom_id", "77"},
        {"time", "900"},
        {"txnID", "1.5"},
        {"amount", "10"},
        {"verifier", "23a71e97970c08f92941c744b7d9595c15ed5e2934c17696ff5f3a45fb25ab30"},
    };
    EXPECT_EQ(campos, esperados);
}

TEST(ReclamoRecompensa, numbersAreWrittenInTheirShortestDecimalForm)
{
    EXPECT_EQ(ReclamoRecompensa::numero(0), "0");
    EXPECT_EQ(ReclamoRecompensa::numero(3), "3");
    EXPECT_EQ(ReclamoRecompensa::numero(0.1), "0.1");
    // Sixteen significant digits survive, while 0.1 gains no trailing noise. Rounding either
    // differently would change the hash.
    EXPECT_EQ(ReclamoRecompensa::numero(3.141592653589793), "3.141592653589793");
}

TEST(ReclamoRecompensa, theEndpointGetsTheGameQueryWithThePackageEncoded)
{
    EXPECT_EQ(ReclamoRecompensa::direccion("https://pay.example/v4vc", "com.example.cards").toString(),
              "https://pay.example/v4vc?game=com.example.cards");
    // The existing query is kept and the game appended. Unencoded, the "&" and "=" in the package
    // would split it into separate parameters.
    const QUrl raro = ReclamoRecompensa::direccion("https://pay.example/v4vc?x=1", "a&b=c d");
    EXPECT_EQ(raro.query(QUrl::FullyEncoded), "x=1&game=a%26b%3Dc%20d");
    EXPECT_EQ(QUrlQuery(raro).queryItemValue("game", QUrl::FullyDecoded), "a&b=c d");
}
