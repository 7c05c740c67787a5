/*
 * Delivers the server's table messages and checks the table registry, the seats and the user's own
 * table. The small builders make records by position, and mesa and jugador fetch a record from its
 * registry, creating it when absent, so contains is used where absence is the point. News of
 * created tables is heard after setupMesas and a first table list; joins, leaves and reconnections
 * need neither. Many tests compare eventos in exact order, because listeners may read the table or
 * the user while an event is being announced.
 */
#include "DealerFixture.h"

namespace {

// One record of the table list with its seated players (id, nickname, seat, photo each).
QStringList registro(const QString& nombre, const QString& sentados, const QStringList& jugadores = {},
                     const QString& asientos = "4")
{
    // Twelve fixed fields, then four for each seated player. The bet is at 5, the seats at 7, the
    // seated count at 8, spectators at 9, the level at 10 and the parameters, split at ";", at 11.
    // The count is passed separately from the players so that a test can make them disagree.
    return QStringList{nombre, "1", "0", "-", "-", "50", "-", asientos, sentados, "con", "2", "1;500"} +
           jugadores;
}

// The nickname and photo derive from the id, so a test can tell whose fields were read. The http
// photo lets it check the change to https.
QStringList sentado(const QString& id, const QString& asiento)
{
    return {id, "Nick" + id, asiento, "http://f.example.org/" + id + ".png"};
}

// The layout differs from that of a listed table: owner at 2, bet at 4, seats at 6, level at 8,
// parameters at 9, offset at 10 and the owner's photo at 11.
QStringList creada(const QString& nombre, const QString& duenio, const QString& offset = "2")
{
    return {nombre, "1", duenio, "-", "200", "-", "4", "1", "3", "0;a;b", offset, "https://f/o.png"};
}

} // namespace

TEST_F(DealerTest, aTableListReadsEachRecordByItsSeatedCount)
{
    oirTodo();
    dealer->setupMesas();
    // The seated count tells where the next record starts: m1 has 12 fields and 2 players of 4
    // fields, so m2 begins at 12 + 8 = 20.
    llega("12", registro("m1", "2", sentado("1", "0") + sentado("2", "3")) + registro("m2", "0"));
    Mesa* m1 = mesa("m1");
    Mesa* m2 = mesa("m2");
    EXPECT_EQ(MesasOnline::count(), 2);
    EXPECT_EQ(m1->estado(), 1);
    EXPECT_FALSE(m1->privada());
    EXPECT_EQ(m1->apuesta(), 50);
    EXPECT_EQ(m1->maxJugadores(), 4);
    EXPECT_TRUE(m1->espectadores());
    EXPECT_EQ(m1->nivel(), 2);
    EXPECT_EQ(m1->params(), QStringList({"1", "500"}));
    // The first parameter decides this: "1;500" is anonymous here, while "0;a;b" of a created
    // table is not.
    EXPECT_TRUE(m1->anonima());
    EXPECT_EQ(m1->jugadorAt(0), jugador("1"));
    EXPECT_EQ(m1->jugadorAt(3), jugador("2"));
    EXPECT_EQ(jugador("2")->nickname(), "Nick2");
    EXPECT_EQ(jugador("2")->data().foto, "https://f.example.org/2.png");
    EXPECT_EQ(jugador("2")->estado(), ""); // states are not changed by the list
    EXPECT_EQ(m2->cantJugadores(), 0);
    EXPECT_EQ(eventos, QStringList{"MesasOnline.EVENT_READY"});
}

TEST_F(DealerTest, aTableListWithABadSeatedCountNeitherLoopsNorMisreads)
{
    struct Caso {
        const char* que;
        QStringList lista;
        QStringList mesas;
        int sentadosEnM1;
    };
    // A negative count or one that is no number is read as 0, so m2 is found right after the 12
    // fields of m1. A count above the players sent seats those present and ends with the list,
    // even at 2147483647. A record shorter than 12 fields is dropped.
    const Caso casos[] = {
        {"negative", registro("m1", "-3") + registro("m2", "0"), {"m1", "m2"}, 0},
        {"no number", registro("m1", "dos") + registro("m2", "0"), {"m1", "m2"}, 0},
        {"too large", registro("m1", "5", sentado("1", "0")), {"m1"}, 1},
        {"huge", registro("m1", "2147483647", sentado("1", "0")), {"m1"}, 1},
        {"short tail", registro("m1", "0") + QStringList{"m2", "1", "0"}, {"m1"}, 0},
        {"empty", {}, {}, 0},
    };
    for (const Caso& c : casos) {
        // Both registries start empty for each row, and setupMesas must follow because a list
        // handler takes one list only.
        MesasOnline::reiniciar();
        JugadoresOnline::reiniciar();
        dealer->setupMesas();
        llega("12", c.lista);
        QStringList nombres;
        MesasOnline::forEach([&](Mesa* m) { nombres << m->nombre(); });
        // Sorting makes the comparison independent of the order in which the registry visits its
        // tables.
        nombres.sort();
        EXPECT_EQ(nombres, c.mesas) << c.que;
        // mesa would create a missing table, so the empty row asks contains first.
        if (MesasOnline::contains("m1")) {
            EXPECT_EQ(mesa("m1")->cantJugadores(), c.sentadosEnM1) << c.que;
        }
    }
}

