// A Spades hand end to end over loopback: the seat, the deal, the bid clicked in its window, the
// card pressed in the hand, the bids and tricks as the server reports them, the results and the
// winners 2 s after their message; and the demo script played headless to its last step.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/PanelGanadores.h"
#include "ViewHelpers.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/spades/SpadesMesaScene.h"
#include "trickgame/spades/UI/SpadesLayout.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);
class SpadesE2E : public ClienteFixture {
protected:
    SpadesLayout* area() const
    {
        return frame() ? qobject_cast<SpadesLayout*>(frame()->layoutParticular()) : nullptr;
    }
    SpadesMesaScene* escena() const
    {
        return main->juego() ? dynamic_cast<SpadesMesaScene*>(main->juego()->scene()) : nullptr;
    }
    QString total(int c) const
    {
        auto* t = area()->tablaResultadosSpades()->getTotal(c);
        return t ? t->text() : QString();
    }
};

} // namespace

TEST_F(SpadesE2E, aHandFromTheSeatThroughTheBidAndAPlayToTheWinners)
{
    iniciarEnModo(QStringLiteral("spades"));
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Picas", {"Beto"}, "0;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr && area() != nullptr; }));

    peer->send("1004", {"201", "0"});
    peer->send("1006", {YO, "P", "1", "C", "12", "D", "3"});
    peer->send("1008", {"CON"});
    ASSERT_TRUE(spin([&] { return area()->seleccionMano()->isVisible(); }));
    testkit::click(area()->seleccionMano()->boton(2));
    ASSERT_TRUE(llegoTexto("1007|2"));
    peer->send("1007", {YO, "2", "0", "201", "1", "0"});
    ASSERT_TRUE(spin([&] {
        MarcadorPuntajeTrick* m = frame()->getMarcadorPuntajeJugador(Usuario::jugador());
        return m && m->isVisible() && m->valor1()->text() == "2";
    }));
    fx.scheduler.advance(2000); // the deal's steps and the sort
    peer->send("1008", {"TC", "C", "12"});
    ASSERT_TRUE(spin([&] { return escena()->puedeTirarCartas(); }));
    TrickBaza* mano = area()->trickBaza();
    testkit::press(mano->getCarta(Carta("12", "C")));
    testkit::press(mano->getCarta(Carta("12", "C")));
    ASSERT_TRUE(llegoTexto("1010|C|12"));
    peer->send("1011", {YO, "C", "12"});
    peer->send("1011", {"201", "C", "1"});
    peer->send("1028", {"201", "1"});
    ASSERT_TRUE(spin([&] { return mano->cartasMesa().size() == 2; }));
    fx.scheduler.advance(1300);
    EXPECT_TRUE(mano->cartasMesa().isEmpty());

    peer->send("1026", {"6000", "0", "20", "2", "0", "0", "-10", "0"});
    peer->send("1034", {"0", "20", "2", "0", "-10", "0"});
    ASSERT_TRUE(spin([&] { return total(3) == "-10" && area()->tablaResultadosSpades()->isVisible(); }));
    peer->send("1018", {YO});
    // A later message is seen only after the winners' one.
    peer->send("1034", {"0", "20", "2", "0", "-5", "0"});
    ASSERT_TRUE(spin([&] { return total(3) == "-5"; }));
    fx.scheduler.advance(1999);
    EXPECT_FALSE(frame()->ganadoresPendientes());
    fx.scheduler.advance(1);
    EXPECT_TRUE(frame()->ganadoresPendientes());
    EXPECT_EQ(peer->codes().count("1010"), 1); // the double press sent one play
}

class SpadesDemo : public ClienteFixture {
protected:
    SpadesLayout* area() const
    {
        return frame() ? qobject_cast<SpadesLayout*>(frame()->layoutParticular()) : nullptr;
    }
};

TEST_F(SpadesDemo, theHandPlaysToTheSheetAndTheWinners)
{
    ASSERT_TRUE(ejecutarDemo("spades")) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] {
        auto* t = area() ? area()->tablaResultadosSpades()->getTotal(3) : nullptr;
        return t && t->text() == "40";
    }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    // Dario's marker shows his bid and the trick he took.
    auto* m = frame()->getMarcadorPuntajeJugador(JugadoresOnline::getById("203"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->valor1()->text() + "/" + m->valor2()->text(), QStringLiteral("3/1"));
    EXPECT_EQ(area()->trickBaza()->listaCartasMano.size(), 9);
    fx.scheduler.advance(5000);
    EXPECT_TRUE(frame()->panelGanadores()->isVisible());
}
