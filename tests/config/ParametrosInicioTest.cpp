/*
 * Tests how raw start variables become a complete map before a holder reads them.
 * validateStartVars edits the map in place, with the page's value first, then the deployment's,
 * then a plain default; the scrambler key is the exception, as the page has no say in it.
 * validateMobileVars instead returns a new map from JSON game data. The conversion helpers entero,
 * lista, texto and desdeJson are checked directly, without starting a holder.
 */
#include "ConfigFixture.h"
#include "config/LimitesConfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

using P = ParametrosInicio;

class ParametrosInicioTest : public ConfigFixture {};

TEST_F(ParametrosInicioTest, aPageWithoutParametersGetsEveryPlainDefault)
{
    QVariantMap vars;
    P::validateStartVars(vars);
    // The defaults are compared as text. The last entry is derived: puertos is puertoWeb repeated
    // for the current room, and room 1 gives a single "8185".
    const QList<std::pair<const char*, const char*>> esperados = {
        {"idiomaWeb", "es"},
        {"modalidadWeb", "truco_uy"},
        {"gameName", "Hokm"},
        {"rozamiento", "50"},
        {"rozamientoGrande", "20"},
        {"apuestaBase", "1"},
        {"multiplicadorPuntos", "1|1|1|1|1|1|1"},
        {"listaIdiomas", "en|es"},
        {"puertoWeb", "8185"},
        {"salas", "1|Sala 1"},
        {"salaActual", "1"},
        {"puertos", "8185"},
    };
    for (const auto& [nombre, valor] : esperados)
        EXPECT_EQ(vars.value(nombre).toString(), QString::fromLatin1(valor)) << nombre;
}

TEST_F(ParametrosInicioTest, deploymentSettingsAreDefaultsOnlyWhenTheDeploymentHasThem)
{
    // This pass has to run before desplegar, while the deployment is still empty. The names must
    // be absent from the map, not merely empty.
    QVariantMap sinDespliegue;
    P::validateStartVars(sinDespliegue);
    for (const char* nombre :
         {"servidorWeb", "xmlIdiomasWeb", "urlAnimaciones", "adList", "rewardVideoURL", "AdMobID",
          "idJugadorWeb", "nickWeb", "passwordWeb", "urlRankingSemanal", "semillaWeb", "mailerDaemonWeb"})
        EXPECT_FALSE(sinDespliegue.contains(nombre)) << nombre;

    // Two settings reach the map under another name: urlWeb supplies urlRankingSemanal, and
    // semilla supplies semillaWeb.
    desplegar({{"servidorWeb", "juego.example.org"},
               {"xmlIdiomasWeb", "https://cdn.example.org/lang/idioma"},
               {"idJugadorWeb", "77"},
               {"urlWeb", "https://www.example.org"},
               {"semilla", "abcdefg"}});
    QVariantMap vars{{"idJugadorWeb", "12"}};
    P::validateStartVars(vars);
    EXPECT_EQ(vars.value("servidorWeb").toString(), "juego.example.org");
    EXPECT_EQ(vars.value("xmlIdiomasWeb").toString(), "https://cdn.example.org/lang/idioma");
    EXPECT_EQ(vars.value("idJugadorWeb").toString(), "12"); // the page's value wins
    EXPECT_EQ(vars.value("urlRankingSemanal").toString(), "https://www.example.org");
    EXPECT_EQ(vars.value("semillaWeb").toString(), "abcdefg");
}

TEST_F(ParametrosInicioTest, nullGetsTheDefaultButAnEmptyTextStays)
{
    // A null counts as missing and takes the default, whereas an empty text is a value in its own
    // right and is kept.
    QVariantMap vars{{"idiomaWeb", QVariant::fromValue(nullptr)}, {"gameName", ""}};
    P::validateStartVars(vars);
    EXPECT_EQ(vars.value("idiomaWeb").toString(), "es");
    EXPECT_EQ(vars.value("gameName").toString(), "");
}

TEST_F(ParametrosInicioTest, portsDefaultRepeatsThePortOncePerRoomUpToTheCurrentOne)
{
    // Each pair holds the current room and the number of ports expected. A fraction is cut, so
    // "2.9" gives 2; zero, negative and unreadable rooms still give one port. The huge room is
    // held to MAX_SALAS, which keeps a page's number from deciding how long the list grows.
    const QList<std::pair<QString, int>> casos = {
        {"3", 3},   {"1", 1}, {"0", 1},   {"-2", 1},
        {"abc", 1}, {"", 1},  {"2.9", 2}, {"99999999999", LimitesConfig::MAX_SALAS},
    };
    for (const auto& [sala, cantidad] : casos) {
        QVariantMap vars{{"salaActual", sala}, {"puertoWeb", "9000"}};
        P::validateStartVars(vars);
        const QStringList puertos = vars.value("puertos").toString().split(u'|');
        EXPECT_EQ(puertos.size(), cantidad) << sala.toStdString();
        EXPECT_EQ(puertos.first(), "9000");
    }
    // Ports that were given are left alone even when they are too few, here two for room 3.
    // Servidor reports that mismatch later, through errorConfiguracion().
    QVariantMap dados{{"salaActual", "3"}, {"puertos", "1|2"}};
    P::validateStartVars(dados);
    EXPECT_EQ(dados.value("puertos").toString(), "1|2");
}

