/*
 * Follows a language file from the switch that requests it, through its reply or failure, to the
 * lookups and labelling functions that show its texts. cambiarIdioma leaves a request in the fake
 * Http, and the test answers it by index with responder or fallar, which runs the callback before
 * returning. Retries and packaged files wait on the manual scheduler instead of a real clock. The
 * indexes count all requests of a test, so an added switch shifts the ones after it.
 */
#include "../config/FakeDevice.h"
#include "IdiomaFixture.h"

#include <QObject>
#include <stdexcept>

class IdiomaTest : public IdiomaFixture {};

TEST_F(IdiomaTest, theServiceNeedsTheOptionsAndLooksUpNothingBeforeIt)
{
    // SetUp has already loaded the options, so they are removed again to reach the state before
    // start-up.
    Opciones::reiniciar();
    EXPECT_FALSE(Idioma::isReady());
    // The static lookups can be called before the service exists and give an empty text, while
    // getInstance() throws.
    EXPECT_EQ(Idioma::getEtiqueta("reconectar"), "");
    try {
        Idioma::getInstance();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Opciones no configuradas!");
    }
}

TEST_F(IdiomaTest, aSwitchRequestsTheFileOnceWithTheVersion)
{
    Idioma::getInstance().cambiarIdioma("en");
    Idioma::getInstance().cambiarIdioma("en");
    // The second switch finds the same language already requested and sends nothing. ASSERT stops
    // the test here, since the next line indexes the list.
    ASSERT_EQ(http->pedidos.size(), 1u);
    EXPECT_EQ(http->pedidos[0].url, QUrl("https://cdn.example.org/lang/idioma-en.xml?v=WEB_0.0.1"));
    EXPECT_EQ(Opciones::idioma(), "en");
}

TEST_F(IdiomaTest, aPlainWebBaseIsFetchedOverHttps)
{
    configurar({{"xmlIdiomasWeb", "http://cdn.example.org/idioma"}});
    Idioma::getInstance().cambiarIdioma("es");
    ASSERT_EQ(http->pedidos.size(), 1u);
    EXPECT_EQ(http->pedidos[0].url.scheme(), "https");
    EXPECT_EQ(Idioma::getInstance().getFlagUrl("es"), "https://cdn.example.org/idioma-es.png");
    // "fr" is not among the offered languages, so it has no flag address.
    EXPECT_EQ(Idioma::getInstance().getFlagUrl("fr"), "");
}

TEST_F(IdiomaTest, aCodeNotOfferedLoadsTheFirstOfferedLanguage)
{
    Idioma::getInstance().cambiarIdioma("fr");
    ASSERT_EQ(http->pedidos.size(), 1u);
    // The offered list is "en|es", so an unknown code falls back to "en".
    EXPECT_TRUE(http->pedidos[0].url.path().endsWith("idioma-en.xml"));
    // Spanish comes first in this file, which shows that the language is picked by its code and
    // not by its place.
    http->responder(0, archivo({{"es", "Hola"}, {"en", "Hello"}}));
    EXPECT_EQ(Idioma::getEtiqueta("saludo"), "Hello");
    // The option keeps the code that was asked for; validateIdioma is what turns it into an
    // offered one.
    EXPECT_EQ(Opciones::idioma(), "fr");
    EXPECT_EQ(Idioma::getInstance().validateIdioma("fr"), "en");
    EXPECT_EQ(Idioma::getInstance().validateIdioma("es"), "es");
}

