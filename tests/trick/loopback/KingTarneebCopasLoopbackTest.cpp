// One short hand of each mode of King, Tarneeb's four forms and Hearts end to end over loopback:
// the seat at a four-seat table, the deal, the mode's auction, trump choice or pass answered by
// clicks in its window, one card pressed in the hand, the trick and the winners.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "ViewHelpers.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "model/Jugador.h"
#include "model/registry/MesasOnline.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/copas/UI/CopasBaza.h"
#include "trickgame/king/UI/KingLayout.h"
#include "trickgame/king/UI/VentanaSeleccionTriunfoSimple.h"
#include "trickgame/king/UI/VentanaSubastaKing.h"
#include "trickgame/tarneeb/UI/TarneebLayout.h"
#include "trickgame/tarneeb/egypt/UI/EgyptLayout.h"
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"

#include <functional>

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

// The using lines make these members public, because the functions in MODOS work on the fixture
// from outside the class.
class Trick3E2E : public ClienteFixture {
public:
    using ClienteFixture::llegoTexto;
    using ClienteFixture::peer;
    using ClienteFixture::spin;
    LayoutParticularTrickGame* area() const
    {
        // Null until the table's frame is there, which lets callers poll it inside spin.
        return frame() ? qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular()) : nullptr;
    }
    TrickGameMesaScene* escena() const
    {
        return main->juego() ? dynamic_cast<TrickGameMesaScene*>(main->juego()->scene()) : nullptr;
    }
    // Waits for the view to show, then clicks it.
    bool pulsar(const std::function<platform::View*()>& vista, bool presion = false)
    {
        // The view is looked up again on every poll and once more for the click, so vista may
        // return null until its window is ready. When the wait fails, the result is false and
        // nothing is clicked.
        if (!spin([&] {
                platform::View* v = vista();
                return v && v->isVisible();
            }))
            return false;
        return presion ? testkit::press(vista()) : testkit::click(vista());
    }
};

// One row of the parameterised test. The functions in subasta run after the deal and must leave
// the C 12 in the hand, since the common part of the test plays that card next.
struct Modo {
    const char* nombre;
    // Sent as the last field of the table's row in message 12.
    const char* params;
    // The mode's auction, trump or pass, answered in its window; false when a step failed.
    std::function<bool(Trick3E2E&)> subasta;
    // Hearts and copas put TC ahead of the card here and ahead of the player in the notice,
    // because their 1010 also carries the pass.
    const char* jugada;      // the play request the press sends
    QStringList avisoJugada; // the server's notice of that play
};

// Opens the bidding with the given limit, clicks the button for bid and waits for the reply in
// texto. Button 8, for example, must send 1007|CON|8. While the window is hidden the lambda gives
// null, which keeps pulsar waiting.
bool tarneeb(Trick3E2E& t, const char* limite, int bid, const char* texto)
{
    t.peer->send("1008", {"CON", limite});
    auto* area = qobject_cast<TarneebLayout*>(t.area());
    return t.pulsar([&] {
        return area->seleccionMano()->isVisible() ? area->seleccionMano()->boton(bid) : nullptr;
    }) && t.llegoTexto(texto);
}

