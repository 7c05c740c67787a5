// The card sprite: the state of each face, the back without a card or with a face the deck lacks,
// comparisons, the flip, the first addition, the decks and the deck spot.
#include "ServicesFixture.h"
#include "UI/mesa/CartaEspanolaA.h"
#include "UI/mesa/CartaEspanolaB.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/CartaFrancesaB.h"
#include "UI/mesa/CartaFrancesaC.h"
#include "UI/mesa/CartaFrancesaD.h"
#include "UI/mesa/FichaBurako.h"
#include "UI/mesa/Mazo.h"
#include "platform/Filters.h"
#include "platform/Tween.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

class Sprite : public testkit::ServicesFixture {};

TEST_F(Sprite, eachFaceShowsItsValueAndLetterAndNoneShowsTheBack)
{
    // The state's name is the value followed by a suit letter that need not be the card's own: P
    // gives E, D gives O, T gives B and C stays C, so the 10 of D is "10O". A joker goes to "0J"
    // whatever its value, while valor() still answers the "2" it was given.
    CartaFrancesa francesa;
    CartaEspanolaA espanola;
    const struct {
        CartaJuego* sprite;
        const char *valor, *palo, *estado;
    } casos[] = {{&francesa, "1", "P", "1E"}, {&francesa, "10", "D", "10O"}, {&francesa, "13", "T", "13B"},
                 {&francesa, "7", "C", "7C"}, {&francesa, "2", "J", "0J"},   {&espanola, "12", "O", "12O"},
                 {&espanola, "1", "E", "1E"}, {&espanola, "5", "B", "5B"}};
    for (const auto& c : casos) {
        const Carta carta(c.valor, c.palo);
        c.sprite->valorCarta(&carta);
        EXPECT_EQ(c.sprite->currentState(), c.estado) << c.valor << c.palo;
        EXPECT_FALSE(c.sprite->reverso()->isVisible()) << c.valor << c.palo;
        EXPECT_EQ(c.sprite->valor(), c.valor);
        EXPECT_EQ(c.sprite->palo(), c.palo);
    }
    francesa.valorCarta(nullptr);
    EXPECT_EQ(francesa.currentStateNumber(), 1);
    EXPECT_TRUE(francesa.reverso()->isVisible());
    EXPECT_EQ(francesa.carta(), nullptr);
    EXPECT_EQ(francesa.palo(), "");
    EXPECT_EQ(francesa.valor(), "");
}

TEST_F(Sprite, aFaceTheDeckLacksShowsTheBack)
{
    // The faces fail on the suit, on the value's range or because the value is no number; each
    // must end on state 1 rather than on a state name that does not exist.
    const Carta casos[] = {{"5", "X"}, {"14", "P"}, {"8", "O"}, {"", "C"}, {"<b>", "E"}};
    CartaEspanolaB cuarenta; // no 8 and 9
    for (const Carta& c : casos) {
        cuarenta.valorCarta(&c);
        EXPECT_EQ(cuarenta.currentStateNumber(), 1) << c.toString().toStdString();
        EXPECT_TRUE(cuarenta.reverso()->isVisible());
    }
    const Carta comodin("0", "J");
    CartaFrancesaC sinComodin;
    sinComodin.valorCarta(&comodin);
    EXPECT_EQ(sinComodin.currentStateNumber(), 1);
}

TEST_F(Sprite, comparisonsTellDeckCopiesApartAndAnswerFalseWithoutACard)
{
    CartaFrancesa a, b, vacia;
    // Same face, different deck number: the shown state is equal, so only the third field can tell
    // the two copies apart.
    const Carta c0("5", "C", "0"), c1("5", "C", "1");
    a.valorCarta(&c0);
    b.valorCarta(&c1);
    EXPECT_EQ(a.currentState(), b.currentState());
    EXPECT_FALSE(a.equalsCarta(&b));
    EXPECT_TRUE(a.equalsModel(&c0));
    EXPECT_TRUE(a.equals("C", "5", "0"));
    b.setMazo("0");
    EXPECT_TRUE(a.equalsCarta(&b));
    EXPECT_FALSE(vacia.equalsCarta(&a));
    EXPECT_FALSE(a.equalsCarta(&vacia));
    EXPECT_FALSE(a.equalsCarta(nullptr));
    EXPECT_FALSE(vacia.equals("", "", ""));
    vacia.setMazo("1"); // nothing to write
    EXPECT_EQ(vacia.mazo(), "");
}

TEST_F(Sprite, theFlipTakesHalfTheTimeEachWayAndClearsTheModel)
{
    for (double duracion : {1.0, 0.5}) {
        CartaFrancesa carta;
        const Carta c("3", "P");
        carta.valorCarta(&c);
        // duracion is in seconds, so half of it in milliseconds is duracion * 500: 1.0 gives 500
        // and 0.5 gives 250.
        const int mitad = int(duracion * 500);
        // The first pass leaves the argument out, which pins the default duration to one second.
        if (duracion == 1.0)
            carta.mostrarReversoFlip();
        else
            carta.mostrarReversoFlip(duracion);
        advance(mitad - 1);
        EXPECT_GT(carta.scaleX(), 0.0) << duracion;
        EXPECT_NE(carta.carta(), nullptr);
        // The card is cleared at the very millisecond the width reaches zero, so the change to the
        // back happens while nothing of the sprite can be seen.
        advance(1);
        EXPECT_EQ(carta.scaleX(), 0.0) << duracion;
        EXPECT_EQ(carta.carta(), nullptr);
        EXPECT_TRUE(carta.reverso()->isVisible());
        advance(mitad);
        EXPECT_EQ(carta.scaleX(), 1.0) << duracion;
    }
}