TEST_F(IdiomaTest, lookupsReadEachSectionAsWritten)
{
    Idioma::getInstance().cambiarIdioma("es");
    // Each entry stands for one reading rule: a block of another language ahead of the wanted one,
    // repeated ids, an entry without an id, inline markup, an empty text, an element with an
    // unusual name, and a section that is not known.
    http->responder(0, R"(<?xml version="1.0" encoding="UTF-8"?>
<idiomas>
  <idioma id="en"><etiquetas><etiqueta id="doble">wrong language</etiqueta></etiquetas></idioma>
  <idioma id="es">
    <errores><error id="noPuedeTirar">No puedes tirar</error><error id="repetido">primero</error>
      <error id="repetido">segundo</error></errores>
    <etiquetas>
      <etiqueta id="espacios">  con espacios
 y salto </etiqueta>
      <etiqueta>sin id</etiqueta>
      <etiqueta id="doble">primero</etiqueta>
      <etiqueta id="doble">segundo</etiqueta>
      <etiqueta id="marcado">Hola <b>mundo</b> &amp; más</etiqueta>
      <etiqueta id="vacio"></etiqueta>
    </etiquetas>
    <acciones><accion id="truco">Truco</accion></acciones>
    <resultados><x id="ganaste">¡Ganaste!</x></resultados>
    <palos><palo id="O">oros</palo></palos>
    <otra><etiqueta id="fuera">no se lee</etiqueta></otra>
  </idioma>
</idiomas>)");
    EXPECT_EQ(Idioma::getEtiqueta("espacios"), "  con espacios\n y salto ");
    // A repeated id is settled differently by section: among labels the last text wins, among
    // errors the first.
    EXPECT_EQ(Idioma::getEtiqueta("doble"), "segundo");
    EXPECT_EQ(Idioma::getError("repetido"), "primero");
    // Inline tags and the escaped ampersand come back as written in the file, not decoded, so the
    // result is still markup.
    EXPECT_EQ(Idioma::getEtiqueta("marcado"), "Hola <b>mundo</b> &amp; más");
    EXPECT_EQ(Idioma::getEtiqueta("vacio"), "");
    EXPECT_EQ(Idioma::getAccion("truco"), "Truco");
    // The entry is written as an x element: within a section the id counts, not the element's
    // name.
    EXPECT_EQ(Idioma::getResultado("ganaste"), "¡Ganaste!");
    EXPECT_EQ(Idioma::getPalo("O"), "oros");
    // Ids are case-sensitive; the file has "noPuedeTirar".
    EXPECT_EQ(Idioma::getError("NoPuedeTirar"), "");
    EXPECT_EQ(Idioma::getEtiqueta("fuera"), "");
    EXPECT_EQ(Idioma::getEtiqueta("noExiste"), "");
    EXPECT_EQ(Idioma::getTagInfo(), 0);
}

TEST_F(IdiomaTest, placeholdersAreReplacedAtTheirFirstOccurrenceOnly)
{
    // Each case holds the text, the mark, the value and the expected result. In "% de %" only the
    // first mark is filled, giving "5 de %", so a text with two equal marks needs two calls. A
    // text without the mark comes back unchanged.
    const QList<std::tuple<QString, QString, QString, QString>> casos = {
        {"% de %", "%", "5", "5 de %"},
        {"Precio: # y #", "#", "0.5", "Precio: 0.5 y #"},
        {"$1 te invita a $2 ($1)", "$1", "Ana", "Ana te invita a $2 ($1)"},
        {"$1 juega $2", "$2", "Truco", "$1 juega Truco"},
        {"sin marca", "%", "5", "sin marca"},
    };
    for (const auto& [texto, marca, valor, esperado] : casos)
        EXPECT_EQ(Idioma::reemplazar(texto, marca, valor), esperado);
}

TEST_F(IdiomaTest, labellingRunsAtOnceAndAfterEveryLoadOncePerRegistration)
{
    QObject vista;
    QStringList vistos;
    Idioma::getInstance();
    Idioma::registrar(&vista, [&] { vistos << Idioma::getEtiqueta("saludo"); });
    Idioma::registrar(&vista, [&] { vistos << "otra vez:" + Idioma::getEtiqueta("saludo"); });
    // Both functions ran on being registered, before any file was loaded, hence the empty texts.
    EXPECT_EQ(vistos, QStringList({"", "otra vez:"}));

    Idioma::getInstance().cambiarIdioma("es");
    http->responder(0, archivo("es", "Hola"));
    // Two calls from registering plus one from the load: the second lambda took the place of the
    // first for the same owner. Had both been kept, there would be four.
    EXPECT_EQ(vistos.size(), 3);
    EXPECT_EQ(vistos.last(), "otra vez:Hola");

    Idioma::desregistrar(&vista);
    Idioma::getInstance().cambiarIdioma("en");
    http->responder(1, archivo("en", "Hello"));
    EXPECT_EQ(vistos.size(), 3);
}

