/*
 * Feeds pipe-separated message texts to the parsers of the trick games and compares what they
 * return, including for cut-off, non-numeric and out-of-range fields. The texts are split into
 * field lists by campos, and tables of cases run one parser over many inputs. Reading cards also
 * depends on the Factory registered at that moment, which is shared state: the last test registers
 * one per game and clears it when done.
 */
#include "core/Factory.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/cabrero/CabreroFactory.h"
#include "trickgame/cabrero/LecturaCabrero.h"
#include "trickgame/hokm/LecturaHokm.h"
#include "trickgame/pocha/LecturaPocha.h"
#include "trickgame/pocha/PochaFactory.h"
#include "trickgame/podrida/PodridaFactory.h"
#include "trickgame/spades/SpadesFactory.h"
#include "trickgame/tute/LecturaTute.h"
#include "trickgame/tute/TuteFactory.h"
#include "trickgame/tute/sueca/SuecaFactory.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
QStringList campos(const char* texto)
{
    // Empty fields are kept, so a trailing bar yields one more, empty field, as in the RECO| case
    // further down.
    return QString::fromLatin1(texto).split('|');
}
// Joins kind and count, as in T0,O1, so that one comparison checks kinds, counts and order
// together.
QString cantos(const LecturaTute::Peticiones& p)
{
    QStringList r;
    for (const auto& c : p.cantos)
        r << c.tipo + QString::number(c.cantidad);
    return r.join(',');
}
} // namespace

TEST(LecturaTute, LaParteDeCantosTerminaEnTC)
{
    // After the leading C come pairs of kind and count up to TC, and resto keeps TC with all that
    // follows. In the first case the later C|3 therefore stays in resto and isn't read as an
    // announcement. A count that isn't a number reads as 0, while -1 is kept.
    const struct {
        const char* entrada;
        const char* cantos;
        const char* resto;
    } casos[] = {
        {"C|T|0|O|1|TC|O|1|C|3", "T0,O1", "TC|O|1|C|3"},
        {"C|O|1", "O1", ""},
        {"TC|O|1", "", "TC|O|1"},
        {"C|O|x|E|-1", "O0,E-1", ""},
        {"C|O|TC|E|1", "", "TC|E|1"}, // a kind without its count
        {"C", "", ""},
    };
    for (const auto& c : casos) {
        const auto p = LecturaTute::leerPeticiones(campos(c.entrada));
        EXPECT_EQ(cantos(p), c.cantos) << c.entrada;
        EXPECT_EQ(p.resto.join('|'), c.resto) << c.entrada;
    }
}

TEST(LecturaTute, ElRoboSoloTomaUnParDeLaLista)
{
    // The fourth field is a zero-based index into the suit and value pairs after it: with 1,
    // E|3|B|7 gives the 7 of B. An index outside the list, or one whose pair is cut short, means
    // no draw at all, whereas a lone X is a draw without a known card. A lower-case x before a
    // list reads as index 0.
    const struct {
        const char* entrada;
        bool robo;
        const char* carta; // value and suit, "" for a face-down draw
    } casos[] = {
        {"12|O|5|1|E|3|B|7", true, "7B"}, {"12|O|5|0|E|3|B|7", true, "3E"},
        {"12|O|5|X", true, ""},           {"12|O|5", false, ""},
        {"12|O|5|2|E|3|B|7", false, ""},  {"12|O|5|-1|E|3", false, ""},
        {"12|O|5|1|E|3|B", false, ""},    {"12|O|5|x|E|3", true, "3E"},
    };
    for (const auto& c : casos) {
        const auto r = LecturaTute::leerRobo(campos(c.entrada));
        EXPECT_EQ(r.hayRobo, c.robo) << c.entrada;
        EXPECT_EQ(r.carta ? r.carta->valor + r.carta->palo : QString(), c.carta) << c.entrada;
    }
}

TEST(LecturaTute, LosAvisosDeCanto)
{
    // The result is empty for a RELEASE notice, for one without a kind and for an exchange, kind
    // M, that brings one card instead of two.
    EXPECT_FALSE(LecturaTute::leerCanto(campos("RELEASE|7|O")));
    EXPECT_FALSE(LecturaTute::leerCanto(campos("0|7")));
    EXPECT_FALSE(LecturaTute::leerCanto(campos("0|7|M|O|1"))) << "an exchange needs its two cards";
    const auto canto = LecturaTute::leerCanto(campos("0|7|O"));
    ASSERT_TRUE(canto);
    EXPECT_EQ(canto->jugador, "7");
    EXPECT_EQ(canto->tipo, "O");
    const auto cambio = LecturaTute::leerCanto(campos("0|100|M|O|7|O|2"));
    ASSERT_TRUE(cambio);
    EXPECT_EQ(cambio->cartas, (QList<Carta>{Carta("7", "O"), Carta("2", "O")}));
}

