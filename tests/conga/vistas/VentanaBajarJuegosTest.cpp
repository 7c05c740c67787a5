/*
 * Checks the window where a player arranges cards into two melds and a loose row, with a place for
 * the cut card when cutting. loadJuegos fills it with a proposal and its verdicts. Each card
 * dropped is placed by destinoEn, the rows are laid out again and the whole arrangement goes
 * through the delegate to be checked. The window's buttons send the final arrangement, pass or
 * cancel, depending on the mode given to the constructor. The fixture's delegate records what is
 * sent, and the tests compare it as text.
 */
#include "conga/vintage/UI/VentanaBajarJuegos.h"

#include "../VintageFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "ViewHelpers.h"
#include "platform/PointerInput.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

namespace {

using GruposVintage::Grupo;

Grupo grupo(const char* bandera, std::initializer_list<Carta> cartas)
{
    Grupo g;
    // With a null pointer the flag keeps its default value.
    if (bandera)
        g.bandera = QString::fromLatin1(bandera);
    g.cartas = cartas;
    return g;
}

QString cartas(const QList<CartaJuego*>& lista)
{
    QString t;
    // Joined without separators, because each card's text brings its own brackets, value first:
    // [7|E|0].
    for (const CartaJuego* c : lista)
        t += c->carta()->toString();
    return t;
}

class Ventana : public VintageVistasTest {
protected:
    // The window in a holder standing where the hand stands, so its cards lie on the stage.
    VentanaBajarJuegos* abrir(bool cortar, std::optional<Carta> corte = Carta("12", "B"))
    {
        // The window's coordinates are relative to this holder, and its rows have negative y, so
        // they stand above it.
        soporte = enPantalla(new platform::View(QStringLiteral("baza")));
        soporte->setPos(55, 430);
        auto* v = new VentanaBajarJuegos(cortar, soporte);
        v->delegado = [this] { return &delegado; };
        // The order is meld 1, meld 2, loose cards and cut card. Flag "1" shows a tick and "0" a
        // cross, so only meld 2 starts out marked wrong.
        v->loadJuegos(grupo("1", {Carta("1", "O"), Carta("2", "O"), Carta("3", "O")}),
                      grupo("0", {Carta("5", "C")}), grupo("1", {Carta("7", "E")}), corte);
        return v;
    }
    // Lets go of `carta` with its top-left corner at (x, y) of the window.
    void soltarEn(VentanaBajarJuegos* v, CartaJuego* carta, double x, double y)
    {
        // The drag holds the card by its centre. Adding the distance from corner to centre makes
        // the corner, not the centre, land on (x, y).
        const QPointF agarre = testkit::centreOf(carta) - carta->mapToScene(QPointF());
        const QPointF destino = v->mapToScene(QPointF(x, y)) + agarre;
        testkit::dragTo(carta, destino);
    }
    // Points to the holder of the latest abrir, so a second call leaves the first window on its
    // own holder.
    platform::View* soporte = nullptr;
    DelegadoVintage delegado;
};

TEST_F(Ventana, theProposalStandsInItsRowsWithItsVerdictAndLoosePoints)
{
    VentanaBajarJuegos* v = abrir(true);
    ASSERT_EQ(v->juego1().size(), 3);
    // Cards stand 22 apart around a middle of 237, so three start at 237 - 22 = 215 and the single
    // card of meld 2 is at 237.
    const double xs[] = {215, 237, 259};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v->juego1()[i]->pos(), QPointF(xs[i], -312));
        EXPECT_NEAR(v->juego1()[i]->width(), 45, 0.5);
        EXPECT_NEAR(v->juego1()[i]->height(), 68, 0.5);
    }
    EXPECT_EQ(v->juego2()[0]->pos(), QPointF(237, -216));
    EXPECT_EQ(v->cartasSueltas()[0]->pos(), QPointF(116, -116));
    EXPECT_EQ(v->cartaCortar()->pos(), QPointF(315, -116));
    // Only the loose 7 counts, though meld 2 is marked wrong.
    EXPECT_EQ(testkit::textOf(v, "etiquetaPuntosSueltas"), "7");

    EXPECT_TRUE(v->child("tic1")->isVisible());
    EXPECT_FALSE(v->child("cruz1")->isVisible());
    EXPECT_FALSE(v->child("tic2")->isVisible());
    EXPECT_TRUE(v->child("cruz2")->isVisible());
    EXPECT_TRUE(v->child("tic3")->isVisible());
    EXPECT_TRUE(v->btnBajar()->isVisible());
    // Each section is its name followed by suit, value and a third field for each card, so the
    // suit comes first here, unlike in the card's own text.
    EXPECT_EQ(v->cadenaArreglo().join('|'),
              "juego1|O|1|0|O|2|0|O|3|0|juego2|C|5|0|sueltas|E|7|0|corte|B|12|0");
}

