/*
 * Checks how the winners panel turns numbers and players into text. Balance and rating changes go
 * through the panel into an IndicadorStat, which shows sign, colour and arrow, while
 * FormatoPaneles gives the plain figures. The second half covers the sentence that names the
 * winners, first as a static function and then inside the labelled panel with its title, prompt,
 * coins and sound. Expected words come from Idioma, so the tests do not depend on the wording of a
 * language.
 */
#include "PanelesFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/FormatoPaneles.h"
#include "UI/mesa/IndicadorStat.h"
#include "UI/mesa/PanelGanadores.h"
#include "platform/TextField.h"

#include <cmath>

namespace {
struct CasoCifra {
    double cambio;
    const char* texto; // "" for a hidden indicator
};
} // namespace

class Cifras : public PanelesFixture {};

TEST_F(Cifras, aBalanceChangeIsRoundedDownToTheHundredthWithoutBinaryNoise)
{
    // Rounding goes down, not towards zero: -1.234 is -123.4 hundredths, which becomes -124 and
    // "-1.24", and -0.004 still shows as "-0.01" while 0.004 falls to nothing and hides the
    // indicator. 0.29 * 100 is 28.999999999999996 in binary, so a bare floor would give 0.28.
    const CasoCifra casos[] = {{12.345, "+12.34"}, {-1.234, "-1.24"}, {0.29, "+0.29"}, {0, ""},
                               {0.004, ""},        {-0.004, "-0.01"}, {1.1, "+1.1"},   {-0.29, "-0.29"}};
    PanelGanadores panel;
    for (const CasoCifra& c : casos) {
        SCOPED_TRACE(c.cambio);
        panel.diferenciaSaldo(c.cambio, 100);
        IndicadorStat* ind = panel.indicadorSaldo();
        EXPECT_EQ(propio(ind), *c.texto != 0);
        // A hidden indicator has no text worth checking, so only the rows with a text go on.
        if (*c.texto) {
            EXPECT_EQ(ind->campoValor()->text(), c.texto);
        }
    }
}

TEST_F(Cifras, aRatingHeldInThousandthsShowsItsTenthRoundedDown)
{
    PanelGanadores panel;
    // 1234 thousandths are 1.234 and show as +1.2; the loss below is -1.234 and rounds down to
    // -1.3. A whole rating drops its decimals: 1000000 gives "1000".
    panel.diferenciaRanking(1234, 1523456);
    EXPECT_EQ(panel.indicadorRanking()->campoValor()->text(), "+1.2");
    EXPECT_EQ(panel.campoRanking()->text(), "1523.4");
    panel.diferenciaRanking(-1234, 1000000);
    EXPECT_EQ(panel.indicadorRanking()->campoValor()->text(), "-1.3");
    EXPECT_EQ(panel.campoRanking()->text(), "1000");
}

TEST_F(Cifras, numbersShowInTheirShortestFormAndANumberWithoutValueAsADash)
{
    EXPECT_EQ(FormatoPaneles::corto(1523456), "1523456");
    EXPECT_EQ(FormatoPaneles::corto(12.5), "12.5");
    // Negative zero must not show a sign.
    EXPECT_EQ(FormatoPaneles::corto(-0.0), "0");
    // Written out in full, without an exponent.
    EXPECT_EQ(FormatoPaneles::corto(1e21), "1000000000000000000000");
    EXPECT_EQ(FormatoPaneles::corto(std::nan("")), "-");
    EXPECT_EQ(FormatoPaneles::saldo(123456789.07), 123456789.07);
    PanelGanadores panel;
    // A change without value is treated like no change and hides the indicator, while the balance
    // field stays and shows the dash.
    panel.diferenciaSaldo(std::nan(""), std::nan(""));
    EXPECT_FALSE(propio(panel.indicadorSaldo()));
    EXPECT_EQ(panel.campoSaldo()->text(), "-");
}

