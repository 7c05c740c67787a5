/*
 * Tests how Servidor turns validated start variables into a host, rooms and the port of the
 * current room. Rooms and ports are matched by position, and the current room is a position
 * counted from 1. Rooms arrive as text from the page or as a JSON object from the mobile service.
 * A bad setup does not throw: puerto() gives 0 for an unusable port, and errorConfiguracion()
 * lists the problems as codes with numbers.
 */
#include "ConfigFixture.h"
#include "config/LimitesConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

class ServidorTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it clears the deployment, so values deployed before it would be
        // lost.
        ConfigFixture::SetUp();
        desplegar({{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
    }
    // The mobile service's answer, rooms as an object.
    static void iniciarMovil(const char* json)
    {
        QVariantMap vars = ParametrosInicio::desdeJson(QJsonDocument::fromJson(json).object());
        ParametrosInicio::validateStartVars(vars);
        Servidor::fromStartVars(vars);
    }
};

TEST_F(ServidorTest, textRoomsPairUpAndTheCurrentRoomPicksItsPort)
{
    iniciarWeb({{"salas", "1|Norte|2|Sur"}, {"puertos", "8185|8186"}, {"salaActual", "2"}});
    EXPECT_EQ(Servidor::host(), "juego.example.org");
    EXPECT_EQ(Servidor::salas(), QStringList({"1", "Norte", "2", "Sur"}));
    EXPECT_EQ(Servidor::puerto(), 8186);
    EXPECT_EQ(Servidor::semilla(), "abcdefg");
    EXPECT_TRUE(Servidor::errorConfiguracion().isEmpty());
    // Changing the room picks the port again from the stored list, without a new start.
    Servidor::setSalaActual("1");
    EXPECT_EQ(Servidor::puerto(), 8185);
}

TEST_F(ServidorTest, currentRoomThreeWithoutPortsUsesTheThirdDefaultPort)
{
    iniciarWeb({{"salaActual", "3"}});
    EXPECT_EQ(Servidor::puertos(), QStringList(3, "8185"));
    EXPECT_EQ(Servidor::puerto(), 8185);
    EXPECT_TRUE(Servidor::errorConfiguracion().isEmpty());
}

TEST_F(ServidorTest, tooFewPortsForTheCurrentRoomIsAConfigurationError)
{
    // Room 3 has no third port, so the problem carries {3, 2}: the room asked for and the ports
    // available.
    iniciarWeb({{"salas", "1|A|2|B|3|C"}, {"puertos", "8185|8186"}, {"salaActual", "3"}});
    EXPECT_EQ(Servidor::puerto(), 0);
    EXPECT_EQ(Servidor::errorConfiguracion(),
              QList<Servidor::Problema>({{Servidor::Problema::SalaSinPuerto, {3, 2}}}));
    for (const char* sala : {"0", "-1", "abc", "99999999999"}) {
        Servidor::setSalaActual(sala);
        EXPECT_EQ(Servidor::puerto(), 0) << sala;
        EXPECT_FALSE(Servidor::errorConfiguracion().isEmpty()) << sala;
    }
}

TEST_F(ServidorTest, aPortThatIsNoPortIsAConfigurationError)
{
    for (const char* puerto : {"abc", "0", "70000", ""}) {
        // The empty text is kept as a value, so it is reported as a bad port and not replaced by
        // 8185. The 1 in the problem is the current room's position.
        iniciarWeb({{"puertos", puerto}});
        EXPECT_EQ(Servidor::puerto(), 0) << puerto;
        EXPECT_EQ(Servidor::errorConfiguracion(),
                  QList<Servidor::Problema>({{Servidor::Problema::PuertoInvalido, {1}}}))
            << puerto;
    }
}

TEST_F(ServidorTest, missingHostOrKeyIsReportedWithoutShowingTheKey)
{
    // SetUp has already deployed a host, and applying a new map does not remove names it leaves
    // out, so the deployment is emptied first.
    Despliegue::limpiar();
    desplegar({{"semilla", "ABCDEFG"}});
    iniciarWeb();
    EXPECT_EQ(
        Servidor::errorConfiguracion(),
        QList<Servidor::Problema>({{Servidor::Problema::FaltaServidor, {}},
                                   {Servidor::Problema::ClaveInvalida, {LimitesConfig::LARGO_SEMILLA}}}));
    EXPECT_EQ(Servidor::puerto(), 8185);
}

TEST_F(ServidorTest, roomObjectGivesLobbyNamesInKeyOrderAndPicksThePosition)
{
    // Keys are ordered as numbers, 1, 2, 10, where text order would put 10 before 2. The current
    // room "10" is a key and becomes its position, 3, which picks port 8190. Ports may be numbers
    // or text.
    iniciarMovil(R"({"salas": {"10": 8190, "2": "8186", "1": 8185}, "salaActual": "10"})");
    EXPECT_EQ(Servidor::salas(), QStringList({"1", "Lobby 1", "2", "Lobby 2", "10", "Lobby 10"}));
    EXPECT_EQ(Servidor::puertos(), QStringList({"8185", "8186", "8190"}));
    EXPECT_EQ(Servidor::salaActual(), "3");
    EXPECT_EQ(Servidor::puerto(), 8190);
}

TEST_F(ServidorTest, roomObjectWithoutTheCurrentKeyKeepsTheCurrentRoomText)
{
    // "2" is not a key here, so it stays as it is and counts as a position: the second port, 9006.
    // "7" below is neither a key nor a position in the list, and gives port 0.
    iniciarMovil(R"({"salas": {"5": 9005, "6": 9006}, "salaActual": "2"})");
    EXPECT_EQ(Servidor::salaActual(), "2");
    EXPECT_EQ(Servidor::puerto(), 9006); // position 2 of the list
    iniciarMovil(R"({"salas": {"5": 9005, "6": 9006}, "salaActual": "7"})");
    EXPECT_EQ(Servidor::salaActual(), "7");
    EXPECT_EQ(Servidor::puerto(), 0);
    EXPECT_FALSE(Servidor::errorConfiguracion().isEmpty());
}
