// A vintage table and an Indian Rummy table end to end over loopback, the player's own clicks and
// drags included: the cut button, the proposal, a drag checked by the server, the cut; another's
// cut, the lay-down proposal and the lay-down; the indicator, a declaration, the scores, the leave
// button and the next deal.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/indianrummy/UI/IndianRummyBaza.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "platform/TextField.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class Conga3E2E : public ClienteFixture {
protected:
    // Logs in and seats the user with Beto at the two-seat table "Norte 1".
    void sentarse(const QString& modo, const QString& params)
    {
        iniciarEnModo(modo);
        ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto"}, params));
        ASSERT_TRUE(spin([&] { return escenas().contains("MesaScene") && frame()->layoutParticular(); }));
    }
    template <class Baza> Baza* baza() const
    {
        return frame() ? dynamic_cast<Baza*>(frame()->layoutParticular()->bazaPropia()) : nullptr;
    }
    // Lets the enabling, the reveal and the layouts run.
    void esperar(int ms = 4000) { fx.scheduler.advance(ms); }
};

} // namespace

TEST_F(Conga3E2E, aVintageHandFromTheProposalToTheLayDown)
{
    sentarse("congavintage", "0;100;1;2");
    peer->send("1006",
               {"O", "1", "0", "O", "2", "0", "O", "3", "0", "C", "4", "0", "C", "5", "0", "E", "7", "0"});
    ASSERT_TRUE(spin(
        [&] { return baza<CongaVintageBaza>() && baza<CongaVintageBaza>()->listaCartasMano.size() == 6; }));
    auto* b = baza<CongaVintageBaza>();
    esperar();
    peer->send("1008", {"TC"});
    ASSERT_TRUE(spin([&] { return (esperar(500), b->botonCortar()->enabled()); }));

    // A card dragged onto the pile is a discard: the pile lies well above the row.
    CartaJuego* siete = b->listaCartasMano.last();
    testkit::dragTo(siete, testkit::centreOf(b->mazoConga()->pozo()));
    ASSERT_TRUE(llegoTexto("1010|TC|E|7|0"));
    esperar(1000);
    ASSERT_EQ(b->listaCartasMano.size(), 6) << "back in the hand until the server says";

    // The cut button sends the hand and the proposal opens the window.
    testkit::click(b->botonCortar());
    ASSERT_TRUE(llegoTexto("1016|O|1|0|O|2|0|O|3|0|C|4|0|C|5|0|E|7|0|"));
    peer->send("1016", {"x", "1", "O", "1",       "0", "O", "2", "0", "O",     "3", "0", "juego2", "0",
                        "C", "4", "0", "sueltas", "0", "C", "5", "0", "corte", "E", "7", "0"});
    ASSERT_TRUE(spin([&] { return b->ventanaMostrada(); }));
    VentanaBajarJuegos* v = b->ventanaBajarJuegos();
    EXPECT_FALSE(v->btnBajar()->isVisible());

    // The loose five dragged into meld 2, after the four: the server judges the new arrangement.
    CartaJuego* cinco = v->cartasSueltas()[0];
    const QPointF agarre = testkit::centreOf(cinco) - cinco->mapToScene(QPointF());
    testkit::dragTo(cinco, v->mapToScene(QPointF(300, -210)) + agarre);
    ASSERT_TRUE(llegoTexto("1046|juego1|O|1|0|O|2|0|O|3|0|juego2|C|4|0|C|5|0|sueltas|corte|E|7|0"));
    peer->send("1046", {"a", "1", "b", "1", "c", "1"});
    ASSERT_TRUE(spin([&] { return v->btnBajar()->isVisible(); }));
    testkit::click(v->btnBajar());
    ASSERT_TRUE(llegoTexto("1010|C|juego1|O|1|0|O|2|0|O|3|0|juego2|C|4|0|C|5|0|sueltas|corte|E|7|0"));
    EXPECT_FALSE(b->ventanaMostrada());
    peer->send("1011", {YO, "C", "E", "7", "0"});
    ASSERT_TRUE(spin([&] { return b->listaCartasMano.size() == 5; }));
    EXPECT_FALSE(b->canDrag());

    // The next hand: Beto cuts, and the user lays down from the proposal.
    peer->send("1007", {"O", "7", "0"});
    peer->send("1006", {"B", "1", "0", "B", "2", "0", "B", "3", "0", "E", "5", "0"});
    ASSERT_TRUE(spin([&] { return b->listaCartasMano.size() == 4; }));
    esperar();
    peer->send("1011", {"201", "C"});
    peer->send("1008", {"BJ"});
    ASSERT_TRUE(llegoCodigo("1050"));
    peer->send("1050", {"x", "1", "B", "1", "0", "B", "2", "0", "B", "3", "0", "juego2", "0", "sueltas", "0",
                        "E", "5", "0"});
    ASSERT_TRUE(spin([&] { return b->ventanaMostrada() && !b->ventanaBajarJuegos()->CORTAR; }));
    testkit::click(b->ventanaBajarJuegos()->btnBajar());
    ASSERT_TRUE(llegoTexto("1010|BJ|juego1|B|1|0|B|2|0|B|3|0|juego2|sueltas|E|5|0|corte|"));
}

TEST_F(Conga3E2E, anIndianRummyHandFromTheIndicatorToTheNextDeal)
{
    sentarse("indianrummy", "0;1");
    peer->send("1006", {"P", "1", "0", "P", "2", "0", "P", "3", "0", "D", "9", "0"});
    peer->send("1337", {"C", "5"});
    ASSERT_TRUE(
        spin([&] { return baza<IndianRummyBaza>() && baza<IndianRummyBaza>()->muestra()->isVisible(); }));
    auto* b = baza<IndianRummyBaza>();
    esperar();
    ASSERT_TRUE(b->controlesMostrados());
    testkit::click(b->controles()->botonIrseProxima());
    ASSERT_TRUE(llegoTexto("1340|0|1"));

    // Beto declares: the controls go; the scores show 3 s after they arrive.
    peer->send("1011", {"201", "C"});
    peer->send("1014", {"201", "1", "D", "6", "0", "D", "7", "0", "D", "8", "0"});
    ASSERT_TRUE(spin([&] { return !b->controlesMostrados(); }));
    peer->send("1338", {"10000", "201", "0", "12", YO, "30", "-12"});
    auto* area = dynamic_cast<CongaLayout*>(frame()->layoutParticular());
    ASSERT_TRUE(spin([&] { return (esperar(100), area->ventanaPuntos() != nullptr); }));
    EXPECT_EQ(area->timerMano()->displayReloj()->text(), "5");

    // The next hand clears the indicator and the results, and its deal shows the controls unpressed.
    peer->send("1004");
    peer->send("1007", {"P", "4", "0"});
    peer->send("1006", {"T", "1", "0", "T", "2", "0"});
    ASSERT_TRUE(spin([&] { return b->listaCartasMano.size() == 2; }));
    EXPECT_FALSE(b->muestra()->isVisible());
    EXPECT_EQ(area->ventanaPuntos(), nullptr);
    EXPECT_TRUE(b->controlesMostrados());
    EXPECT_FALSE(b->controles()->isLeaving());
}