TEST_F(DealerTest, tableNewsAreHeardOnlyAfterTheTableList)
{
    llega("13", creada("temprana", "5"));
    EXPECT_FALSE(MesasOnline::contains("temprana"));
    dealer->setupMesas();
    // An empty list is enough to start the hearing of created tables.
    llega("12", {});
    llega("12", registro("segunda", "0")); // the list handler took one list only
    EXPECT_FALSE(MesasOnline::contains("segunda"));
    llega("13", creada("m5", "5"));
    EXPECT_TRUE(MesasOnline::contains("m5"));
}

TEST_F(DealerTest, aCreatedTableSeatsItsOwnerBeforeTheOffset)
{
    dealer->setupMesas();
    llega("12", {});
    oirTodo();
    // Player 5 is registered beforehand so that the update caused by the new table can be heard.
    oir(*jugador("5"), EVENTOS_JUGADOR);
    llega("13", creada("m5", "5"));
    Mesa* m = mesa("m5");
    EXPECT_EQ(m->estado(), 1);
    EXPECT_TRUE(m->privada());
    EXPECT_EQ(m->apuesta(), 200);
    EXPECT_EQ(m->maxJugadores(), 4);
    EXPECT_TRUE(m->espectadores());
    EXPECT_EQ(m->nivel(), 3);
    EXPECT_EQ(m->params(), QStringList({"0", "a", "b"}));
    EXPECT_FALSE(m->anonima());
    EXPECT_EQ(m->posOffset(), 2);
    EXPECT_EQ(m->posJugador(jugador("5")), 2);
    EXPECT_EQ(jugador("5")->estado(), "1");
    EXPECT_EQ(jugador("5")->data().foto, "https://f/o.png");
    // The owner's record is updated before the table is announced, so a listener of the new table
    // finds the owner's state and photo already set.
    EXPECT_EQ(eventos, QStringList({"Jugador.EVENT_UPDATED:5", "MesasOnline.EVENT_MESA_CREATED:m5"}));
}

TEST_F(DealerTest, aTableTheUserCreatedIsHisBeforeTheRegistryAnnouncesIt)
{
    dealer->setupMesas();
    llega("12", {});
    oirTodo();
    llega("13", creada("mia", YO));
    EXPECT_EQ(Usuario::mesa(), mesa("mia"));
    // The user's join comes first, so whoever hears of the new table can already see that it is
    // the user's own.
    EXPECT_EQ(eventos, QStringList({"Usuario.EVENT_JOIN_MESA:mia", "MesasOnline.EVENT_MESA_CREATED:mia"}));
    // A message without a table name or without an owner creates nothing.
    llega("13", {"", "1", "5"});
    llega("13", {"sin-duenio", "1", ""});
    EXPECT_FALSE(MesasOnline::contains("sin-duenio"));
}

TEST_F(DealerTest, aClosedTableLeavesTheRegistryAndTheUser)
{
    dealer->setupMesas();
    llega("12", registro("m1", "0") + registro("m2", "0"));
    Usuario::setMesa(mesa("m1"));
    oirTodo();
    QObject otro;
    // Starts as true, so the check below also fails if the leave is never announced.
    bool conMesa = true;
    Usuario::addEventListener(Usuario::EVENT_LEFT_MESA, &otro,
                              [&](const platform::Event&) { conMesa = Usuario::mesa() != nullptr; });
    llega("14", {"m2"});
    llega("14", {"m1"});
    // Closing an unknown table is still announced, with no table, written as "-".
    llega("14", {"nunca"});
    EXPECT_EQ(eventos, QStringList({"MesasOnline.EVENT_MESA_REMOVED:m2", "MesasOnline.EVENT_MESA_REMOVED:m1",
                                    "Usuario.EVENT_LEFT_MESA:m1", "MesasOnline.EVENT_MESA_REMOVED:-"}));
    EXPECT_FALSE(conMesa); // already cleared while the leave is announced
    EXPECT_EQ(MesasOnline::count(), 0);
}

TEST_F(DealerTest, aTableStateChange)
{
    dealer->setupMesas();
    llega("12", registro("m1", "0"));
    oir(*mesa("m1"), EVENTOS_MESA);
    llega("39", {"m1", "3"});
    EXPECT_EQ(mesa("m1")->estado(), 3);
    EXPECT_EQ(eventos, QStringList{"Mesa.EVENT_STATE_CHANGE:m1"});
}

