/*
 * Pins the texts exchanged with the server: a code and its arguments joined by bars, and the login
 * record that fills the arguments of one such message. armar writes a text and leer splits a
 * received one, giving nothing when no code is left and otherwise a code with an
 * ArgumentosRecibidos. That type is checked both as views into the received text and as a plain
 * list. The diagnostic form is checked apart, since it must differ from what is sent wherever a
 * password stands.
 */
#include "ComunicacionLogicaServidor/MensajeTexto.h"

#include "ComunicacionLogicaServidor/RegistroLogin.h"
#include "Printers.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(MensajeTexto, joinsTheCodeAndEveryArgumentWithBars)
{
    // One empty argument still writes its bar, while an empty list writes none, so "4|" and "5"
    // tell the two situations apart.
    EXPECT_EQ(MensajeTexto::armar("4", {""}), "4|");
    EXPECT_EQ(MensajeTexto::armar("17", {"mesa", "", "2"}), "17|mesa||2");
    EXPECT_EQ(MensajeTexto::armar("2", {"a|b"}), "2|a|b"); // not escaped
    EXPECT_EQ(MensajeTexto::armar("5", {}), "5");
    // An invalid QVariant is written as the word null, not as an empty argument.
    EXPECT_EQ(MensajeTexto::argumento(QVariant()), "null");
    EXPECT_EQ(MensajeTexto::argumento(QVariant(250)), "250");
    EXPECT_EQ(MensajeTexto::argumento(QVariant(QStringLiteral("x"))), "x");
}

TEST(MensajeTexto, theCodeFieldLosesItsLeadingCharacterUnlessItIsZeroOrEmpty)
{
    // An empty code marks a text that leer must refuse; the args of such a case are not looked at.
    struct Case {
        QString text;
        QString code;
        QStringList args;
    };
    // The first character goes whatever it is: "12" gives code 2 and "999999" gives 99999. A code
    // field that is exactly 0 stays whole, so "0|OK" and "x0|OK" read alike. In "x4||" each bar
    // opens an argument, which makes two empty ones.
    const QList<Case> cases{
        {"0|OK", "0", {"OK"}},         {"x0|OK", "0", {"OK"}},     {"12", "2", {}},
        {"x12|a|b", "12", {"a", "b"}}, {"|x", "", {"x"}},          {"x4||", "4", {"", ""}},
        {"999999", "99999", {}},       {"x1023|3", "1023", {"3"}},
    };
    for (const Case& c : cases) {
        const auto m = MensajeTexto::leer(c.text);
        if (c.code.isEmpty()) {
            EXPECT_FALSE(m.has_value()) << c.text.toStdString();
            continue;
        }
        // Stops the test here on a refusal, because the next lines dereference the optional.
        ASSERT_TRUE(m.has_value()) << c.text.toStdString();
        EXPECT_EQ(m->codigo, c.code) << c.text.toStdString();
        EXPECT_EQ(m->argumentos, c.args) << c.text.toStdString();
    }
    EXPECT_FALSE(MensajeTexto::leer("x").has_value()); // a lone prefix leaves no code
    EXPECT_FALSE(MensajeTexto::leer("").has_value());
}

TEST(MensajeTexto, diagnosticsLeaveThePasswordsOut)
{
    // Code 0 hides all its arguments, whereas the other codes mask just the password by position:
    // the second argument for 17 and 27, the eighth for 10. A change in the argument order of one
    // of these messages has to be followed in the masking.
    EXPECT_EQ(MensajeTexto::paraDiagnostico("0", {"0", "1234", "secreto", "Qt"}), "0|(login record)");
    EXPECT_EQ(MensajeTexto::paraDiagnostico("17", {"mesa", "clave", "2"}), "17|mesa|***|2");
    EXPECT_EQ(MensajeTexto::paraDiagnostico("27", {"mesa", "clave"}), "27|mesa|***");
    EXPECT_EQ(MensajeTexto::paraDiagnostico("10", {"m", "5", "5", "4", "priv", "con", "0", "clave", "a;b"}),
              "10|m|5|5|4|priv|con|0|***|a;b");
    EXPECT_EQ(MensajeTexto::paraDiagnostico("17", {"mesa"}), "17|mesa"); // short lists are fine
    EXPECT_EQ(MensajeTexto::paraDiagnostico("2", {"hola"}), "2|hola");
    // A long argument is shortened as well: 100000 characters must come out as fewer than 500.
    EXPECT_LT(MensajeTexto::paraDiagnostico("4", {QString(100000, QLatin1Char('a'))}).size(), 500);
}