TEST_F(IdiomaTest, labellingFunctionsRunInRegistrationOrderAndMethodsRegisterToo)
{
    struct Vista : QObject {
        QStringList* registro = nullptr;
        void etiquetar() { *registro << "metodo"; }
    };
    QStringList orden;
    Vista a;
    a.registro = &orden;
    QObject b;
    Idioma::getInstance().cambiarIdioma("es");
    Idioma::registrar(&a, &Vista::etiquetar);
    Idioma::registrar(&b, [&] { orden << "b"; });
    Idioma::registrar(&a, [&] { orden << "a"; });
    // Registering has already run each function once; only the round after the load is of
    // interest.
    orden.clear();
    http->responder(0, archivo("es", "Hola"));
    // The lambda of a did not replace its method, so the two are separate registrations, and each
    // keeps its own place in the order, with b between them.
    EXPECT_EQ(orden, QStringList({"metodo", "b", "a"}));
    // Removing the method by its pointer leaves the lambda of the same owner registered, as the
    // last check shows.
    Idioma::desregistrar(&a, &Vista::etiquetar);
    Idioma::desregistrarTodo(&b);
    orden.clear();
    Idioma::getInstance().cambiarIdioma("en");
    http->responder(1, archivo("en", "Hello"));
    EXPECT_EQ(orden, QStringList({"a"}));
}

TEST_F(IdiomaTest, aDestroyedOwnerIsNeverLabelledAgain)
{
    QStringList llamadas;
    auto* primera = new QObject;
    auto* ultima = new QObject;
    QObject verdugo;
    // Has to be false while registering, because registrar runs the function at once.
    bool borrar = false;
    Idioma::getInstance().cambiarIdioma("es");
    Idioma::registrar(primera, [&] { llamadas << "primera"; });
    // A view whose labelling destroys another view in the same round.
    Idioma::registrar(&verdugo, [&] {
        if (borrar)
            delete ultima;
    });
    // Registered after verdugo on purpose: rounds run in registration order, so this owner is
    // destroyed when its turn is still to come.
    Idioma::registrar(ultima, [&] { llamadas << "ultima"; });
    // The other case, an owner destroyed between rounds.
    delete primera;
    llamadas.clear();
    borrar = true;
    // One load only while borrar is set, since a second round would delete ultima again.
    http->responder(0, archivo("es", "Hola"));
    EXPECT_TRUE(llamadas.isEmpty());
}

TEST_F(IdiomaTest, aLoadForALanguageNoLongerCurrentIsIgnored)
{
    QObject vista;
    int llamadas = 0;
    auto& idioma = Idioma::getInstance();
    idioma.cambiarIdioma("es");
    http->responder(0, archivo("es", "Hola"));
    Idioma::registrar(&vista, [&] { ++llamadas; });
    // Drops the call made by registering, so that the counter shows loads alone.
    llamadas = 0;

    idioma.cambiarIdioma("en");
    idioma.cambiarIdioma("es");
    // Going back to Spanish asks for its file again, although its texts were loaded before and are
    // still shown.
    ASSERT_EQ(http->pedidos.size(), 3u);
    http->responder(1, archivo("en", "Hello")); // late file of a language left behind
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(Idioma::getEtiqueta("saludo"), "Hola");
    // The latest request is the one that counts: it replaces the texts and labels the views once.
    http->responder(2, archivo("es", "Hola de nuevo"));
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(Idioma::getEtiqueta("saludo"), "Hola de nuevo");
}

TEST_F(IdiomaTest, aBrokenFileLeavesThePreviousTexts)
{
    QObject vista;
    int llamadas = 0;
    auto& idioma = Idioma::getInstance();
    idioma.cambiarIdioma("es");
    http->responder(0, archivo("es", "Hola"));
    Idioma::registrar(&vista, [&] { ++llamadas; });
    llamadas = 0;
    // A tag closed out of order, a page cut short, an empty body, an undeclared entity, and a body
    // one byte over the size limit.
    const QList<QByteArray> rotos = {
        "<idiomas><idioma id=\"en\"><etiquetas><etiqueta id=\"saludo\">Hello</etiquetas></idioma></idiomas>",
        "<html><body>Error 502",
        "",
        "<idiomas><idioma id=\"en\">&desconocida;</idioma></idiomas>",
        QByteArray(Idioma::MAX_BYTES_ARCHIVO + 1, ' '),
    };
    for (const QByteArray& roto : rotos) {
        // Switches to the other language each round so that there is a new request to answer: en,
        // es, en, es, en.
        idioma.cambiarIdioma(idioma.validateIdioma(Opciones::idioma()) == "es" ? "en" : "es");
        http->responder(http->pedidos.size() - 1, roto);
        EXPECT_EQ(Idioma::getEtiqueta("saludo"), "Hola");
    }
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(scheduler->pendingCount(), 0); // a broken file is not asked for again
}