TEST_F(DealerTest, aJoinAnsweredWith23SeatsTheUserAndAnnouncesIt)
{
    Mesa* m = mesa("m1");
    m->setMaxJugadores(4);
    oirTodo();
    oir(*m, EVENTOS_MESA);
    oir(*Usuario::jugador(), EVENTOS_JUGADOR);
    // This sends the request and nothing more. The seat, the state and the events come with the
    // server's 23.
    Usuario::joinMesa(m, QString(), 2);
    EXPECT_EQ(link->sent(), QStringList{"17|m1||2"});
    // Table, player id, an unused text here, seat and photo.
    llega("23", {"m1", YO, "", "2", "http://f/yo.png"});
    EXPECT_EQ(Usuario::mesa(), m);
    EXPECT_EQ(m->jugadorAt(2), Usuario::jugador());
    EXPECT_EQ(Usuario::jugador()->estado(), "2");
    EXPECT_EQ(Usuario::jugador()->data().foto, "https://f/yo.png");
    // The player's record changes first, then the table's seat, then the user's table, so a
    // listener of the last event finds the seat taken.
    EXPECT_EQ(eventos, QStringList({"Jugador.EVENT_UPDATED:100", "Mesa.EVENT_JOIN_JUGADOR:100@2",
                                    "Usuario.EVENT_JOIN_MESA:m1"}));
}

TEST_F(DealerTest, aJoinAtATakenSeatLeavesTheTableAsItWas)
{
    Mesa* m = mesa("m1");
    m->setMaxJugadores(2);
    oir(*m, EVENTOS_MESA);
    llega("23", {"m1", "7", "", "0", ""});
    // Seat 0 belongs to player 7 and stays so. The event for 8 at seat 0 is expected all the same,
    // so a listener cannot conclude from it that the seat changed hands.
    llega("23", {"m1", "8", "", "0", ""});
    // A seat that is no number and an empty player id are skipped without an event.
    llega("23", {"m1", "9", "", "sin", ""});
    llega("23", {"m1", "", "", "1", ""});
    for (const char* fuera : {"6", "-1", "99999"}) // no table has such a seat: skipped whole
        llega("23", {"m1", YO, "", fuera, ""});
    EXPECT_EQ(Usuario::jugador()->estado(), "");
    EXPECT_EQ(m->jugadorAt(0), jugador("7"));
    EXPECT_EQ(m->cantJugadores(), 1);
    EXPECT_EQ(eventos, QStringList({"Mesa.EVENT_JOIN_JUGADOR:7@0", "Mesa.EVENT_JOIN_JUGADOR:8@0"}));
    EXPECT_EQ(Usuario::mesa(), nullptr);
}

TEST_F(DealerTest, leavingATable)
{
    Mesa* m = mesa("m1");
    m->setMaxJugadores(4);
    // Seats are filled before listeners are attached, so these additions do not show up in
    // eventos.
    m->addJugador(1, jugador("7"));
    m->addJugador(3, Usuario::jugador());
    Usuario::setMesa(m);
    oirTodo();
    oir(*m, EVENTOS_MESA);
    oir(*jugador("7"), EVENTOS_JUGADOR);
    oir(*jugador("8"), EVENTOS_JUGADOR);
    QObject otro;
    Mesa* enEvento = nullptr;
    Usuario::addEventListener(Usuario::EVENT_LEFT_MESA, &otro,
                              [&](const platform::Event&) { enEvento = Usuario::mesa(); });
    llega("24", {"m1", "7"});
    // The player's state still becomes "0", and the event carries seat -1.
    llega("24", {"m1", "8"}); // holds no seat
    llega("24", {"m1", YO});
    EXPECT_EQ(m->cantJugadores(), 0);
    EXPECT_EQ(jugador("8")->estado(), "0");
    // No Jugador event of the user appears because the test does not listen to that record; its
    // state is checked at the end.
    EXPECT_EQ(eventos, QStringList({"Mesa.EVENT_LEAVE_JUGADOR:7@1", "Jugador.EVENT_UPDATED:7",
                                    "Mesa.EVENT_LEAVE_JUGADOR:8@-1", "Jugador.EVENT_UPDATED:8",
                                    "Mesa.EVENT_LEAVE_JUGADOR:100@3", "Usuario.EVENT_LEFT_MESA:m1"}));
    // Unlike the closing of a table by message 14, where the user's table is already null when the
    // same event is raised.
    EXPECT_EQ(enEvento, m); // still set while the leave is announced
    EXPECT_EQ(Usuario::mesa(), nullptr);
    EXPECT_EQ(Usuario::jugador()->estado(), "0");
}

