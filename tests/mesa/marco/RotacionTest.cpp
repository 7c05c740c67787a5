// The seat rotation: every seat count and user position, spectators, players without a place,
// positions the model does not reduce, and a family's own order.
#include "MesaFixture.h"

namespace {

class Rotacion : public MesaFixture {
protected:
    // A table of n seats with players "p0".. at the given positions and the user at `yo`
    // (-1: watching).
    Mesa* mesa(int n, int yo, QList<int> otros)
    {
        // Storing the new table destroys the one of the call before, so the returned pointer is
        // good only until the next call to mesa().
        m = std::make_unique<Mesa>(QStringLiteral("r"));
        m->setMaxJugadores(n);
        if (yo >= 0)
            m->addJugador(yo, Usuario::jugador());
        // The id carries the position ("p3" sits at 3). seat() builds the same id, so the two
        // formats must stay equal.
        for (int p : otros)
            m->addJugador(p, JugadoresOnline::getById(QStringLiteral("p%1").arg(p)));
        return m.get();
    }
    int seat(int p) const
    {
        return frame()->getPuesto(JugadoresOnline::getById(QStringLiteral("p%1").arg(p)));
    }
    std::unique_ptr<Mesa> m;
};

TEST_F(Rotacion, everySeatCountAndUserPositionFollowsTheRulesTable)
{
    // Indexed by seat count, then by the player's offset from the user; the first two rows are
    // empty just to keep the index right. With 4 seats, the user at 2 and a player at 1, the
    // offset is (1 - 2 + 4) % 4 = 3, which gives seat 4. Adding n keeps the offset from going
    // negative.
    const QList<QList<int>> tablas{
        {}, {}, {1, 2}, {1, 3, 4}, {1, 3, 2, 4}, {1, 3, 6, 5, 4}, {1, 4, 6, 2, 5, 3}};
    for (int n = 2; n <= 6; ++n) {
        for (int yo = 0; yo < n; ++yo) {
            QList<int> otros;
            for (int p = 0; p < n; ++p)
                if (p != yo)
                    otros << p;
            frame()->setUp(mesa(n, yo, otros));
            EXPECT_EQ(frame()->getPuesto(Usuario::jugador()), 1) << n << " seats, user at " << yo;
            for (int p : otros)
                EXPECT_EQ(seat(p), tablas[n][(p - yo + n) % n])
                    << n << " seats, user at " << yo << ", player at " << p;
            // The frame lets go of the table before the next mesa() destroys it.
            frame()->tearDown();
        }
    }
}

TEST_F(Rotacion, theDocumentedCases)
{
    frame()->setUp(mesa(4, 2, {0, 1, 3}));
    EXPECT_EQ(seat(3), 3);
    EXPECT_EQ(seat(0), 2);
    EXPECT_EQ(seat(1), 4);
    frame()->setUp(mesa(5, 0, {1, 2, 3, 4}));
    EXPECT_EQ(QList<int>({seat(1), seat(2), seat(3), seat(4)}), QList<int>({3, 6, 5, 4}));
}

TEST_F(Rotacion, aSpectatorSeesEveryPlayerAndTheLastPositionTakesSeatOne)
{
    frame()->setUp(mesa(3, -1, {0, 1, 2}));
    // The order is that of a user at the last position: player 2 has offset 0 and gets seat 1,
    // players 0 and 1 have offsets 1 and 2 and get 3 and 4.
    EXPECT_EQ(QList<int>({seat(0), seat(1), seat(2)}), QList<int>({3, 4, 1}));
    EXPECT_TRUE(frame()->getPuestoAt(1)->isVisible());
    EXPECT_EQ(frame()->getPuestoAt(1)->jugador(), JugadoresOnline::getById("p2"));
}

TEST_F(Rotacion, aPlayerWithoutAPlaceGetsSeatZeroAndNoView)
{
    frame()->setUp(mesa(4, 0, {1}));
    Jugador* fuera = JugadoresOnline::getById("p9");
    // 0 is the answer for "not at this table"; seats count from 1, so getPuestoAt(0) has no view
    // either.
    EXPECT_EQ(frame()->getPuesto(fuera), 0);
    EXPECT_EQ(frame()->getPuestoJugador(fuera), nullptr);
    frame()->nuevoTurno(fuera, 10); // skipped, no crash
    EXPECT_EQ(frame()->getPuestoAt(0), nullptr);
    EXPECT_EQ(frame()->getPuestoAt(7), nullptr);
}

TEST_F(Rotacion, offsetsOfAnyRoundGiveTheSameSeat)
{
    frame()->setUp(mesa(4, 0, {}));
    // All of these leave 3 when reduced modulo 4 to a non-negative value, for example -9 + 12 = 3,
    // and offset 3 is seat 4. C++'s % alone would give -1 for -9.
    for (int offset : {-9, -5, -1, 3, 7, 11})
        EXPECT_EQ(frame()->fixPuesto(offset), 4) << offset;
    EXPECT_EQ(frame()->fixPuesto(-4), 1);
}

TEST_F(Rotacion, aSeatCountOutsideTwoToSixGivesNoView)
{
    frame()->setUp(mesa(1, 0, {}));
    // With no order for one seat, the offset comes back unchanged, and even the user has no view.
    EXPECT_EQ(frame()->fixPuesto(3), 3); // the raw offset
    EXPECT_EQ(frame()->getPuestoJugador(Usuario::jugador()), nullptr);
}

TEST_F(Rotacion, theTrucoOrderAtSixSeats)
{
    class Truco : public MesaRules {
        QList<int> puesto_fix_6() const override { return {1, 3, 6, 2, 5, 4}; }
    };
    // The rules have to be registered before setUp(). With the user at 1, player 0 has offset (0 -
    // 1 + 6) % 6 = 5 and takes the last entry, seat 4.
    MesaRules::registerRules(std::make_unique<Truco>());
    frame()->setUp(mesa(6, 1, {0, 2, 3, 4, 5}));
    EXPECT_EQ(QList<int>({seat(2), seat(3), seat(4), seat(5), seat(0)}), QList<int>({3, 6, 2, 5, 4}));
}

} // namespace