TEST_F(IdiomaTest, aFileWithoutTheCurrentLanguageEmptiesTheTexts)
{
    auto& idioma = Idioma::getInstance();
    idioma.cambiarIdioma("es");
    http->responder(0, archivo("es", "Hola"));
    idioma.cambiarIdioma("en");
    // Unlike a broken file, a well-formed one without the wanted language counts as loaded, so the
    // Spanish texts do not stay behind.
    http->responder(1, archivo("es", "Hola"));
    EXPECT_EQ(Idioma::getEtiqueta("saludo"), "");
}

TEST_F(IdiomaTest, anUnreachableFileIsAskedForAgainEverySecond)
{
    QObject vista;
    int llamadas = 0;
    Idioma::getInstance().cambiarIdioma("es");
    Idioma::registrar(&vista, [&] { ++llamadas; });
    llamadas = 0;
    for (size_t intento = 0; intento < 3; ++intento) {
        http->fallar(intento);
        // Stops one millisecond short to show that the retry does not come early; the next
        // millisecond brings it.
        scheduler->advance(Idioma::REINTENTO_MS - 1);
        EXPECT_EQ(http->pedidos.size(), intento + 1);
        scheduler->advance(1);
        ASSERT_EQ(http->pedidos.size(), intento + 2);
        EXPECT_EQ(http->pedidos.back().url, http->pedidos.front().url);
    }
    // Three failures after the first request made four in all, so the live one has index 3.
    http->responder(3, archivo("es", "Hola"));
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(Idioma::getEtiqueta("saludo"), "Hola");
    // Ten more waiting periods without a request show that a successful load ends the retries.
    scheduler->advance(10 * Idioma::REINTENTO_MS);
    EXPECT_EQ(http->pedidos.size(), 4u);
}

TEST_F(IdiomaTest, aSwitchDuringTheRetryWaitLoadsTheNewLanguage)
{
    auto& idioma = Idioma::getInstance();
    idioma.cambiarIdioma("es");
    http->fallar(0);
    // Asks at once instead of waiting for the retry of the Spanish file.
    idioma.cambiarIdioma("en");
    ASSERT_EQ(http->pedidos.size(), 2u);
    EXPECT_TRUE(http->pedidos[1].url.path().endsWith("idioma-en.xml"));
    scheduler->advance(Idioma::REINTENTO_MS);
    EXPECT_EQ(http->pedidos.size(), 2u); // the new request stands in for the retry
    // The new language gets its own retry when it fails, and that retry asks for English, not for
    // the file that failed first.
    http->fallar(1);
    scheduler->advance(Idioma::REINTENTO_MS);
    ASSERT_EQ(http->pedidos.size(), 3u);
    EXPECT_TRUE(http->pedidos[2].url.path().endsWith("idioma-en.xml"));
}

TEST_F(IdiomaTest, theAppReadsItsPackagedFiles)
{
    platform::Services::setDevice(nuevoFakeDevice());
    Opciones::reiniciar();
    // Replaces the start variables of SetUp with the mobile ones, under which the texts come from
    // the packaged files and no request is made.
    Opciones::fromMobileVars(ParametrosInicio::validateMobileVars(QJsonValue()));
    Idioma::getInstance().cambiarIdioma("es");
    EXPECT_EQ(Idioma::getEtiqueta("reconectar"), ""); // read on the next turn, like a reply
    // Runs the deferred read; the lookups stay empty until then.
    scheduler->flush();
    EXPECT_TRUE(http->pedidos.empty());
    EXPECT_EQ(Idioma::getEtiqueta("reconectar"), "Reconectar");
    Idioma::getInstance().cambiarIdioma("en");
    scheduler->flush();
    EXPECT_EQ(Idioma::getEtiqueta("reconectar"), "Reconnect");
    EXPECT_EQ(Idioma::getError("errorConexion"), "An error occurred connecting to the server");
}