TEST(LecturaTute, PuntosYManos)
{
    // The 9s head each group of three and must not reach the result, so reading one field too
    // early would show up here.
    const auto p = LecturaTute::leerPuntosRonda(campos("9|1|2|9|4|5"));
    EXPECT_EQ((QList<int>{p.a1, p.b1, p.a2, p.b2}), (QList<int>{1, 2, 4, 5}));
    // The counts sit in fields 2 and 4; x and y before them are skipped. A negative time becomes
    // 0, and fields that are absent read as 0.
    const auto m = LecturaTute::leerManosGanadas(campos("10000|x|2|y|1|RECO"));
    EXPECT_EQ((QList<int>{m.ms, m.manosA, m.manosB}), (QList<int>{10000, 2, 1}));
    EXPECT_EQ(LecturaTute::leerManosGanadas(campos("-5")).ms, 0);
    EXPECT_EQ(LecturaTute::leerPuntosRonda({}).b2, 0);
}

TEST(LecturaCabrero, MarcasYPuntosDeLaMano)
{
    // Marks come in threes: player, partial and total. The trailing 5|1 has no total and is
    // dropped, while the negative total of player 9 is kept.
    const auto marcas = LecturaCabrero::leerPuntajeRonda(campos("7|3|12|9|4|-1|5|1"));
    ASSERT_EQ(marcas.size(), 2);
    EXPECT_EQ(marcas[0].jugador, "7");
    EXPECT_EQ(marcas[0].parcial, 3);
    EXPECT_EQ(marcas[0].total, 12);
    EXPECT_EQ(marcas[1].total, -1);

    // After the time come pairs of player and points; the closing RECO sets the reconnection flag
    // and must not count as a third player.
    const auto mano = LecturaCabrero::leerPuntajeMano(campos("8000|7|15|9|4|RECO"));
    EXPECT_EQ(mano.ms, 8000);
    EXPECT_TRUE(mano.reconexion);
    ASSERT_EQ(mano.puntos.size(), 2);
    EXPECT_EQ(mano.puntos[1].jugador, "9");
    EXPECT_EQ(mano.puntos[1].puntos, 4);
    EXPECT_FALSE(LecturaCabrero::leerPuntajeMano(campos("8000|7|15")).reconexion);
}

TEST(LecturaPocha, PedidoDeContrato)
{
    // The fields after CON are the maximum and the forbidden bid. Either one reads as 0 when
    // absent or not a number, but -1 passes through unchanged. A request that doesn't start with
    // CON gives an empty result.
    const struct {
        const char* entrada;
        int maximo;
        int prohibido;
    } casos[] = {
        {"CON|5|3", 5, 3}, {"CON|4|0", 4, 0}, {"CON|4|-1", 4, -1}, {"CON|4", 4, 0}, {"CON|x|y", 0, 0}};
    for (const auto& c : casos) {
        const auto p = LecturaPocha::leerPedidoContrato(campos(c.entrada));
        ASSERT_TRUE(p) << c.entrada;
        EXPECT_EQ(p->maximo, c.maximo) << c.entrada;
        EXPECT_EQ(p->prohibido, c.prohibido) << c.entrada;
    }
    EXPECT_FALSE(LecturaPocha::leerPedidoContrato(campos("TC|O|1")));
}

TEST(LecturaPocha, ResultadosYCuenta)
{
    // The seconds match the time less 2000 ms, in whole seconds: 10000 gives 8 and 2500 gives 0. A
    // player without a result adds no entry, and RECO is recognised right after the time as well
    // as before an empty last field.
    const struct {
        const char* entrada;
        int segundos;
        int resultados;
        bool reco;
    } casos[] = {{"10000|7|5+-3+0=2|9|1=1", 8, 2, false},
                 {"2500|7|5=5", 0, 1, false},
                 {"10000|7|5=5|RECO|", 8, 1, true},
                 {"10000|RECO", 8, 0, true},
                 {"10000|7", 8, 0, false}};
    for (const auto& c : casos) {
        const auto r = LecturaPocha::leerResultados(campos(c.entrada));
        EXPECT_EQ(r.segundos, c.segundos) << c.entrada;
        EXPECT_EQ(r.resultados.size(), c.resultados) << c.entrada;
        EXPECT_EQ(r.reconexion, c.reco) << c.entrada;
    }
    // The sum is kept as the text that arrived; it isn't worked out or normalised.
    EXPECT_EQ(LecturaPocha::leerResultados(campos("10000|7|5+-3+0=2")).resultados[0].texto, "5+-3+0=2");
    // Bids come in threes, so the lone 5 at the end is dropped. The contract stays a string, even
    // for -1.
    const auto bids = LecturaPocha::leerContratos(campos("7|2|0|9|-1|1|5"));
    ASSERT_EQ(bids.size(), 2);
    EXPECT_EQ(bids[1].contrato, "-1");
}

