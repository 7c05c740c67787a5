// Each game of the Tute family and Hokm end to end over loopback, one row per mode: the seat, the
// deal, the game's own step (announcement, bid or trump) done in its view and checked by the text
// the server reads and the view the answer changes, one card pressed in the hand, and the
// winners' panel 2 s after their message.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "ViewHelpers.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"
#include "trickgame/hokm/UI/HokmLayout.h"
#include "trickgame/pocha/UI/PochaLayout.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/TuteBaza.h"
#include "trickgame/tute/sueca/UI/SuecaLayout.h"

#include <functional>

namespace {

// The user's id as the text that the seat, deal and winners messages carry.
const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

// Declared ahead because the two types name each other: Fila's functions take the fixture by
// reference, and the fixture takes Fila as its parameter.
class FamiliaE2E;

// One mode of the suite. The rows below fill it by position, so a field added or moved here shifts
// the values in them. The test reads the functions in this order: listo, accion, the wait for
// enviado, respuesta, vista.
struct Fila {
    const char* modo;
    // Counts the user, who sits at 0. The others get the ids from 201 on: 4 seats give 201, 202
    // and 203.
    int asientos;
    // Sent as the last field of the table's message 12.
    const char* params;
    QStringList reparto;                    // the user's cards, suit and value pairs
    QStringList peticion;                   // the 1008 that opens the game's own step
    std::function<bool(FamiliaE2E&)> listo; // the step is on screen
    std::function<void(FamiliaE2E&)> accion;
    // When this text is empty the test waits for nothing from the client and goes straight to the
    // answers.
    const char* enviado;          // what the server reads from it
    QList<QStringList> respuesta; // what the server answers, code first
    // Asked again and again until it holds, so it must only read the views. It has to be false
    // before the answers arrive, or it proves nothing about them.
    std::function<bool(FamiliaE2E&)> vista;
};

// The client fixture with short ways to the views of the table. Apart from area() and escena(),
// the helpers need a joined table: they follow their pointers without a check, which is why the
// test waits for both of those to be set first.
class FamiliaE2E : public ClienteFixture, public ::testing::WithParamInterface<Fila> {
public:
    // Null while there is no frame or while its layout is not a trick game's, so it can be polled
    // during the join.
    LayoutParticularTrickGame* area() const
    {
        return frame() ? qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular()) : nullptr;
    }
    TrickGameMesaScene* escena() const
    {
        return main->juego() ? dynamic_cast<TrickGameMesaScene*>(main->juego()->scene()) : nullptr;
    }
    // Only for the modes whose baza is a TuteBaza; the tute and cabrero rows use it.
    ControlesTute* controles() const { return qobject_cast<TuteBaza*>(area()->trickBaza())->controles(); }
    bool enChat(const QString& texto) const { return frame()->chatMesa()->panel()->text().contains(texto); }
    // Splits off the code: 1035, 0, 100, O goes out as code 1035 with the arguments 0, 100 and O.
    static void enviar(testkit::ScriptedPeer& peer, const QStringList& mensaje)
    {
        peer.send(mensaje.first(), mensaje.mid(1));
    }
};

// Lets a row write a message as it reads on the wire: "CON|5|3" gives the three fields CON, 5 and
// 3.
QStringList campos(const char* texto)
{
    return QString::fromUtf8(texto).split('|');
}

using T = FamiliaE2E;

// An announcement button counts as open at full opacity only. The tute row uses it both ways: open
// before the press, no longer open after the answer.
bool botonAbierto(T& t, const char* tipo)
{
    return t.controles()->boton(QLatin1String(tipo))->alpha() == 1.0;
}
bool puedeJugar(T& t)
{
    return t.escena()->puedeTirarCartas();
}
// The bid window, for pocha and podrida, whose layouts are both reached as a PochaLayout.
VentanaSeleccionManos* ventanaBids(T& t)
{
    return qobject_cast<PochaLayout*>(t.area())->seleccionMano();
}
VentanaSeleccionTriunfoTarneeb* ventanaTriunfo(T& t)
{
    return qobject_cast<HokmLayout*>(t.area())->seleccionTriunfo();
}

