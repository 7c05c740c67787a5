/*
 * Checks both directions of the start-parameter exchange without a network: building the request
 * from a social profile, and cleaning and parsing the answer. Parsing cleans the text first, and
 * reports faults through an error string that must not quote the answer, since it can hold a
 * password.
 */
#include "config/air/ServicioParametros.h"

#include "JsonPrinters.h"
#include "QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject perfil(const QByteArray& json)
{
    // Text that does not parse gives an empty object, so a typing slip in a test's JSON shows up
    // as missing members.
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(ServicioParametros, aFullProfileGivesEveryMemberOfTheRequest)
{
    const QJsonObject cuerpo = ServicioParametros::cuerpo(
        perfil(R"({"id":"1001","name":"Ana María López","gender":"female","locale":"es_ES",
                   "email":"ana@example.org","birthday":"01/02/1990",
                   "friends":{"data":[{"id":"11","name":"B"},{"id":"12"}]}})"),
        "tok", "S3CR3T", "Qt android");
    const QJsonObject esperado{
        {"token", "tok"},      {"idJugador", "1001"},      {"gender", "female"}, {"name", "Ana María López"},
        {"first_name", "Ana"}, {"last_name", "María"},     {"locale", "es_ES"},  {"email", "ana@example.org"},
        {"cant_amigos", "50"}, {"birthday", "01/02/1990"}, {"amigos", "11,12"},  {"moviles_secret", "S3CR3T"},
        {"os", "Qt android"},
    };
    EXPECT_EQ(cuerpo, esperado);
}

TEST(ServicioParametros, absentMembersAreEmptyAndAOneWordNameHasANullLastName)
{
    const QJsonObject cuerpo =
        ServicioParametros::cuerpo(perfil(R"({"id":"7","name":"Ana"})"), "t", "s", "os");
    // Absent text members are sent as empty strings. The last name is the exception: with one word
    // there is no second one, and the member is present but null.
    for (const char* miembro : {"email", "birthday", "gender", "locale", "amigos"}) {
        ASSERT_TRUE(cuerpo.value(miembro).isString()) << miembro;
        EXPECT_EQ(cuerpo.value(miembro).toString(), "") << miembro;
    }
    EXPECT_EQ(cuerpo.value("first_name").toString(), "Ana");
    ASSERT_TRUE(cuerpo.contains("last_name"));
    EXPECT_TRUE(cuerpo.value("last_name").isNull());
    // The member is written as null in the posted text.
    EXPECT_TRUE(QJsonDocument(cuerpo).toJson(QJsonDocument::Compact).contains(R"("last_name":null)"));
}

TEST(ServicioParametros, friendsWithoutAnIdAreLeftOutAndExtraBlanksDoNotMakeWords)
{
    // Numeric ids are accepted and written as text, so 7 becomes "7". The friend without an id
    // leaves no gap, giving "1,2" and not "1,,2". Splitting on single blanks would have made empty
    // words from this name.
    const QJsonObject cuerpo = ServicioParametros::cuerpo(
        perfil(R"({"id":7,"name":"  Ana   Lía ","friends":{"data":[{"id":"1"},{},{"id":2}]}})"), "t", "s",
        "os");
    EXPECT_EQ(cuerpo.value("idJugador").toString(), "7");
    EXPECT_EQ(cuerpo.value("first_name").toString(), "Ana");
    EXPECT_EQ(cuerpo.value("last_name").toString(), "Lía");
    EXPECT_EQ(cuerpo.value("amigos").toString(), "1,2");
}

TEST(ServicioParametros, theAddressIsTheServiceApiFolderAndTheScript)
{
    EXPECT_EQ(ServicioParametros::direccion("https://juego.example/", "flashvars.php"),
              QUrl("https://juego.example/API/flashvars.php"));
}

TEST(ServicioParametros, cleaningRemovesTheFirstByteOrderMarkAndRewritesTheFirstTodoOnly)
{
    EXPECT_EQ(ServicioParametros::limpiar("\xEF\xBB\xBF{\"a\":\"TODO y TODO\"}"),
              u"{\"a\":\"también y TODO\"}");
    // The first mark is removed even though it is not at the start, and the second survives as the
    // character U+FEFF.
    EXPECT_EQ(ServicioParametros::limpiar("{}\xEF\xBB\xBF\xEF\xBB\xBF"), QString("{}") + QChar(0xFEFF));
    EXPECT_EQ(ServicioParametros::limpiar("{}"), "{}");
}

TEST(ServicioParametros, readingReportsTheKindAndOffsetOfAFaultButNoneOfTheText)
{
    QString error;
    EXPECT_TRUE(ServicioParametros::leer("\xEF\xBB\xBF{\"idiomaWeb\":\"es\"}", &error).has_value());
    // The text breaks off after a comma, so the fault lies behind the password; the message gives
    // a position and none of the text.
    EXPECT_FALSE(ServicioParametros::leer("{\"passwordWeb\":\"hunter2\",", &error).has_value());
    EXPECT_TRUE(error.contains("offset")) << error.toStdString();
    EXPECT_FALSE(error.contains("hunter2"));
    // An array is valid JSON, so the parser raises no fault and a separate check has to reject it.
    EXPECT_FALSE(ServicioParametros::leer("[1,2]", &error).has_value());
    EXPECT_EQ(error, "not an object");
}