TEST_F(DealerTest, watchingAndStoppingWatching)
{
    oirTodo();
    oir(*Usuario::jugador(), EVENTOS_JUGADOR);
    Usuario::watchMesa(mesa("m1"), std::nullopt);
    // Having no password is sent as the text "null" when watching, while a join sends an empty
    // field.
    EXPECT_EQ(link->sent(), QStringList{"27|m1|null"});
    llega("27", {"m1"});
    EXPECT_EQ(Usuario::mesa(), mesa("m1"));
    EXPECT_EQ(Usuario::jugador()->estado(), "3");
    llega("28", {"m1"});
    EXPECT_EQ(Usuario::mesa(), nullptr);
    EXPECT_EQ(Usuario::jugador()->estado(), "0");
    // On entering, the state changes before the join is announced. On stopping, the leave is
    // announced first and the state changes after it.
    EXPECT_EQ(eventos, QStringList({"Jugador.EVENT_UPDATED:100", "Usuario.EVENT_JOIN_MESA:m1",
                                    "Usuario.EVENT_LEFT_MESA:m1", "Jugador.EVENT_UPDATED:100"}));
}

TEST_F(DealerTest, theReconnectionLoginRebuildsTheUsersTable)
{
    oirTodo();
    dealer->requestReconexion();
    EXPECT_EQ(link->sent(), QStringList{"47|"});
    // Another layout again: bet at 4, seats at 5, "priv" at 7, "sin" for no spectators at 8, level
    // at 9 and parameters at 10.
    llega("15", {"m7", "-", "-", "-", "300", "3", "-", "priv", "sin", "2", "1;x"});
    Mesa* m = mesa("m7");
    EXPECT_EQ(Usuario::mesa(), m);
    EXPECT_EQ(m->estado(), 1);
    EXPECT_EQ(m->apuesta(), 300);
    EXPECT_EQ(m->maxJugadores(), 3);
    EXPECT_TRUE(m->privada());
    EXPECT_FALSE(m->espectadores());
    EXPECT_EQ(m->nivel(), 2);
    EXPECT_TRUE(m->anonima());
    EXPECT_TRUE(eventos.isEmpty()); // the table data announces nothing
    oir(*m, EVENTOS_MESA);
    // Groups of id, nickname, seat and photo; the lone "cola" is left over and ignored. The user's
    // own join is announced after the seats are filled, whatever his place in the list.
    llega("19", sentado("7", "0") + sentado("9", "6") + sentado(YO, "2") + QStringList{"cola"});
    EXPECT_EQ(m->jugadorAt(0), jugador("7"));
    EXPECT_EQ(m->jugadorAt(2), Usuario::jugador());
    EXPECT_EQ(jugador("7")->nickname(), "Nick7");
    EXPECT_EQ(m->posJugador(jugador("9")), -1); // a seat no table has: named, not seated
    EXPECT_EQ(eventos, QStringList({"Mesa.EVENT_JOIN_JUGADOR:7@0", "Mesa.EVENT_JOIN_JUGADOR:100@2",
                                    "Usuario.EVENT_JOIN_MESA:m7"}));
    llega("15", {"otra"});
    // The handlers of 15 and 19 were used up by the first reconnection, so the event count stays
    // at 3.
    llega("19", sentado("8", "1"));
    EXPECT_FALSE(MesasOnline::contains("otra"));
    EXPECT_EQ(eventos.size(), 3);
}

TEST_F(DealerTest, seatsAfterAReconnectionNeedTheUsersTable)
{
    oirTodo();
    dealer->requestReconexion();
    // Without a 15 before it the user has no table, so the seats are dropped and player 7 is not
    // even registered.
    llega("19", sentado("7", "0"));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_FALSE(JugadoresOnline::contains("7"));
}

TEST_F(DealerTest, clearingTheTablesAnnouncesThatTheUserLeftHisTable)
{
    Usuario::setMesa(mesa("m1"));
    mesa("m2");
    oirTodo();
    QObject otro;
    Mesa* enEvento = nullptr;
    Usuario::addEventListener(Usuario::EVENT_LEFT_MESA, &otro,
                              [&](const platform::Event&) { enEvento = Usuario::mesa(); });
    MesasOnline::clear();
    // Two removals and the user's leave. The order of the two removals is left open, and only the
    // leave is required to come last.
    EXPECT_EQ(eventos.size(), 3);
    EXPECT_EQ(eventos.last(), "Usuario.EVENT_LEFT_MESA:m1");
    // The pointer is compared with null but not followed, as clear has already emptied the
    // registry by now.
    EXPECT_NE(enEvento, nullptr); // still the table while announced
    EXPECT_EQ(Usuario::mesa(), nullptr);
}
