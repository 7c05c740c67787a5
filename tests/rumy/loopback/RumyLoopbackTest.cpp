// A Buraco table end to end over loopback: the seat, the enabled requests, the user's draw and
// discard as the server reads them, melds on both sides, a refused meld, the hand results, the
// totals and the winners, with the whole client against the scripted peer.
#include "ClienteFixture.h"
#include "core/Juego.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/RumyMesaScene.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class RumyE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("buraco")); }
    bool llego(const QString& texto) { return llegoTexto(texto); }
    RumyMesaScene* escena() const
    {
        return main->juego() ? dynamic_cast<RumyMesaScene*>(main->juego()->scene()) : nullptr;
    }
};

} // namespace

TEST_F(RumyE2E, aBuracoHandFromTheSeatToTheWinners)
{
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto"}, "0;2000;1;0;1;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr; }));

    RumyMesaRules* reglas = RumyMesaRules::rumyRules();
    ASSERT_NE(reglas, nullptr);
    peer->send("1006", {"P", "5", "0", "C", "4", "0", "C", "5", "0", "C", "6", "0"});
    peer->send("1008", {"CB", "TP"});
    ASSERT_TRUE(spin([&] { return reglas->puedeRobarCarta && reglas->puedeRobarPozo; }));
    escena()->rumyMesa_robarCarta();
    ASSERT_TRUE(llego("1010|CB"));
    peer->send("1011", {YO, "CB", "T", "9", "1"});
    peer->send("1008", {"TC"});
    ASSERT_TRUE(spin([&] { return reglas->puedeTirarCarta && !reglas->puedeRobarCarta; }));
    escena()->rumyMesa_exponerJuego({Carta("4", "C", "0"), Carta("5", "C", "0"), Carta("6", "C", "0")});
    ASSERT_TRUE(llego("1014|C|4|0|C|5|0|C|6|0"));
    peer->send("1014", {YO, "1", "6", "C", "4", "0", "C", "5", "0", "C", "6", "0"});
    escena()->rumyMesa_colocarCartas(1, {Carta("7", "C", "1")});
    ASSERT_TRUE(llego("1015|1|C|7|1"));
    peer->send("666", {"1015E909", ""}); // refused: the balloon's label
    escena()->rumyMesa_tirarCarta(Carta("5", "P", "0"));
    ASSERT_TRUE(llego("1010|TC|P|5|0"));
    peer->send("1011", {YO, "TC", "P", "5", "0"});
    // The other side: a draw, the pile, a meld and an addition.
    peer->send("1011", {"201", "CB"});
    peer->send("1011", {"201", "TP"});
    peer->send("1014", {"201", "2", "2", "D", "8", "0", "D", "9", "0", "J", "0", "0"});
    peer->send("1015", {"201", "2", "2", "D", "8", "0", "0", "D", "9", "0", "0", "J", "0", "0", "0", "D",
                        "10", "1", "1"});
    // Results of both sides, the totals and the winners.
    peer->send("1026", {"5000", YO, "0", "-1", "0", "0", "0", "0", "60", "0", "100", "160"});
    peer->send("1026", {"5000", "201", "0", "-1", "0", "0", "0", "0", "40", "0", "0", "40", "200"});
    peer->send("1029", {YO, "160", "x", "40"});
    peer->send("1018", {YO});
    peer->send("1013", {"50"});
    // The client is still up and answers the next request after the whole hand.
    ASSERT_TRUE(spin([&] { return peer->codes().count("1010") >= 2; }));
    escena()->rumyMesa_pasarTurno();
    ASSERT_TRUE(llego("1010|PT"));
    fx.scheduler.advance(500);
}
