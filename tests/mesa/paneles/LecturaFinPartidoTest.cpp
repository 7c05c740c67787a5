/*
 * Checks the parsing of the messages around the end of a match, where lists of text fields become
 * plain structures. A confirmation gives a time and whether a new match begins, an answer gives a
 * set of steps to carry out, and the ranked result gives seconds, the number of winners and the
 * places. The functions are static and keep no state between calls, so each case stands alone.
 * Numbers from the fields are limited to the ranges in ConstantesPaneles.
 */
#include "UI/mesa/LecturaFinPartido.h"

#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/ConstantesPaneles.h"

using L = LecturaFinPartido;
using T = L::Respuesta::Tipo;

class Lectura : public PanelesFixture {};

TEST_F(Lectura, aConfirmationOfKindZeroOpensTheWindowAndAnyOtherRunsTheRematch)
{
    const auto abrir = L::leerConfirmacion({"x", "15000", "0"});
    // The result may be empty, so the test has to stop here before it is dereferenced.
    ASSERT_TRUE(abrir);
    EXPECT_TRUE(abrir->partidoNuevo);
    EXPECT_EQ(abrir->ms, 15000);
    const auto revancha = L::leerConfirmacion({"", "10000", "1"});
    ASSERT_TRUE(revancha);
    EXPECT_FALSE(revancha->partidoNuevo);
    EXPECT_EQ(revancha->ms, 10000);
    // The value doesn't fit in 32 bits, yet it must be cut to the maximum instead of wrapping
    // round or being rejected. A negative time becomes 0.
    EXPECT_EQ(L::leerConfirmacion({"", "99999999999", "0"})->ms, ConstantesPaneles::MAX_MS);
    EXPECT_EQ(L::leerConfirmacion({"", "-5", "0"})->ms, 0);
}

TEST_F(Lectura, aShortOrNonNumericConfirmationIsSkipped)
{
    // Both numbers must be present and numeric as a whole: "15000abc" is refused, not read as
    // 15000.
    for (const QStringList& c : {QStringList{}, QStringList{"", "15000"}, QStringList{"", "quince", "0"},
                                 QStringList{"", "15000", "cero"}, QStringList{"", "15000abc", "0"}}) {
        SCOPED_TRACE(c.join('|').toStdString());
        EXPECT_FALSE(L::leerConfirmacion(c));
    }
}

TEST_F(Lectura, eachAnswerLeadsToItsSteps)
{
    struct Caso {
        const char* nombre;
        QStringList campos;
        bool anonima;
        T tipo;
        // The order of these flags is the order of the columns in the rows below.
        bool duplicar, linea, globo, ocultar, duplico, cerrar, puntaje, mesa;
    };
    // Two fields are a player's choice and one field is the table's result. The user's own choice
    // hides his panels and shows no balloon; another player's shows a balloon. An anonymous table
    // drops the chat line, which would name the player. The three results all clear the table, but
    // "CERRAR" closes the window and leaves the score alone.
    const Caso casos[] = {
        {"another doubles",
         {"5", "DUPLICAR"},
         false,
         T::Eleccion,
         true,
         true,
         true,
         false,
         false,
         false,
         false,
         false},
        {"the user plays on",
         {YO, "SI"},
         false,
         T::Eleccion,
         false,
         true,
         false,
         true,
         false,
         false,
         false,
         false},
        {"a no", {"5", "NO"}, false, T::Ninguna, false, false, false, false, false, false, false, false},
        {"anonymous table",
         {"5", "SI"},
         true,
         T::Eleccion,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         false},
        {"doubled", {"DUPLICAR"}, false, T::Resultado, false, false, false, false, true, false, true, true},
        {"closed", {"CERRAR"}, false, T::Resultado, false, false, false, false, false, true, false, true},
        {"another result", {"OK"}, false, T::Resultado, false, false, false, false, false, false, true, true},
        {"nothing", {}, false, T::Ninguna, false, false, false, false, false, false, false, false},
        {"no id", {"", "SI"}, false, T::Ninguna, false, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const L::Respuesta r = L::leerRespuesta(c.campos, YO, c.anonima);
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.duplicar, c.duplicar);
        EXPECT_EQ(r.lineaChat, c.linea);
        EXPECT_EQ(r.globo, c.globo);
        EXPECT_EQ(r.ocultarPaneles, c.ocultar);
        EXPECT_EQ(r.mostrarDuplico, c.duplico);
        EXPECT_EQ(r.cerrarVentana, c.cerrar);
        EXPECT_EQ(r.limpiarPuntaje, c.puntaje);
        EXPECT_EQ(r.limpiarMesa, c.mesa);
    }
}

TEST_F(Lectura, theChatLineEscapesTheNickname)
{
    // The chat line is markup, so the nickname is escaped in it. The flag picks the last word,
    // "Duplicar" for true and "Jugar" for false.
    EXPECT_EQ(L::lineaChat("<b>Zoe</b>", true), "&lt;b&gt;Zoe&lt;/b&gt; " + Idioma::getEtiqueta("Eligio") +
                                                    " " + Idioma::getEtiqueta("Duplicar"));
    EXPECT_TRUE(L::lineaChat("Zoe", false).endsWith(" " + Idioma::getEtiqueta("Jugar")));
}

TEST_F(Lectura, theRankedFieldsGiveSecondsWinnersAndWholePairs)
{
    // 30500 ms become 30 whole seconds. After the two leading numbers come pairs of id and points:
    // A with 120 and U with "x", while the final "B" has no partner and is dropped. Unlike in a
    // confirmation, a bad number here counts as 0 and rejects nothing.
    const L::Ordenados o = L::leerOrdenados({"30500", "2", "A", "120", "U", "x", "B"});
    EXPECT_EQ(o.segundos, 30);
    EXPECT_EQ(o.ganadores, 2);
    ASSERT_EQ(o.puestos.size(), 2);
    EXPECT_EQ(o.puestos[0].idJugador, "A");
    EXPECT_EQ(o.puestos[0].puntos, 120);
    EXPECT_EQ(o.puestos[1].puntos, 0); // a points text without a number
    EXPECT_EQ(L::leerOrdenados({"999999999999", "1"}).segundos, ConstantesPaneles::MAX_SEGUNDOS);
    EXPECT_EQ(L::leerOrdenados({}).puestos.size(), 0);
}