TEST_F(Ventana, aJokerCountsFiftyLoosePoints)
{
    auto* v = new VentanaBajarJuegos(true);
    v->loadJuegos({}, {}, grupo("1", {Carta("5", "O"), Carta("7", "E"), Carta("0", "J")}), std::nullopt);
    // 5 + 7 + 50 = 62.
    EXPECT_EQ(testkit::textOf(v, "etiquetaPuntosSueltas"), "62");
    EXPECT_EQ(v->cadenaArreglo().join('|'), "juego1|juego2|sueltas|O|5|0|E|7|0|J|0|0|corte|");
    delete v;
}

TEST_F(Ventana, theCutButtonFollowsTheLooseFlagOnlyWhenCutting)
{
    VentanaBajarJuegos* cortar = abrir(true);
    // The third flag belongs to the loose cards and alone decides the button when cutting: below,
    // a wrong meld 1 leaves it visible.
    cortar->marcarCorrectos(true, true, false);
    EXPECT_FALSE(cortar->btnBajar()->isVisible());
    EXPECT_TRUE(cortar->child("cruz3")->isVisible());
    cortar->marcarCorrectos(false, true, true);
    EXPECT_TRUE(cortar->btnBajar()->isVisible());
    EXPECT_TRUE(cortar->child("cruz1")->isVisible());

    auto* bajar = new VentanaBajarJuegos(false);
    // Without cutting there are no marks for the loose row, so code that uses them has to allow
    // for null.
    EXPECT_EQ(bajar->child("tic3"), nullptr);
    EXPECT_EQ(bajar->child("cruz3"), nullptr);
    bajar->marcarCorrectos(true, true, false);
    EXPECT_TRUE(bajar->btnBajar()->isVisible());
    EXPECT_FALSE(bajar->child("etiquetaCortar")->isVisible());
    delete bajar;
}

TEST_F(Ventana, theLabelsFollowTheMode)
{
    VentanaBajarJuegos* cortar = abrir(true);
    EXPECT_EQ(testkit::textOf(cortar, "etiquetaJuego1"), Idioma::getEtiqueta("juego").toUpper() + " 1");
    EXPECT_EQ(testkit::textOf(cortar, "etiquetaSueltas"), Idioma::getEtiqueta("cartasSueltas").toUpper());
    EXPECT_EQ(testkit::textOf(cortar, "etiquetaCortar"), Idioma::getEtiqueta("cartaCorte").toUpper());
    EXPECT_EQ(testkit::textOf(cortar, "etiquetaDescripcion"), Idioma::getEtiqueta("verifiqueCartasCortar"));
    EXPECT_EQ(testkit::textOf(cortar->btnContinuar(), "etiqueta"), Idioma::getEtiqueta("cancelar"));
    auto* bajar = new VentanaBajarJuegos(false);
    EXPECT_EQ(testkit::textOf(bajar, "etiquetaDescripcion"), Idioma::getEtiqueta("otroJugadorCorto"));
    EXPECT_EQ(testkit::textOf(bajar->btnBajar(), "etiqueta"), Idioma::getEtiqueta("Bajar"));
    EXPECT_FALSE(Idioma::getEtiqueta("otroJugadorCorto").isEmpty());
    delete bajar;
}

TEST_F(Ventana, aReleaseGoesByItsHeightAndWhenCuttingByX)
{
    struct Caso {
        double x, y;
        int cortando, bajando;
    };
    auto* cortar = new VentanaBajarJuegos(true);
    auto* bajar = new VentanaBajarJuegos(false);
    // The limits lie between neighbouring values: y up to -280 is meld 1, up to -185 meld 2, and
    // below that the loose row. From x = 301 that lowest band is the cut place, but only when
    // cutting.
    for (const Caso& c :
         {Caso{500, -280, 1, 1}, Caso{100, -400, 1, 1}, Caso{500, -279, 2, 2}, Caso{100, -185, 2, 2},
          Caso{300, -184, 3, 3}, Caso{301, -184, 4, 3}, Caso{301, 0, 4, 3}, Caso{50, -100, 3, 3}}) {
        EXPECT_EQ(cortar->destinoEn(c.x, c.y), c.cortando) << c.x << "," << c.y;
        EXPECT_EQ(bajar->destinoEn(c.x, c.y), c.bajando) << c.x << "," << c.y;
    }
    delete cortar;
    delete bajar;
}

TEST_F(Ventana, aCardDroppedLeftOfMeldOneGoesFirstAndTheArrangementIsChecked)
{
    VentanaBajarJuegos* v = abrir(true);
    CartaJuego* siete = v->cartasSueltas()[0];
    // x = 150 is left of the first card at 215, so the card is inserted at index 0.
    soltarEn(v, siete, 150, -300);
    EXPECT_EQ(cartas(v->juego1()), "[7|E|0][1|O|0][2|O|0][3|O|0]");
    EXPECT_TRUE(v->cartasSueltas().isEmpty());
    // The row is centred again: four cards start at 237 - 1.5 * 22 = 204.
    EXPECT_EQ(v->juego1()[0]->pos(), QPointF(248 - 44, -312));
    EXPECT_EQ(testkit::textOf(v, "etiquetaPuntosSueltas"), "0");
    ASSERT_EQ(delegado.enviados.size(), 1);
    EXPECT_EQ(delegado.enviados[0], "1046:juego1|E|7|0|O|1|0|O|2|0|O|3|0|juego2|C|5|0|sueltas|corte|B|12|0");

    // Between two cards of meld 2's row: after the last one left of it.
    soltarEn(v, v->juego1().last(), 240, -200);
    // The 5 stands at 237, left of the drop at 240, so the new card goes after it.
    EXPECT_EQ(cartas(v->juego2()), "[5|C|0][3|O|0]");
    EXPECT_EQ(delegado.enviados.size(), 2);
}