TEST_F(ParametrosInicioTest, thePageNeverSetsTheScramblerKey)
{
    // Without a deployed key the page's value is removed, not kept as a fallback, so the name
    // disappears from the map.
    QVariantMap vars{{"semillaWeb", "zzzzzzz"}};
    P::validateStartVars(vars);
    EXPECT_FALSE(vars.contains("semillaWeb"));

    desplegar({{"semilla", "qwertyu"}});
    QVariantMap otra{{"semillaWeb", "zzzzzzz"}};
    P::validateStartVars(otra);
    EXPECT_EQ(otra.value("semillaWeb").toString(), "qwertyu");
}

TEST_F(ParametrosInicioTest, theMailerComesFromTheDeploymentAndIsNeverMadeUpFromTheHost)
{
    // A host and a modality are both present, and still no mailer address may be built from them.
    QVariantMap sin{{"servidorWeb", "juego.example.org"}, {"modalidadWeb", "conga"}};
    P::validateStartVars(sin);
    EXPECT_FALSE(sin.contains("mailerDaemonWeb"));
    Despliegue::aplicar(QVariantMap{{"mailerDaemonWeb", "https://m.example.org/f.php"}});
    QVariantMap con{{"servidorWeb", "juego.example.org"}};
    P::validateStartVars(con);
    EXPECT_EQ(con.value("mailerDaemonWeb").toString(), "https://m.example.org/f.php");
}

TEST_F(ParametrosInicioTest, advertListIsSplitWhenItIsText)
{
    QVariantMap texto{{"adList", "inter|video"}};
    P::validateStartVars(texto);
    EXPECT_EQ(texto.value("adList").toStringList(), QStringList({"inter", "video"}));

    // A value that is already a list must come through whole. It is read with P::lista because the
    // stored variant may hold a QVariantList and not a QStringList.
    QVariantMap lista{{"adList", QVariantList{"a", "b"}}};
    P::validateStartVars(lista);
    EXPECT_EQ(P::lista(lista.value("adList")), QStringList({"a", "b"}));

    // A list taken from the deployment is split in the same way as one from the page.
    desplegar({{"adList", "d1|d2"}});
    QVariantMap desplegada;
    P::validateStartVars(desplegada);
    EXPECT_EQ(desplegada.value("adList").toStringList(), QStringList({"d1", "d2"}));
}

TEST_F(ParametrosInicioTest, wholeNumbersAreZeroForAnythingThatIsNoNumber)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    // Text is trimmed and must be a number to its end: " 7 " gives 7 and "12abc" gives 0.
    // Fractions are cut toward zero, so "-3.5" gives -3. Values outside the range of int stop at
    // its limits, as 1e20 does at MAX, but "inf" and "nan" give 0, and so do an invalid variant
    // and a list.
    const QList<std::pair<QVariant, int>> casos = {
        {"50", 50},
        {" 7 ", 7},
        {"abc", 0},
        {"", 0},
        {"2.9", 2},
        {"-3.5", -3},
        {"12abc", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e20", MAX},
        {"-1e20", std::numeric_limits<int>::min()},
        {12.7, 12},
        {qlonglong(8185), 8185},
        {QVariant(), 0},
        {QVariantList{1}, 0},
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(P::entero(valor), esperado) << valor.toString().toStdString();
}

TEST_F(ParametrosInicioTest, jsonNumbersReadAsText)
{
    // JSON has a single number type, so a port could come out as a decimal or in exponent form;
    // the text must be plain "8185", while 0.5 keeps its fraction.
    const auto obj = QJsonDocument::fromJson(R"({"puertoWeb": 8185, "apuestaBase": 0.5})").object();
    const QVariantMap vars = P::desdeJson(obj);
    EXPECT_EQ(P::texto(vars, "puertoWeb"), "8185");
    EXPECT_EQ(P::texto(vars, "apuestaBase"), "0.5");
}

TEST_F(ParametrosInicioTest, gameDataDefaultsForAbsentNullOrOddContent)
{
    desplegar({{"SERVER_URL", "https://api.example.org/"}, {"fbAppID", "123"}});
    // Content that is absent, null, not an object or an empty object must all lead to the same
    // result: deployed values where there are any, plain defaults for the rest.
    for (const QJsonValue& contenido : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null),
                                        QJsonValue(5), QJsonValue(QJsonObject{})}) {
        const QVariantMap datos = P::validateMobileVars(contenido);
        EXPECT_EQ(datos.value("modalidad").toString(), "handandfoot");
        EXPECT_EQ(datos.value("SERVER_URL").toString(), "https://api.example.org/");
        EXPECT_EQ(datos.value("fbAppID").toString(), "123");
        EXPECT_EQ(datos.value("listaIdiomas").toString(), "en|es");
    }
    // Fields present in the game data win over the defaults.
    const QVariantMap propio =
        P::validateMobileVars(QJsonObject{{"modalidad", "burako"}, {"listaIdiomas", "es"}});
    EXPECT_EQ(propio.value("modalidad").toString(), "burako");
    EXPECT_EQ(propio.value("listaIdiomas").toString(), "es");
}
