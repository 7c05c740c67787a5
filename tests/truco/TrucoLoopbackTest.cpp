// A truco_ar four-seat hand end to end over loopback: from the seat to the rematch, with a card
// press going out as the server reads it.
#include "../e2e_mesa/ClienteFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "core/Juego.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoScene.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class TrucoE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("truco_ar")); }
    TrucoScene* escena() const
    {
        return main->juego() ? dynamic_cast<TrucoScene*>(main->juego()->scene()) : nullptr;
    }
    TrucoBaza* baza() const
    {
        auto* a = frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
        return a ? a->trucoBaza() : nullptr;
    }
};

} // namespace

TEST_F(TrucoE2E, aFourSeatHandFromTheSeatToTheRematch)
{
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto", "Carla", "Dani"}, "0;30;1;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr && baza() != nullptr; }));

    peer->send("1004", {"203"});
    peer->send("1006", {YO, "O", "7", "B", "3", "E", "1"});
    peer->send("1007", {"C", "4"});
    ASSERT_TRUE(spin([&] { return baza()->listaCartasMano.size() == 3 && baza()->mazoMuestra(); }));
    fx.scheduler.advance(3000);

    // The first trick: the user's ace of swords, on top of the fan, goes out on the offer.
    peer->send("1017", {"1"});
    peer->send("1008", {"TC", "E", "T", "I"});
    CartaJuego* ancho = baza()->getCarta(Carta("1", "E"));
    ASSERT_NE(ancho, nullptr);
    ASSERT_TRUE(spin([&] { return ancho->hasEventListener(platform::ViewEvents::MOUSE_DOWN); }));
    testkit::press(ancho);
    ASSERT_TRUE(llegoTexto("1010|TC|E|1"));
    peer->send("1011", {YO, "TC", "E", "1"});
    peer->send("1011", {"201", "TC", "O", "4"});
    peer->send("1011", {"202", "CC", "B", "5"});
    peer->send("1011", {"203", "TC", "C", "6"});
    peer->send("1028", {YO});
    ASSERT_TRUE(spin([&] { return baza()->cartasMesa().isEmpty() && baza()->ultimoGanadorMano(); }));
    peer->send("1012", {"x", "2", "0", "y", "0", "0"});

    // The match ends: two seconds later the rematch panel, whose button says yes. The trick
    // notice after it tells when the client has read it.
    peer->send("1018", {YO, "202"});
    peer->send("1017", {"3"});
    ASSERT_TRUE(spin([&] { return baza()->rondaActual() == 3; }));
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS + 1000);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), QStringLiteral("revancha"));
    ASSERT_NE(panel->botonRevancha(), nullptr);
    testkit::click(panel->botonRevancha());
    ASSERT_TRUE(llegoTexto("70|SI"));
}
