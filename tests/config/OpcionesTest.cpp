/*
 * Exercises the Opciones holder through both ways in: the web start of the fixture and the app's
 * game data followed by a start answer. Most tests start, then read the static getters; a few
 * start repeatedly without a reset to show which values outlast a later start. The fake device
 * supplies the language, maker and app version, and records the addresses that were opened.
 */
#include "ConfigFixture.h"

#include <QJsonObject>
#include <functional>
#include <stdexcept>

class OpcionesTest : public ConfigFixture {};

namespace {
// Turns the outcome of a call into text that can be compared. Only std::logic_error is caught, so
// another exception type fails the test by itself, and a call that does not throw yields "no
// error", which matches none of the expected messages.
template <class F> std::string mensajeDe(F f)
{
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST_F(OpcionesTest, readingBeforeTheStartFailsWithTheFixedMessages)
{
    // The calls are wrapped in lambdas so that they run inside mensajeDe and not while the list is
    // built. SetUp has reset the holders and no start has run, so setters must fail here just like
    // getters.
    const QList<std::function<void()>> opciones = {
        [] { Opciones::idioma(); },    [] { Opciones::setIdioma("en"); },
        [] { Opciones::modalidad(); }, [] { Opciones::xmlIdiomas(); },
        [] { Opciones::getAds(); },    [] { Opciones::apuestaBase(); },
        [] { Opciones::version(); },   [] { Opciones::needsUpdate(); },
        [] { Opciones::Upgrade(); },   [] { Opciones::tipoCambioVidas(); },
        [] { Opciones::urlWeb(); },
    };
    for (const auto& f : opciones)
        EXPECT_EQ(mensajeDe(f), "Opciones no configuradas!");
    const QList<std::function<void()>> servidor = {
        [] { Servidor::host(); },
        [] { Servidor::puerto(); },
        [] { Servidor::semilla(); },
        [] { Servidor::salas(); },
        [] { Servidor::setSalaActual("2"); },
        [] { Servidor::errorConfiguracion(); },
    };
    for (const auto& f : servidor)
        EXPECT_EQ(mensajeDe(f), "Servidor no configurado!");
    for (const auto& f :
         QList<std::function<void()>>{[] { DatosInicio::idJugador(); }, [] { DatosInicio::password(); }})
        EXPECT_EQ(mensajeDe(f), "Usuario no configurado!");
    // Platform facts need no holder.
    EXPECT_FALSE(Opciones::isApp());
}

TEST_F(OpcionesTest, aPageWithoutParametersStartsTrucoInSpanish)
{
    iniciarWeb();
    EXPECT_EQ(Opciones::modalidad(), "truco_uy");
    EXPECT_EQ(Opciones::idioma(), "es");
    EXPECT_EQ(Opciones::gameName(), "Hokm");
    EXPECT_EQ(Opciones::listaIdiomas(), "en|es");
    EXPECT_EQ(Opciones::version(), "WEB_0.0.1");
    EXPECT_EQ(Opciones::PackageName(), "WEB_truco_uy");
    EXPECT_EQ(Opciones::rozamiento(), 50);
    EXPECT_EQ(Opciones::rozamientoGrande(), 20);
    EXPECT_EQ(Opciones::apuestaBase(), 1);
    EXPECT_EQ(Opciones::multiplicadorPuntos(), QStringList(7, "1"));
    EXPECT_FALSE(Opciones::needsUpdate());
    EXPECT_TRUE(Opciones::SERVER_URL().isEmpty());
    EXPECT_EQ(Servidor::salas(), QStringList({"1", "Sala 1"}));
    EXPECT_EQ(Servidor::puerto(), 8185);
}

TEST_F(OpcionesTest, numbersThatAreNoNumbersReadAsZero)
{
    // A value that is present is never replaced by its default, so the unreadable "mucho" and the
    // empty text give 0 and not 50 and 20. The whole text has to be a number: "5x" gives 0, not 5.
    iniciarWeb({{"rozamiento", "mucho"},
                {"rozamientoGrande", ""},
                {"apuestaBase", "5x"},
                {"multiplicadorPuntos", "1|2|3"}});
    EXPECT_EQ(Opciones::rozamiento(), 0);
    EXPECT_EQ(Opciones::rozamientoGrande(), 0);
    EXPECT_EQ(Opciones::apuestaBase(), 0);
    EXPECT_EQ(Opciones::multiplicadorPuntos(), QStringList({"1", "2", "3"}));
}

TEST_F(OpcionesTest, advertIdsComeFromTheDeploymentAndAnEmptyPublisherIdDoesNotReplace)
{
    desplegar({{"adList", "inter|video"}, {"AdMobID", "pub-1"}});
    iniciarWeb();
    EXPECT_EQ(Opciones::getAds(), QStringList({"inter", "video"}));
    EXPECT_EQ(Opciones::AdMob_ID(), "pub-1");
    // The second start runs without a reset. The empty AdMobID counts as given, so validation does
    // not put the deployment's value in its place, and the holder has to keep "pub-1" from the
    // first start.
    iniciarWeb({{"AdMobID", ""}});
    EXPECT_EQ(Opciones::AdMob_ID(), "pub-1");
}

TEST_F(OpcionesTest, updateCheckComparesWholeNumbers)
{
    // Parts are compared as numbers from the left: 1.10.0 is newer than 1.9.5 because 10 > 9,
    // although it sorts lower as text. A missing part counts as 0, so 1.9 equals 1.9.0 while 1.9.1
    // is newer than 1.9. Text without numbers is not newer than 0.0.0.
    const QList<std::tuple<QString, QString, bool>> casos = {
        {"1.10.0", "1.9.5", true}, {"1.9.5", "1.10.0", false}, {"2.0.0", "1.99.99", true},
        {"1.9.6", "1.9.5", true},  {"1.9.5", "1.9.5", false},  {"1.9", "1.9.0", false},
        {"1.9.1", "1.9", true},    {"x.y.z", "0.0.0", false},
    };
    for (const auto& [tienda, app, nueva] : casos)
        EXPECT_EQ(Opciones::necesitaActualizar(tienda, app), nueva)
            << tienda.toStdString() << " vs " << app.toStdString();
}

TEST_F(OpcionesTest, storeVersionAndAddressTogetherRunTheCheck)
{
    iniciarWeb({{"storeURL", "https://store.example.org/app"}});
    EXPECT_EQ(Opciones::version(), "WEB_0.0.1");
    // The address of the previous start is not combined with this version: both must arrive in the
    // same start for the check to run.
    iniciarWeb({{"version", "9.0.0"}});
    EXPECT_EQ(Opciones::version(), "WEB_0.0.1");
    EXPECT_FALSE(Opciones::needsUpdate());

    // With both present, version() changes to the device's app version, 1.9.5, and the store's
    // 1.10.0 is compared with that.
    iniciarWeb({{"storeURL", "https://store.example.org/app"}, {"version", "1.10.0"}});
    EXPECT_EQ(Opciones::version(), "1.9.5");
    EXPECT_TRUE(Opciones::needsUpdate());
    Opciones::Upgrade();
    // ASSERT stops the test here if nothing was opened, since opened[0] would then be out of
    // range.
    ASSERT_EQ(device->opened.size(), 1);
    EXPECT_EQ(device->opened[0], QUrl("https://store.example.org/app"));

    // A later start with an older store version does not take the notice back.
    iniciarWeb({{"storeURL", "https://store.example.org/app"}, {"version", "1.0.0"}});
    EXPECT_TRUE(Opciones::needsUpdate());
}

TEST_F(OpcionesTest, upgradeOpensOnlyStoreAddresses)
{
    for (const QString& direccion :
         {QString("file:///etc/passwd"), QString("javascript:alert(1)"), QString("")}) {
        // The update notice survives a later start, so each address begins from a reset holder.
        // Version 5.0.0 is above the device's 1.9.5, which leaves the address as the reason that
        // nothing opens.
        Opciones::reiniciar();
        iniciarWeb({{"storeURL", direccion}, {"version", "5.0.0"}});
        Opciones::Upgrade();
    }
    EXPECT_TRUE(device->opened.isEmpty());
}

TEST_F(OpcionesTest, theAppKeepsItsGameDataLanguagesAndTakesTheAnswersLanguage)
{
    // The app flag is set before the game data is read, so the start that follows is treated as
    // the app's and not the page's.
    Opciones::setIsApp(true);
    Opciones::fromMobileVars(ParametrosInicio::validateMobileVars(QJsonObject{{"listaIdiomas", "es|pt"}}));
    EXPECT_EQ(Opciones::idioma(), "fr"); // the device language
    EXPECT_EQ(Opciones::modalidad(), "handandfoot");
    EXPECT_EQ(Opciones::xmlIdiomas(), "idioma");

    QVariantMap respuesta{{"listaIdiomas", "en"},
                          {"xmlIdiomasWeb", "https://cdn.example.org/idioma"},
                          {"modalidadWeb", "handandfoot"}};
    // The answer carries no idiomaWeb, so validation adds the default "es", and that replaces the
    // device's "fr". The answer's listaIdiomas and xmlIdiomasWeb are present too, yet the values
    // from the game data stay.
    ParametrosInicio::validateStartVars(respuesta);
    Opciones::fromStartVars(respuesta);
    EXPECT_EQ(Opciones::listaIdiomas(), "es|pt");
    EXPECT_EQ(Opciones::xmlIdiomas(), "idioma");
    EXPECT_EQ(Opciones::idioma(), "es");
    EXPECT_EQ(Opciones::PackageName(), "com.example.cartas");
}

TEST_F(OpcionesTest, platformFactsFollowTheDeviceMaker)
{
    // The fake maker is already "Google Android", but the fixture starts with the app flag off,
    // and a page is neither platform.
    EXPECT_FALSE(Opciones::isIOS());
    EXPECT_FALSE(Opciones::isAndroid());
    Opciones::setIsApp(true);
    EXPECT_TRUE(Opciones::isAndroid());
    // The maker is changed on the installed device after earlier reads, so this also requires the
    // platform to be worked out on each call and not remembered.
    device->maker = "Apple iOS";
    EXPECT_TRUE(Opciones::isIOS());
    EXPECT_FALSE(Opciones::isAndroid());
}

TEST_F(OpcionesTest, medalIsPackagedOnTheAppAndSecureOnTheGameHostOnTheWeb)
{
    // The host is given with http and the expected address has https; the picture's file name
    // comes from the modality.
    iniciarWeb({{"servidorWeb", "http://juego.example.org"}, {"modalidadWeb", "burako"}});
    EXPECT_EQ(Opciones::MedallonUrl(), "https://juego.example.org/medallones/burako.png");
    Opciones::setIsApp(true);
    EXPECT_EQ(Opciones::MedallonUrl(), "medallon.png");
}

TEST_F(OpcionesTest, pricesFromTheServerAreSettable)
{
    // A start must come first, as tipoCambioVidas() throws on an unconfigured holder.
    iniciarWeb();
    Opciones::setTipoCambioVidas({10, 45});
    Opciones::setCostoCambioNick(2.5);
    EXPECT_EQ(Opciones::tipoCambioVidas().one, 10);
    EXPECT_EQ(Opciones::tipoCambioVidas().full, 45);
    EXPECT_DOUBLE_EQ(Opciones::costoCambioNick(), 2.5);
}