// The labels from Idioma are read inside the lambdas, so when the test runs and not while this
// table is built at program start.
const Fila FILAS[] = {
    {"tute",
     2,
     "0;1",
     {"O", "1"},
     campos("C|O|1|TC|O|1"),
     [](T& t) { return botonAbierto(t, "O"); },
     [](T& t) { testkit::click(t.controles()->boton("O")); },
     "1035|O",
     {campos("1035|0|100|O"), campos("1008|C|O|0")},
     [](T& t) { return t.enChat("» 20 " + Idioma::getPalo("O")) && !botonAbierto(t, "O"); }},
    {"sueca",
     2,
     "0;1",
     {"P", "10"},
     campos("TC|P|10"),
     puedeJugar,
     [](T&) {},
     "",
     {campos("1028|201|5")},
     [](T& t) {
         // The layout and its number are checked first because the condition is polled and may run
         // before the number exists. The 5 that ends 1028 must turn up in campo1.
         auto* a = qobject_cast<SuecaLayout*>(t.area());
         return a && a->numeroSueca() && testkit::textOf(a->numeroSueca(), "campo1") == "5";
     }},
    {"sueca2",
     4,
     "0;1",
     {"C", "11"},
     campos("TC|C|11"),
     puedeJugar,
     [](T&) {},
     "",
     {campos("1012|0|30|0|0|0|0")},
     [](T& t) { return testkit::textOf(t.area()->tablaPuntaje(), "puntosEquipo1") == "30"; }},
    {"cabrero",
     3,
     "0;1",
     {"O", "1"},
     campos("C|B|1|TC|O|1"),
     [](T& t) { return botonAbierto(t, "B"); },
     [](T& t) { testkit::click(t.controles()->boton("B")); },
     "1035|B",
     {campos("1061|201"), campos("1034|8000|201|5")},
     [](T& t) {
         // It takes both answers: 1061 writes the names and 1034 opens the window. Player 201 is
         // Beto, hence the first line.
         auto* v = qobject_cast<VentanaListaPerdedores*>(t.area()->tablaPuntaje());
         return v && v->isVisible() && v->linea(1)->text() == "Beto";
     }},
    {"pocha",
     4,
     "0;40",
     {"O", "1"},
     campos("CON|5|3"),
     [](T& t) { return ventanaBids(t)->isVisible(); },
     [](T& t) { testkit::click(ventanaBids(t)->boton(2)); },
     "1007|CON|2",
     {campos("1022|100|2|0")},
     [](T& t) { return !ventanaBids(t)->isVisible(); }},
    {"podrida",
     4,
     "0;32",
     {"P", "1"},
     campos("CON|13|0"),
     [](T& t) { return ventanaBids(t)->isVisible(); },
     [](T& t) { testkit::click(ventanaBids(t)->boton(13)); },
     "1007|CON|13",
     {campos("1022|100|13|0")},
     [](T& t) { return !ventanaBids(t)->isVisible(); }},
    {"hokm",
     4,
     "0;1",
     {"D", "5"},
     campos("PT"),
     [](T& t) { return ventanaTriunfo(t)->isVisible(); },
     [](T& t) { testkit::click(ventanaTriunfo(t)->boton(4)); },
     "1007|D",
     {campos("1007|D|1")},
     [](T& t) {
         // The answer has two effects, and both must hold: the window closes and the trump shows
         // on the table.
         return !ventanaTriunfo(t)->isVisible() && t.area()->trickBaza()->vistaMuestra()->isVisible();
     }},
};

} // namespace

