/*
 * Checks two small Tute views alone: the Sueca card sprite, which shows some values under a
 * shifted number, and the announcement buttons. The sprite shifts only a copy, so the card read
 * back keeps the server's numbering. The buttons keep a count for each announcement and pass a
 * click to the registered handler only while that count is above 0.
 */
#include "../VistasFixture.h"
#include "UI/botones/BotonPresionable.h"
#include "ViewHelpers.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/sueca/UI/CartaSueca.h"

#include <memory>

class Piezas : public VistasFixture {};

TEST_F(Piezas, LaCartaSuecaDesplazaSuCopiaYLeeLaDelServidor)
{
    const struct {
        const char* valor;
        const char* estado;
    } casos[] = {{"10", "11E"}, {"11", "12E"}, {"12", "13E"}, {"7", "7E"}, {"1", "1E"}};
    // Values 10, 11 and 12 are drawn one higher, so 10 shows state 11E, while 7 and 1 keep their
    // number. Suit P gives the E at the end of the state.
    for (const auto& c : casos) {
        CartaSueca sprite;
        const Carta delServidor(c.valor, "P");
        sprite.valorCarta(&delServidor);
        EXPECT_EQ(sprite.currentState(), c.estado) << c.valor;
        EXPECT_EQ(delServidor, Carta(c.valor, "P", "0")) << "the caller's card is left alone";
        ASSERT_NE(sprite.carta(), nullptr);
        EXPECT_EQ(*sprite.carta(), Carta(c.valor, "P", "0")) << c.valor;
        // Showing again what the sprite reads back shifts once, not twice.
        const Carta leida = *sprite.carta();
        sprite.valorCarta(&leida);
        EXPECT_EQ(sprite.currentState(), c.estado) << c.valor;
        // The comparison uses the server's numbering as well, so the sprite still matches the card
        // it was given although its picture is shifted.
        EXPECT_TRUE(sprite.equalsModel(&delServidor));
    }
    CartaSueca sprite;
    sprite.valorCarta(nullptr);
    EXPECT_EQ(sprite.carta(), nullptr);
}

TEST_F(Piezas, LosCantosSoloPidenLoQueElServidorAbrio)
{
    auto controles = std::make_unique<ControlesTute>();
    QStringList pedidos;
    controles->registerHandlers([&](const QString& t) { pedidos << t; });
    // Registering again must replace the first handler; if both stayed, one click would add "O"
    // twice.
    controles->registerHandlers([&](const QString& t) { pedidos << t; });
    for (const char* t : {"T", "O", "C", "E", "B"})
        EXPECT_EQ(controles->boton(t)->alpha(), 0.5) << "all start off: " << t;

    controles->enable("O", 1);
    // Light and permission part ways here: a count of -1 lights T, yet its click below asks for
    // nothing.
    controles->enable("T", -1);
    // M has a count but no button, so enable() must cope with a type that has nothing to light.
    controles->enable("M", 3);
    EXPECT_EQ(controles->boton("O")->alpha(), 1.0);
    EXPECT_EQ(controles->boton("T")->alpha(), 1.0) << "a negative count switches it on";
    EXPECT_EQ(controles->control().puedeCantar("M"), 3);
    EXPECT_EQ(controles->boton("M"), nullptr);

    testkit::click(controles->boton("O"));
    testkit::click(controles->boton("T"));
    testkit::click(controles->boton("C"));
    EXPECT_EQ(pedidos, QStringList{"O"}) << "once per click; nothing for a count of 0 or less";
    EXPECT_EQ(controles->boton("O")->alpha(), 1.0) << "stays on until the server closes it";

    controles->enable("T", 2);
    // Clearing darkens every button but zeroes the suits only; T keeps its 2 until disable() is
    // called for it.
    controles->limpiar();
    for (const char* t : {"T", "O", "C", "E", "B"})
        EXPECT_EQ(controles->boton(t)->alpha(), 0.5) << t;
    EXPECT_EQ(controles->control().puedeCantar("O"), 0);
    EXPECT_EQ(controles->control().puedeCantar("T"), 2) << "the TUTE count is kept";
    controles->disable("T");
    EXPECT_EQ(controles->control().puedeCantar("T"), 0);
}