TEST_F(Ventana, onTheCutPlaceACardReplacesTheCutCardOnlyWhenCutting)
{
    VentanaBajarJuegos* v = abrir(true);
    soltarEn(v, v->juego2()[0], 330, -110);
    EXPECT_EQ(v->cartaCortar()->carta()->toString(), "[5|C|0]");
    // The replaced cut card is not lost but goes to the end of the loose row.
    EXPECT_EQ(cartas(v->cartasSueltas()), "[7|E|0][12|B|0]");
    EXPECT_TRUE(v->juego2().isEmpty());
    EXPECT_EQ(delegado.enviados.last(),
              "1046:juego1|O|1|0|O|2|0|O|3|0|juego2|sueltas|E|7|0|B|12|0|corte|C|5|0");

    VentanaBajarJuegos* w = abrir(false, std::nullopt);
    soltarEn(w, w->juego2()[0], 330, -110);
    EXPECT_EQ(w->cartaCortar(), nullptr);
    // The same spot counts as the loose row here, so the card is appended there and the corte
    // section stays empty.
    EXPECT_EQ(cartas(w->cartasSueltas()), "[7|E|0][5|C|0]");
    EXPECT_EQ(delegado.enviados.last(), "1046:juego1|O|1|0|O|2|0|O|3|0|juego2|sueltas|E|7|0|C|5|0|corte|");
}

TEST_F(Ventana, theButtonsSendAndCloseByMode)
{
    VentanaBajarJuegos* v = abrir(true);
    testkit::click(v->btnContinuar());
    EXPECT_TRUE(delegado.enviados.isEmpty()) << "cancel sends nothing";
    // Closing only takes the window off its parent. The object lives on, so the test deletes it.
    EXPECT_EQ(v->parentView(), nullptr);
    delete v;

    v = abrir(true);
    testkit::click(v->btnBajar());
    // The prefix tells the modes apart: C when cutting and BJ when not. P, for continuing without
    // cutting, carries no arrangement.
    EXPECT_EQ(delegado.enviados,
              QStringList{"C:juego1|O|1|0|O|2|0|O|3|0|juego2|C|5|0|sueltas|E|7|0|corte|B|12|0"});
    EXPECT_EQ(v->parentView(), nullptr);
    delete v;

    delegado.enviados.clear();
    v = abrir(false, std::nullopt);
    testkit::click(v->btnBajar());
    EXPECT_EQ(delegado.enviados,
              QStringList{"BJ:juego1|O|1|0|O|2|0|O|3|0|juego2|C|5|0|sueltas|E|7|0|corte|"});
    delete v;

    delegado.enviados.clear();
    v = abrir(false, std::nullopt);
    testkit::click(v->btnContinuar());
    EXPECT_EQ(delegado.enviados, QStringList{"P"});
    EXPECT_EQ(v->parentView(), nullptr);
    delete v;
}

TEST_F(Ventana, theBackgroundDragsTheWindowWithinTheStage)
{
    VentanaBajarJuegos* v = abrir(true);
    // Pressed on its background (a corner free of cards), the window follows the pointer.
    platform::PointerInput& puntero = stage().pointer();
    auto arrastrar = [&](const QPointF& desde, const QPointF& hasta) {
        puntero.move(desde);
        puntero.press(desde);
        puntero.move(hasta, true);
        puntero.release(hasta);
    };
    const QPointF agarre = v->mapToScene(QPointF(40, -40));
    // Makes sure the grab point hits the background, since a card there would be dragged instead.
    ASSERT_EQ(puntero.targetAt(agarre), v->fondo());
    arrastrar(agarre, agarre + QPointF(-40, -30));
    EXPECT_EQ(v->pos(), QPointF(-40, -30));
    // Far off the stage: the panel stays on it.
    arrastrar(v->mapToScene(QPointF(40, -40)), QPointF(-500, -500));
    // The limit applies to the panel's box on the stage, not to the window's origin, so the box is
    // mapped before it is compared.
    const QRectF panel = v->mapRectToScene(VentanaBajarJuegos::CAJA);
    EXPECT_NEAR(panel.left(), 0, 0.5);
    EXPECT_NEAR(panel.top(), 0, 0.5);
    // A card dragged afterwards is not the window.
    soltarEn(v, v->cartasSueltas()[0], 150, -300);
    // The three cards of meld 1 plus the loose one, which shows that the window drag has ended.
    EXPECT_EQ(v->juego1().size(), 4);
}

} // namespace