const Modo MODOS[] = {
    {"tarneeb",
     "0;31",
     [](Trick3E2E& t) {
         if (!tarneeb(t, "7", 8, "1007|CON|8"))
             return false;
         // SELM asks for the trump only once the bid has reached the peer; button 2 answers with
         // C.
         t.peer->send("1008", {"SELM"});
         auto* area = qobject_cast<TarneebLayout*>(t.area());
         return t.pulsar([&] {
             return area->seleccionTriunfo()->isVisible() ? area->seleccionTriunfo()->boton(2) : nullptr;
         }) && t.llegoTexto("1007|C");
     },
     "1010|C|12",
     {YO, "C", "12"}},
    {"tarneebsyrian",
     "0;41",
     [](Trick3E2E& t) { return tarneeb(t, "9", 2, "1007|CON|2"); },
     "1010|C|12",
     {YO, "C", "12"}},
    {"400",
     "0;41",
     [](Trick3E2E& t) { return tarneeb(t, "9", 9, "1007|CON|9"); },
     "1010|C|12",
     {YO, "C", "12"}},
    {"tarneebegyptian",
     "0;31",
     [](Trick3E2E& t) {
         t.peer->send("1008", {"CON", "8", "C", "D"});
         auto* v = qobject_cast<EgyptLayout*>(t.area())->contratoEgypt();
         // Two clicks make one reply: button 3 picks P, and accepting sends it together with the 8
         // that was offered.
         if (!t.pulsar([&] { return v->botonDe(3); }) || !t.pulsar([&] { return v->botonAceptar(); }) ||
             !t.llegoTexto("1007|CON|8|P"))
             return false;
         // The notice of the contract closes the window, and the step ends only when it is gone,
         // before the card is pressed.
         t.peer->send("1021", {YO, "P", "8"});
         return t.spin([&] { return !v->isVisible(); });
     },
     "1010|C|12",
     {YO, "C", "12"}},
    {"king",
     "0;10",
     [](Trick3E2E& t) {
         // King takes three steps on code 1120: SUB opens the auction, MO reports the choice made
         // and PT asks for the trump. Button 3 answers 1120|3 and button 5 answers 1120|J.
         t.peer->send("1120", {"SUB", "2", "0"});
         auto* area = qobject_cast<KingLayout*>(t.area());
         if (!t.pulsar([&] { return area->seleccionContrato()->getBoton(3); }) || !t.llegoTexto("1120|3"))
             return false;
         t.peer->send("1120", {"MO", YO, "3"});
         t.peer->send("1120", {"PT", "0"});
         return t.pulsar([&] { return area->seleccionTriunfo()->boton(5); }) && t.llegoTexto("1120|J");
     },
     "1010|C|12",
     {YO, "C", "12"}},
    {"hearts",
     "0;50",
     [](Trick3E2E& t) {
         t.peer->send("1008", {"PC", "1"});
         auto* mano = qobject_cast<CopasBaza*>(t.area()->trickBaza());
         // The button exists only during the pass, so a non-null pointer means that the hand is
         // ready for choosing cards.
         if (!t.spin([&] { return mano->botonPasarCartas() != nullptr; }))
             return false;
         testkit::press(mano->getCarta(Carta("1", "P")));
         testkit::press(mano->botonPasarCartas());
         if (!t.llegoTexto("1010|PC|P|1"))
             return false;
         // The peer's notice ends the pass. Both effects are awaited, the button gone and the
         // passed P 1 out of the hand, so that the play starts from a settled hand.
         t.peer->send("1011", {"PC", "201", "P", "1"});
         return t.spin(
             [&] { return mano->botonPasarCartas() == nullptr && !mano->getCarta(Carta("1", "P")); });
     },
     "1010|TC|C|12",
     {"TC", YO, "C", "12"}},
    {"copas",
     "0;20",
     [](Trick3E2E& t) {
         // With 0 cards to pass, the button is pressed without choosing any, and the reply is a
         // bare 1010|PC.
         t.peer->send("1008", {"PC", "0"});
         auto* mano = qobject_cast<CopasBaza*>(t.area()->trickBaza());
         if (!t.spin([&] { return mano->botonPasarCartas() != nullptr; }))
             return false;
         testkit::press(mano->botonPasarCartas());
         return t.llegoTexto("1010|PC");
     },
     "1010|TC|C|12",
     {"TC", YO, "C", "12"}},
};

class Trick3Loopback : public Trick3E2E, public ::testing::WithParamInterface<Modo> {};