TEST(RegistroLogin, holdsTheEightArgumentsInTheServersOrder)
{
    // A fixed offset of 3600 seconds keeps the expected text independent of the machine's own time
    // zone.
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone(3600));
    // Six inputs become eight arguments: system and browser share one, joined by " >> ", and "0",
    // "Qt" and "PM,RS,CP" are constants.
    EXPECT_EQ(RegistroLogin::armar("1234", "pw", "6.4.2", "Linux 6.1", "Chrome", t),
              QStringList({"0", "1234", "pw", "Qt", "6.4.2", "Linux 6.1 >> Chrome",
                           "Tue Mar 5 09:07:03 GMT+0100 2024", "PM,RS,CP"}));
}

TEST(RegistroLogin, writesTheLocalTimeWithItsSignedOffset)
{
    EXPECT_EQ(RegistroLogin::fecha(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), QTimeZone(-3 * 3600))),
              "Sun Dec 31 23:59:59 GMT-0300 2023");
    // 5 * 3600 + 1800 seconds is five and a half hours, written +0530 as hours and minutes and not
    // as a decimal fraction.
    EXPECT_EQ(RegistroLogin::fecha(QDateTime(QDate(2024, 7, 15), QTime(0, 0, 0), QTimeZone(5 * 3600 + 1800))),
              "Mon Jul 15 00:00:00 GMT+0530 2024");
    EXPECT_EQ(RegistroLogin::fecha(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0), QTimeZone(0))),
              "Mon Jan 1 12:00:00 GMT+0000 2024");
}

TEST(RegistroLogin, theLastBrowserWordThatMatchesWins)
{
    // Last means last in the order the words are tried, not in the text: "Chrome/120 Safari/537"
    // ends with Safari and still gives Chrome.
    const QList<std::pair<QString, QString>> cases{
        {"Mozilla/5.0 AppleWebKit Safari/605", "Safari"},
        {"Mozilla/5.0 Gecko Firefox/120", "Firefox"},
        {"Mozilla/5.0 AppleWebKit Chrome/120 Safari/537", "Chrome"},
        {"Mozilla/4.0 (compatible; MSIE 8.0)", "Internet Explorer"},
        {"Opera/9.80 Presto", "Opera"},
        {"Chrome Opera", "Opera"},
        {"curl/8.0", "[Unknown Browser]"},
        {"", "[Unknown Browser]"},
    };
    for (const auto& [ua, word] : cases)
        EXPECT_EQ(RegistroLogin::palabraNavegador(ua), word) << ua.toStdString();
}

TEST(MensajeTexto, theArgumentsAreReadWhereTheyLieInTheText)
{
    // Five arguments follow the code: 100, Ana, two empty ones and 7, at indexes 0 to 4.
    const auto m = MensajeTexto::leer(QStringLiteral("x4|100|Ana|||7"));
    ASSERT_TRUE(m.has_value());
    const ArgumentosRecibidos& a = m->argumentos;
    EXPECT_EQ(a.size(), 5);
    EXPECT_EQ(a.vista(1), u"Ana");
    EXPECT_TRUE(a.vista(2).isEmpty());
    EXPECT_EQ(a.at(4), "7");
    // Out of range: empty, or what the caller gives, never a read past the end.
    EXPECT_TRUE(a.at(5).isEmpty());
    EXPECT_TRUE(a.vista(-1).isEmpty());
    EXPECT_EQ(a.value(9, "d"), "d");
    EXPECT_EQ(a.mid(3), QStringList({"", "7"}));
    EXPECT_EQ(a.join('|'), "100|Ana|||7");
    // Made into a list once, and alike whether it came from a text or a list.
    const QStringList& lista = a;
    // Compares addresses, not contents: the conversion and lista() must hand out the same stored
    // list.
    EXPECT_EQ(&lista, &a.lista());
    EXPECT_EQ(a, ArgumentosRecibidos({"100", "Ana", "", "", "7"}));
    EXPECT_EQ(ArgumentosRecibidos({"x"}).vista(0), u"x");
    EXPECT_TRUE(ArgumentosRecibidos().isEmpty());
}