// Each wait for a client message comes before the server's answer to it, so the script cannot run
// ahead of the client. The part from the login to the seats is the same for all rows but for the
// mode, the seats and the params.
TEST_P(FamiliaE2E, aShortHandWithTheGamesOwnStepToTheWinners)
{
    const Fila& f = GetParam();
    iniciarEnModo(QLatin1String(f.modo));
    ASSERT_TRUE(llegoCodigo("0"));
    peer->sendText("0|OK");
    ASSERT_TRUE(llegoCodigo("37"));
    peer->send("37", {YO, "-", "Perez", "1990-01-01", "F", "1250000", "10", "5", "1", "", "", "2", "1500",
                      "30", "4", "1", "1"});
    ASSERT_TRUE(llegoCodigo("12"));
    // The players are introduced before message 23 seats them by id alone.
    for (int s = 1; s < f.asientos; ++s)
        peer->send("4", {QString::number(200 + s),
                         s == 1 ? QStringLiteral("Beto") : QStringLiteral("Otro %1").arg(s), "2", "2"});
    peer->send("12", {"Mesa", "1", "0", "-", "-", "500", "-", QString::number(f.asientos), "0", "1", "1",
                      QLatin1String(f.params)});
    // The seat count comes from message 12, so this holds the join back until the client has
    // handled it.
    ASSERT_TRUE(spin([&] { return MesasOnline::getById("Mesa")->maxJugadores() == f.asientos; }));
    Usuario::joinMesa(MesasOnline::getById("Mesa"), std::nullopt, 0);
    ASSERT_TRUE(llegoCodigo("17"));
    peer->send("23", {"Mesa", YO, "", "0", ""});
    for (int s = 1; s < f.asientos; ++s)
        peer->send("23", {"Mesa", QString::number(200 + s), "", QString::number(s), ""});
    ASSERT_TRUE(spin([&] { return escena() != nullptr && area() != nullptr; })) << f.modo;
    fx.scheduler.advance(3000); // the shell slides to the table

    // The dealer goes before the cards, since a new dealer can empty the hand, as it does in Hokm.
    peer->send("1004", {"201", "0"});
    peer->send("1006", QStringList{YO} + f.reparto);
    ASSERT_TRUE(spin([&] { return area()->trickBaza()->listaCartasMano.size() == 1; })) << f.modo;
    fx.scheduler.advance(2000); // the deal's steps and the sort
    peer->send("1008", f.peticion);
    ASSERT_TRUE(spin([&] { return f.listo(*this); })) << f.modo;
    f.accion(*this);
    if (*f.enviado) {
        ASSERT_TRUE(llegoTexto(QLatin1String(f.enviado))) << f.modo;
    }
    // In the row's order, which matters where one answer fills a view and the next one opens it.
    for (const QStringList& m : f.respuesta)
        enviar(*peer, m);
    ASSERT_TRUE(spin([&] { return f.vista(*this); })) << f.modo;

    // One card pressed in the hand goes out once.
    peer->send("1008", QStringList{"TC"} + f.reparto);
    ASSERT_TRUE(spin([&] { return escena()->puedeTirarCartas(); })) << f.modo;
    fx.scheduler.advance(400);
    // One card was dealt, so the first is the one the request names. On an empty hand value(0)
    // gives null instead of reading out of range, and the assertion stops the test.
    CartaJuego* carta = area()->trickBaza()->listaCartasMano.value(0);
    ASSERT_NE(carta, nullptr);
    testkit::press(carta);
    // The second press is deliberate: it must not add another 1010, which the count below checks.
    testkit::press(carta);
    const QString jugada = "1010|" + f.reparto.join('|');
    ASSERT_TRUE(llegoTexto(jugada)) << f.modo;
    EXPECT_EQ(peer->codes().count("1010"), 1) << f.modo;

    peer->send("1018", {YO});
    // The winners come 2 s after their message: the clock moves while it arrives.
    ASSERT_TRUE(spin([&] {
        // The scheduler's time moves only when advanced, so a plain wait would never reach the
        // panel. At 100 ms a round, 2 s take 20 rounds.
        fx.scheduler.advance(100);
        PanelGanadorAbandono* p = frame()->panelGanadorAbandono();
        return (p && p->isVisible()) || frame()->ganadoresPendientes();
    })) << f.modo;
}

// The mode becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modos, FamiliaE2E, ::testing::ValuesIn(FILAS),
                         [](const ::testing::TestParamInfo<Fila>& i) { return std::string(i.param.modo); });
