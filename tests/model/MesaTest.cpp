/*
 * Checks the seats of a table: adding, finding and removing players on a ring that an offset can
 * turn. addJugador() accepts only real seat numbers, while jugadorAt() and removeJugadorAt() take
 * any position modulo the seat count, and posJugador() answers with a seat or -1. The table does
 * not own its players, so a destroyed one simply leaves its seat free. Ring supplies a table and
 * eight players, and the last tests cover levels, options and defaults.
 */
#include "model/Mesa.h"

#include "model/Jugador.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {
struct Ring {
    // Declared before jugadores and so destroyed after them: the table is still there while its
    // players go.
    Mesa mesa{"m"};
    std::vector<std::unique_ptr<Jugador>> jugadores;

    explicit Ring(int asientos, int offset = 0)
    {
        mesa.setMaxJugadores(asientos);
        mesa.setPosOffset(offset);
        for (int i = 0; i < 8; ++i)
            jugadores.push_back(std::make_unique<Jugador>(QString::number(i)));
    }
    Jugador* j(int i) { return jugadores[i].get(); }
};
} // namespace

TEST(Mesa, ringTurnedByOffsetKeepsSeatNumbers)
{
    Ring r(4, 3);
    // Whatever place the offset of 3 gives the player inside the ring, the caller sees seat 2 when
    // adding, looking up and removing.
    EXPECT_EQ(r.mesa.addJugador(2, r.j(0)), 2);
    EXPECT_EQ(r.mesa.jugadorAt(2), r.j(0));
    EXPECT_EQ(r.mesa.posJugador(r.j(0)), 2);
    EXPECT_EQ(r.mesa.cantJugadores(), 1);
    EXPECT_EQ(r.mesa.removeJugadorAt(2), r.j(0));
    EXPECT_EQ(r.mesa.cantJugadores(), 0);
    EXPECT_EQ(r.mesa.jugadorAt(2), nullptr);
}

TEST(Mesa, seatResultsForTakenFullInvalid)
{
    Ring r(2);
    EXPECT_EQ(r.mesa.addJugador(0, r.j(0)), 0);
    EXPECT_EQ(r.mesa.addJugador(0, r.j(1)), Mesa::ASIENTO_OCUPADO);
    EXPECT_EQ(r.mesa.jugadorAt(0), r.j(0));
    EXPECT_EQ(r.mesa.addJugador(2, r.j(1)), Mesa::ASIENTO_INVALIDO);
    EXPECT_EQ(r.mesa.addJugador(-1, r.j(1)), Mesa::ASIENTO_INVALIDO);
    EXPECT_EQ(r.mesa.addJugador(1, nullptr), Mesa::ASIENTO_INVALIDO);
    EXPECT_EQ(r.mesa.addJugador(1, r.j(1)), 1);
    // Seat 1 is taken as well, but a full table is reported first, so the answer is MESA_LLENA and
    // not ASIENTO_OCUPADO.
    EXPECT_EQ(r.mesa.addJugador(1, r.j(2)), Mesa::MESA_LLENA);
    EXPECT_EQ(r.mesa.cantJugadores(), 2);
}

TEST(Mesa, noSeatsMeansFullAndEmpty)
{
    Mesa mesa("m");
    Jugador j("1");
    // With no seats there is nothing to take a modulo by, so each of these calls has to answer
    // before any such division.
    EXPECT_EQ(mesa.addJugador(0, &j), Mesa::MESA_LLENA);
    EXPECT_EQ(mesa.jugadorAt(0), nullptr);
    EXPECT_EQ(mesa.removeJugadorAt(3), nullptr);
    EXPECT_EQ(mesa.posJugador(&j), -1);
    EXPECT_EQ(mesa.posOffset(), 0);
}

TEST(Mesa, unseatedPlayerHasNoSeat)
{
    Ring r(3);
    EXPECT_EQ(r.mesa.posJugador(r.j(0)), -1);
    EXPECT_FALSE(r.mesa.removeJugador(r.j(0)));
    EXPECT_EQ(r.mesa.posJugador(nullptr), -1);
    r.mesa.addJugador(1, r.j(0));
    EXPECT_TRUE(r.mesa.removeJugador(r.j(0)));
    EXPECT_EQ(r.mesa.cantJugadores(), 0);
}

// Positions are read modulo the seat count, whatever the offset; posJugador is always a seat.
TEST(Mesa, positionsAreTakenModuloSeatCount)
{
    for (int offset : {0, 1, 3, 5, -1, 9}) {
        Ring r(4, offset);
        for (int s = 0; s < 4; ++s)
            ASSERT_EQ(r.mesa.addJugador(s, r.j(s)), s);
        // The offsets 5, -1 and 9 lie outside 0 to 3, so these two checks show that the stored
        // offset is brought into range.
        EXPECT_GE(r.mesa.posOffset(), 0);
        EXPECT_LT(r.mesa.posOffset(), 4);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(r.mesa.posJugador(r.j(s)), s) << "offset " << offset;
            // Four steps either way is one whole turn: seat 1 is also found at 5 and at -3. In C++
            // -3 % 4 is -3, so a negative remainder has to be brought back into range.
            EXPECT_EQ(r.mesa.jugadorAt(s + 4), r.j(s));
            EXPECT_EQ(r.mesa.jugadorAt(s - 4), r.j(s));
        }
    }
}