TEST_F(Sprite, noFlipOutlivesItsSprite)
{
    auto* carta = new CartaFrancesa();
    carta->mostrarReversoFlip(1);
    // 200 ms lie inside the first half of 500, so the sprite goes while it is still narrowing and
    // the change to the back is pending.
    advance(200);
    delete carta;
    // Longer than the 800 ms the flip had left; reaching the end without a crash is the whole
    // check.
    advance(2000); // nothing runs on the deleted sprite
    SUCCEED();
}

TEST_F(Sprite, theFirstAdditionClearsTheSelectionLaterOnesKeepIt)
{
    platform::View mano("mano"), otra("otra");
    auto* carta = new CartaFrancesa();
    // A mark set before the first addChild() is lost, so code that wants a marked card has to mark
    // it after adding it.
    carta->setSeleccionada(true);
    mano.addChild(carta);
    EXPECT_FALSE(carta->seleccionada());
    carta->setSeleccionada(true);
    otra.addChild(carta);
    EXPECT_TRUE(carta->seleccionada());
    auto* hecha = new CartaFrancesa(&mano); // made in its place: later moves keep the mark
    hecha->setSeleccionada(true);
    otra.addChild(hecha);
    EXPECT_TRUE(hecha->seleccionada());
}

TEST_F(Sprite, flagsShadowAndChildren)
{
    CartaFrancesa carta;
    EXPECT_FALSE(carta.reversoMirror()->isVisible());
    EXPECT_FALSE(carta.mouseChildren());
    EXPECT_EQ(carta.offset(), 0);
    carta.toggleLock();
    EXPECT_TRUE(carta.isLocked());
    carta.unlock();
    EXPECT_FALSE(carta.isLocked());
    carta.agregarSombraCarta();
    ASSERT_EQ(carta.filters().size(), 1u);
    const auto* sombra = std::get_if<platform::GlowFilter>(&carta.filters().front());
    ASSERT_NE(sombra, nullptr);
    EXPECT_EQ(sombra->color, QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(sombra->alpha, 0.4);
    EXPECT_DOUBLE_EQ(sombra->blurX, 5);
    EXPECT_DOUBLE_EQ(sombra->strength, 1.1);
    carta.sacarSombraCarta();
    EXPECT_TRUE(carta.filters().empty());
}

TEST_F(Sprite, everyDeckShowsEachOfItsFaces)
{
    std::vector<std::unique_ptr<CartaJuego>> mazos;
    mazos.emplace_back(new CartaFrancesa());
    mazos.emplace_back(new CartaFrancesaB());
    mazos.emplace_back(new CartaFrancesaC());
    mazos.emplace_back(new CartaFrancesaD());
    mazos.emplace_back(new CartaEspanolaA());
    mazos.emplace_back(new CartaEspanolaB());
    mazos.emplace_back(new FichaBurako());
    // Faces in the order of mazos. 53 is 4 × 13 plus a joker, 52 the same without it, 48 is 4 ×
    // 12, and 40 drops the 8 and 9 of each suit (48 - 8). The back is one state more in each deck.
    const int caras[] = {53, 53, 52, 52, 48, 40, 53};
    for (size_t i = 0; i < mazos.size(); ++i) {
        CartaJuego& m = *mazos[i];
        const QStringList estados = CartaJuego::estadosDe(m.baraja());
        EXPECT_EQ(estados.size(), caras[i]) << i;
        EXPECT_EQ(m.stateCount(), caras[i] + 1) << i;
        for (const QString& e : estados) {
            EXPECT_TRUE(m.gotoState(e)) << i << e.toStdString();
            // gotoState() only tells that the name exists; non-empty bounds show that the state
            // also draws something.
            EXPECT_FALSE(m.bounds().isEmpty());
        }
    }
}

TEST_F(Sprite, theDeckSpotReleasesItsSpritesOnceWhenTakenOff)
{
    platform::View padre("padre");
    auto* mazo = new Mazo(QStringLiteral("mazo1"), &padre);
    // A QPointer turns null when its object is destroyed, so the check below tells a deleted
    // sprite from one merely taken off.
    QPointer<CartaJuego> muestra = mazo->cartaMuestra();
    ASSERT_TRUE(muestra);
    mazo->removeFromParent();
    EXPECT_TRUE(mazo->liberado());
    EXPECT_TRUE(muestra.isNull());
    EXPECT_EQ(mazo->cartaTapa(), nullptr);
    EXPECT_EQ(mazo->numChildren(), 0);
    // Back on and off again with the sprites already gone: the release must not touch them a
    // second time. The removal leaves the spot without a parent, so the test deletes it itself.
    padre.addChild(mazo);
    mazo->removeFromParent();
    EXPECT_TRUE(mazo->liberado());
    delete mazo;
}

} // namespace
