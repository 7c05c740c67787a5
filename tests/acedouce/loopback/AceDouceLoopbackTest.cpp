// An Ace-Deuce round end to end over loopback: the server seats the user at a six-seat table, deals
// the high and low cards and the pot, offers the bet; the test presses the bet button and the
// server reads the stake; then the middle card, the result and the countdown reach the table.
#include "ClienteFixture.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/AceDouceLayout.h"
#include "acedouce/UI/ControlesAceDouce.h"
#include "acedouce/UI/MonedasPozo.h"
#include "core/net/NetDealer.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class AceDouceE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("acedouce")); }
    AceDouceBaza* baza() const
    {
        auto* area = frame() ? dynamic_cast<AceDouceLayout*>(frame()->layoutParticular()) : nullptr;
        return area ? area->A2Baza() : nullptr;
    }
};

} // namespace

TEST_F(AceDouceE2E, aRoundFromTheSeatToTheCountdownWithTheUsersBet)
{
    ASSERT_TRUE(llegoCodigo("0"));
    peer->sendText("0|OK");
    ASSERT_TRUE(llegoCodigo("37"));
    peer->send("37", {YO, "-", "Perez", "1990-01-01", "F", "1000", "10", "5", "1", "", "", "2", "1500", "30",
                      "4", "1", "1"});
    ASSERT_TRUE(llegoCodigo("12"));
    peer->send("4", {"201", "Beto", "2", "2"});
    peer->send("12", {"Ases", "1", "0", "-", "-", "100", "-", "6", "0", "1", "2", "0"});
    peer->send("23", {"Ases", YO, "", "0", ""});
    peer->send("23", {"Ases", "201", "", "1", ""});
    ASSERT_TRUE(spin([&] { return dynamic_cast<AceDouceMesaScene*>(main->juego()->scene()) != nullptr; }));
    ASSERT_EQ(frame()->mesa()->maxJugadores(), 6);

    peer->send("1004", {});
    peer->send("1006", {"H", "D", "12"});
    peer->send("1006", {"L", "P", "3"});
    peer->send("1007", {"600"});
    peer->send("1008", {"B"});
    AceDouceBaza* b = baza();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(spin([&] { return b->controles()->isVisibleTo(b); }));
    fx.scheduler.advance(1000); // the cards slide in, the table view settles
    EXPECT_EQ(b->cartaHI()->pos(), AceDouceBaza::SITIO_HI);
    EXPECT_EQ(b->POZO()->text(), "600");
    EXPECT_EQ(b->controles()->campoApuesta()->text(), "100");
    ASSERT_TRUE(testkit::click(b->controles()->botonDoblar()));
    ASSERT_TRUE(llegoTexto("1010|B|100"));
    EXPECT_FALSE(b->controles()->isVisible());

    peer->send("1006", {"M", "C", "7"});
    peer->send("1028", {YO, "1", "250"});
    peer->send("1018", {"5000"});
    ASSERT_TRUE(spin([&] { return b->avisoTimerMano()->isVisibleTo(b); }));
    EXPECT_TRUE(b->cartaMID()->isVisible());
    EXPECT_EQ(testkit::textOf(frame(), "texto"), "WINS! 250");
    EXPECT_EQ(b->avisoTimerMano()->displayReloj()->text(), "4");
}