// A seat number from a hostile message may be anywhere in the int range.
TEST(Mesa, extremeSeatNumbersReadSafely)
{
    Ring r(4, 3);
    ASSERT_EQ(r.mesa.addJugador(0, r.j(0)), 0);
    const int extremo = std::numeric_limits<int>::min(); // -2^31 is seat 0 modulo 4
    EXPECT_EQ(r.mesa.jugadorAt(extremo), r.j(0));
    // 2^31 - 1 is 3 modulo 4, a seat nobody took, so null here means an empty seat. Adding the
    // offset of 3 to this number before reducing it would overflow an int.
    EXPECT_EQ(r.mesa.jugadorAt(std::numeric_limits<int>::max()), nullptr);
    // The same number finds seat 0 when reading, but seating a player is strict and refuses it.
    EXPECT_EQ(r.mesa.addJugador(extremo, r.j(1)), Mesa::ASIENTO_INVALIDO);
    EXPECT_EQ(r.mesa.removeJugadorAt(extremo), r.j(0));
    EXPECT_EQ(r.mesa.cantJugadores(), 0);
}

TEST(Mesa, changingOffsetShiftsSeatsOfSeatedPlayers)
{
    Ring r(4);
    r.mesa.addJugador(0, r.j(0)); // the owner, seated before the offset arrives
    // The player keeps its place in the ring while the numbering turns, so seat 0 becomes 0 + 2 =
    // 2.
    r.mesa.setPosOffset(2);
    EXPECT_EQ(r.mesa.posJugador(r.j(0)), 2);
    EXPECT_EQ(r.mesa.jugadorAt(2), r.j(0));
}

TEST(Mesa, playerSeatedTwiceMovesInsteadOfCountingTwice)
{
    Ring r(4);
    r.mesa.addJugador(0, r.j(0));
    EXPECT_EQ(r.mesa.addJugador(0, r.j(0)), Mesa::ASIENTO_OCUPADO);
    // Moving to a free seat empties the old one, which keeps the rule that a player holds one seat
    // at most.
    EXPECT_EQ(r.mesa.addJugador(3, r.j(0)), 3);
    EXPECT_EQ(r.mesa.cantJugadores(), 1);
    EXPECT_EQ(r.mesa.jugadorAt(0), nullptr);
    EXPECT_EQ(r.mesa.posJugador(r.j(0)), 3);
}

TEST(Mesa, destroyedPlayerLeavesAnEmptySeat)
{
    Ring r(3);
    r.mesa.addJugador(1, r.j(0));
    // No removal is called: the seat frees itself, the count drops to 0 and another player can sit
    // there.
    r.jugadores[0].reset();
    EXPECT_EQ(r.mesa.jugadorAt(1), nullptr);
    EXPECT_EQ(r.mesa.cantJugadores(), 0);
    EXPECT_EQ(r.mesa.addJugador(1, r.j(1)), 1);
}

TEST(Mesa, seatCountChangeKeepsSeatsThatStillExist)
{
    Ring r(4, 1);
    r.mesa.addJugador(0, r.j(0));
    r.mesa.addJugador(3, r.j(3));
    // Seats 0 and 1 remain, so the player in seat 3 loses its place. Seats are kept by seat
    // number, which the offset of 1 makes differ from the place inside the ring.
    r.mesa.setMaxJugadores(2);
    EXPECT_EQ(r.mesa.maxJugadores(), 2);
    EXPECT_EQ(r.mesa.posJugador(r.j(0)), 0);
    EXPECT_EQ(r.mesa.posJugador(r.j(3)), -1);
    EXPECT_EQ(r.mesa.cantJugadores(), 1);

    // Counts outside the accepted range are ignored and the old one stays, so a billion does not
    // make the table build that many seats.
    for (int malo : {-1, 7, 1'000'000'000}) {
        r.mesa.setMaxJugadores(malo);
        EXPECT_EQ(r.mesa.maxJugadores(), 2) << malo;
    }
}

TEST(Mesa, levelLettersAndOptions)
{
    Mesa mesa;
    const std::pair<int, QString> niveles[] = {{0, "E"}, {1, "D"}, {2, "C"}, {3, "B"},
                                               {4, "A"}, {9, ""},  {-1, ""}};
    // A level outside 0 to 4 gives no letter here, whereas Jugador::letraNivel() gives the level
    // text back.
    for (const auto& [n, letra] : niveles) {
        mesa.setNivel(n);
        EXPECT_EQ(mesa.letraNivel(), letra) << n;
    }

    // The first field decides esAnonima(): "1" means yes, and "0" below means no. Fields that are
    // not numbers are kept as text.
    mesa.setParamsTexto("1;2;x");
    EXPECT_EQ(mesa.params(), QStringList({"1", "2", "x"}));
    EXPECT_TRUE(mesa.esAnonima());
    mesa.setParamsTexto("0;2");
    EXPECT_FALSE(mesa.esAnonima());
    mesa.setParamsTexto("");
    // Splitting an empty text gives one empty entry, while a table whose options were never set
    // has an empty list, as the test below shows.
    EXPECT_EQ(mesa.params(), QStringList({""}));
    EXPECT_FALSE(mesa.esAnonima());
}

TEST(Mesa, defaults)
{
    Mesa mesa("a");
    EXPECT_EQ(mesa.ID(), "a");
    EXPECT_EQ(mesa.multiplicador(), 1);
    EXPECT_EQ(mesa.maxJugadores(), 0);
    EXPECT_EQ(mesa.estado(), 0);
    EXPECT_EQ(mesa.apuesta(), 0);
    EXPECT_FALSE(mesa.esPrivada() || mesa.esAnonima() || mesa.aceptaEspectadores());
    EXPECT_TRUE(mesa.params().isEmpty());
    EXPECT_TRUE(mesa.password().isEmpty());
}