TEST_F(Cifras, aGainIsGreenAndPointsUpALossRedAndPointsDown)
{
    IndicadorStat ind;
    // The gain must come first: the loss below reuses this indicator, and its check of the arrow's
    // height relies on the 14 set here. The arrow is turned by 180 for a gain and left unturned
    // for a loss, and the figure moves to the opposite end of it.
    ind.asignarValor(5);
    EXPECT_EQ(ind.flecha()->tintColor(), QColor::fromRgb(IndicadorStat::COLOR_SUBE));
    EXPECT_EQ(ind.flecha()->tintStrength(), 1.0);
    EXPECT_EQ(ind.campoValor()->tintColor(), QColor::fromRgb(IndicadorStat::COLOR_SUBE));
    EXPECT_EQ(ind.flecha()->rotationDeg(), 180);
    EXPECT_EQ(ind.flecha()->y(), 14);
    EXPECT_EQ(ind.campoValor()->pos(), QPointF(-13, -13));
    ind.asignarValor(-5);
    EXPECT_EQ(ind.flecha()->tintColor(), QColor::fromRgb(IndicadorStat::COLOR_BAJA));
    EXPECT_EQ(ind.flecha()->rotationDeg(), 0);
    EXPECT_EQ(ind.flecha()->y(), 14); // the arrow's height stays where the gain put it
    EXPECT_EQ(ind.campoValor()->pos(), QPointF(-13, 15));
    EXPECT_EQ(ind.campoValor()->text(), "-5");
}

class Frase : public PanelesFixture {};

TEST_F(Frase, theSentenceNamesTheWinnersAsTheTableSays)
{
    Jugador* a = jugador("1", "Beto");
    Jugador* b = jugador("2", "Cami");
    Jugador* c = jugador("3", "Dani");
    Jugador* d = jugador("4", "Eva");
    const QString tu = Idioma::getEtiqueta("Tu");
    const QString y = Idioma::getEtiqueta("y");
    const QString han = Idioma::getResultado("hanGanado");
    struct Caso {
        QList<Jugador*> ganadores;
        bool gano;
        QString frase;
    };
    // The user is taken out of the list and put first as "tu", wherever he stood: {a, yo(), b}
    // reads tu, Beto, Cami. The others keep their order, with "y" before the last. An empty list
    // or four winners give an empty sentence.
    const Caso casos[] = {
        {{yo()}, true, Idioma::getResultado("eresGanador")},
        {{a, yo()}, true, tu + " " + y + " Beto " + han},
        {{a, yo(), b}, true, tu + ", Beto " + y + " Cami " + han},
        {{a}, false, "Beto " + Idioma::getResultado("esGanador")},
        {{a, b}, false, "Beto " + y + " Cami " + han},
        {{a, b, c}, false, "Beto, Cami " + y + " Dani " + han},
        {{a, b, c, d}, false, ""},
        {{}, false, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.frase.toStdString());
        EXPECT_EQ(PanelGanadores::frase(k.ganadores, k.gano), k.frase);
    }
    // Never the user's own nickname.
    EXPECT_FALSE(PanelGanadores::frase({a, yo(), b}, true).contains("Ana"));
}

TEST_F(Frase, theLabelledPanelShowsTheTitleUpperCasedTheSentenceAndThePrompt)
{
    PanelGanadores panel;
    // Four winners give no sentence, so the text checked below is just the blank lines and the
    // prompt.
    panel.etiquetar(
        {jugador("1", "<b>Beto</b>"), jugador("2", "Cami"), jugador("3", "Dani"), jugador("4", "Eva")},
        false);
    EXPECT_EQ(panel.titulo()->text(), Idioma::getResultado("perdiste").toUpper());
    EXPECT_EQ(panel.texto()->text(), "\n\n" + Idioma::getEtiqueta("eligeOpcion"));
    EXPECT_FALSE(propio(panel.bolsaMonedas()));
    // The whole list is compared: one call plays one sound.
    EXPECT_EQ(sonido->names(), QStringList{"cheerPerdiste"});
    panel.etiquetar({jugador("1", "<b>Beto</b>")}, false);
    // A nickname is shown as typed, never read as markup.
    EXPECT_TRUE(panel.texto()->text().startsWith("<b>Beto</b> "));
    panel.etiquetar({yo()}, true);
    EXPECT_EQ(panel.titulo()->text(), Idioma::getResultado("ganaste").toUpper());
    EXPECT_TRUE(propio(panel.bolsaMonedas()));
    EXPECT_EQ(sonido->names().last(), "cheerGanaste");
}