TEST_P(Trick3Loopback, aShortHandFromTheSeatThroughTheAuctionAndAPlayToTheWinners)
{
    const Modo& m = GetParam();
    iniciarEnModo(QString::fromLatin1(m.nombre));
    // Login runs in lockstep: each answer goes out only after the client's request with the same
    // code has arrived.
    ASSERT_TRUE(llegoCodigo("0"));
    peer->sendText("0|OK");
    ASSERT_TRUE(llegoCodigo("37"));
    peer->send("37", {YO, "-", "Perez", "1990-01-01", "F", "1250000", "10", "5", "1", "", "", "2", "1500",
                      "30", "4", "1", "1"});
    ASSERT_TRUE(llegoCodigo("12"));
    peer->send("12", {"T3", "1", "0", "-", "-", "500", "-", "4", "0", "1", "3", m.params});
    // The join below takes T3 from MesasOnline, so the table's row has to be read first.
    ASSERT_TRUE(spin([&] { return MesasOnline::getById("T3")->maxJugadores() == 4; }));
    Usuario::joinMesa(MesasOnline::getById("T3"), std::nullopt, 0);
    ASSERT_TRUE(llegoCodigo("17"));
    peer->send("23", {"T3", YO, "", "0", ""});
    // Seats 1 to 3 go to players 201 to 203; the user holds seat 0.
    for (int s = 1; s <= 3; ++s)
        peer->send("23", {"T3", QString::number(200 + s), "", QString::number(s), ""});
    ASSERT_TRUE(spin([&] { return escena() != nullptr && area() != nullptr; }));
    fx.scheduler.advance(2000);

    peer->send("1004", {"201", "0"});
    peer->send("1006", {"3", "P", "1", "C", "12", "D", "3"});
    // The cards must have arrived before the clock is advanced, or the time would pass with no
    // deal to play out.
    ASSERT_TRUE(spin([&] { return area()->trickBaza()->listaCartasMano.size() == 3; }));
    fx.scheduler.advance(3000); // the deal's steps and the sort
    ASSERT_TRUE(m.subasta(*this)) << m.nombre;

    peer->send("1008", {"TC", "C", "12"});
    // The press has to wait until the scene accepts plays; the TC message only asks for one.
    ASSERT_TRUE(spin([&] { return escena()->puedeTirarCartas(); }));
    testkit::press(area()->trickBaza()->getCarta(Carta("12", "C")));
    ASSERT_TRUE(llegoTexto(QString::fromLatin1(m.jugada))) << m.nombre;
    peer->send("1011", m.avisoJugada);
    peer->send("1028", {YO, "1"});
    // The card must be seen on the table before the clock moves, since the 1300 ms that follow
    // clear the trick. Without this wait the empty table checked next could mean that the play
    // never showed.
    ASSERT_TRUE(spin([&] { return area()->trickBaza()->cartasMesa().size() == 1; })) << m.nombre;
    fx.scheduler.advance(1300);
    EXPECT_TRUE(area()->trickBaza()->cartasMesa().isEmpty());
    peer->send("1018", {YO});
    // A later message is seen only after the winners' one.
    peer->send("1004", {"202", "0"});
    ASSERT_TRUE(spin([&] { return area()->repartidor() && area()->repartidor()->ID() == "202"; }));
    fx.scheduler.advance(2000);
    // Hearts and copas end with their own panel visible, while the other modes are checked through
    // the frame's pending winners.
    const bool corazones =
        QString::fromLatin1(m.nombre) == "hearts" || QString::fromLatin1(m.nombre) == "copas";
    if (corazones)
        EXPECT_TRUE(frame()->panelGanadorAbandono()->isVisible()) << m.nombre;
    else
        EXPECT_TRUE(frame()->ganadoresPendientes()) << m.nombre;
    // In hearts and copas the pass and the play both travel as 1010, so two are expected;
    // elsewhere the play alone uses it.
    EXPECT_EQ(peer->codes().count("1010"), corazones ? 2 : 1) << m.nombre;
}

INSTANTIATE_TEST_SUITE_P(Modos, Trick3Loopback, ::testing::ValuesIn(MODOS),
                         [](const ::testing::TestParamInfo<Modo>& i) {
                             // The mode's name becomes the test's suffix, where gtest accepts only
                             // letters, digits and underscores and wants each one unique.
                             return std::string(i.param.nombre) == "400" ? std::string("t400")
                                                                         : std::string(i.param.nombre);
                         });

} // namespace