TEST(LecturaPocha, LaCoronaVaAlQueSigueAlRepartidor)
{
    // The next seat wraps round at the number of seats: from 3 of 4 it is 4 % 4 = 0.
    EXPECT_EQ(LecturaPocha::posicionSiguiente(1, 4), 2);
    EXPECT_EQ(LecturaPocha::posicionSiguiente(3, 4), 0);
    EXPECT_FALSE(LecturaPocha::posicionSiguiente(0, 0)) << "an empty table divides by nothing";
    EXPECT_FALSE(LecturaPocha::posicionSiguiente(-1, 4)) << "a dealer not seated";
}

TEST(LecturaHokm, LasCartasDelHakemVanUnaPorJugadorSentado)
{
    // The hakem's seat comes first and the others follow in ascending order from 0, not round the
    // table from the hakem: for 2 the order is 2, 0, 1, 3. The number of cards cuts the list
    // short, so 1 card reaches the hakem alone.
    const auto todos = [](int) { return true; };
    const struct {
        int hakem;
        int cartas;
        QList<int> posiciones;
    } casos[] = {
        {2, 4, {2, 0, 1, 3}}, {0, 4, {0, 1, 2, 3}}, {3, 4, {3, 0, 1, 2}},
        {1, 0, {}},           {1, 1, {1}},          {1, 7, {1, 0, 2, 3}}, // more cards than players: one each
    };
    for (const auto& c : casos)
        EXPECT_EQ(LecturaHokm::posicionesCartas(c.hakem, c.cartas, 4, todos), c.posiciones) << c.hakem;
    EXPECT_EQ(LecturaHokm::posicionesCartas(0, 4, 4, [](int p) { return p != 2; }), (QList<int>{0, 1, 3}))
        << "an empty seat gets no card";
    EXPECT_TRUE(LecturaHokm::posicionesCartas(-1, 4, 4, todos).isEmpty());

    // The last D has no value, so only the two complete pairs become cards.
    const auto h = LecturaHokm::leerHakem(campos("12|P|1|C|12|D"));
    EXPECT_EQ(h.jugador, "12");
    EXPECT_EQ(h.cartas, (QList<Carta>{Carta("1", "P"), Carta("12", "C")}));
    // Points are the third field of each group of three, and 25x still counts as 25 by its leading
    // digits. Tricks are the second field of each pair.
    EXPECT_EQ(LecturaHokm::leerPuntos(campos("0|1|25x|3|4|40")), (QList<int>{25, 40}));
    EXPECT_EQ(LecturaHokm::leerManos(campos("0|2|0|1")), (QList<int>{2, 1}));
}

// The trick dealer reads each game's cards against the deck of the game registered.
TEST(LecturaTrick, EachGameReadsTheCardsOfItsDeck)
{
    // All cases read the same seven cards, and those outside the registered game's deck are left
    // out. Sueca, for instance, takes P1 and C10 but drops C8, D13 and J2.
    const struct {
        const char* juego;
        std::function<std::unique_ptr<Factory>()> fabrica;
        const char* cartas;
    } casos[] = {
        {"spades", [] { return std::make_unique<SpadesFactory>(); }, "P1,C8,D13,C10,J2"},
        {"tute", [] { return std::make_unique<TuteFactory>(); }, "O1,C8,B12,C10"},
        {"cabrero", [] { return std::make_unique<CabreroFactory>(); }, "O1,C8,B12,C10"},
        {"pocha", [] { return std::make_unique<PochaFactory>(); }, "O1,C8,B12,C10"},
        {"podrida", [] { return std::make_unique<PodridaFactory>(); }, "P1,C8,D13,C10,J2"},
        {"sueca", [] { return std::make_unique<SuecaFactory>(); }, "P1,C10"},
        {"no trick game", [] { return std::unique_ptr<Factory>(); }, "P1,O1,C8,D13,B12,C10,J2"},
    };
    for (const auto& c : casos) {
        // Each registration replaces the previous game's. The last case registers a null factory,
        // and then all seven cards are accepted.
        Factory::registerFactory(c.fabrica());
        QStringList leidas;
        // The offset 1 skips the x, so that the pairs start at P.
        for (const Carta& carta : TrickGameDealer::leerCartas(campos("x|P|1|O|1|C|8|D|13|B|12|C|10|J|2"), 1))
            leidas << carta.palo + carta.valor;
        EXPECT_EQ(leidas.join(','), QString::fromLatin1(c.cartas)) << c.juego;
        // leerRobo follows the same deck: P1 counts as a draw just in the games whose expected
        // list starts with it.
        const LecturaTute::Robo robo = LecturaTute::leerRobo(campos("12|O|5|0|P|1"));
        EXPECT_EQ(robo.hayRobo, QString::fromLatin1(c.cartas).startsWith("P1"))
            << c.juego << ": a draw of P1";
    }
    // The registration outlives the test, so it is cleared for the tests that run after this one.
    Factory::reiniciar();
}
