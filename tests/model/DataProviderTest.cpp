/*
 * Exercises a player list that announces its changes: a listener added in SetUp copies each
 * event's change type and items into registro, and the tests compare that record with what they
 * did to the list. The players belong to JugadoresOnline rather than to the list, so a player can
 * go away while its row remains.
 */
#include "model/DataProvider.h"

#include "ModelFixture.h"
#include "event/DataChangeEvent.h"
#include "model/Jugador.h"

namespace {
struct Registro {
    QStringList tipos;
    // An absent value and an empty list differ: absent means the whole list changed, empty means a
    // removal that found nothing. Both lists grow together, so one index names the same event in
    // each.
    QList<std::optional<DataChangeEvent::Items_t>> items;
};

class ListaJugadores : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        lista.addEventListener(DataChangeEvent::DATA_CHANGE, nullptr, [this](const platform::Event& e) {
            const auto* d = e.as<DataChangeEvent>();
            // On a wrong event class this returns from the lambda before d is dereferenced.
            ASSERT_NE(d, nullptr);
            registro.tipos << d->CType;
            registro.items << d->Items;
        });
    }
    Jugador* jugador(const QString& id, const QString& nick)
    {
        Jugador* j = JugadoresOnline::getById(id);
        j->setNickname(nick);
        return j;
    }
    QStringList nicks() const
    {
        QStringList r;
        for (int i = 0; i < lista.size(); ++i)
            r << lista.getItem(i)->nickname();
        return r;
    }

    DataProvider lista;
    Registro registro;
};
} // namespace

TEST_F(ListaJugadores, addAndRemoveAnnounceTheItems)
{
    Jugador* a = jugador("1", "a");
    lista.addItem(a);
    // Duplicates are allowed: the list now holds the player twice, and the single removeItem()
    // below takes out both in one event.
    lista.addItem(a);
    lista.removeItem(a);
    EXPECT_EQ(lista.size(), 0);
    lista.removeItem(a);
    ASSERT_EQ(registro.tipos, QStringList({DataChangeEvent::ITEM_ADDED, DataChangeEvent::ITEM_ADDED,
                                           DataChangeEvent::ITEM_REMOVED, DataChangeEvent::ITEM_REMOVED}));
    EXPECT_EQ(*registro.items[0], DataChangeEvent::Items_t{a});
    EXPECT_EQ(registro.items[2]->size(), 2); // both occurrences reported
    ASSERT_TRUE(registro.items[3].has_value());
    EXPECT_TRUE(registro.items[3]->isEmpty()); // absent: an empty list, still announced
}

TEST_F(ListaJugadores, wholeListChangesCarryNoItems)
{
    lista.addItem(jugador("1", "a"));
    lista.removeAll();
    lista.invalidate();
    // mid(1) skips the ITEM_ADDED of the first call, so items[1] belongs to removeAll() and
    // items[2] to invalidate().
    EXPECT_EQ(registro.tipos.mid(1),
              QStringList({DataChangeEvent::FULL_UPDATE, DataChangeEvent::FULL_UPDATE}));
    EXPECT_FALSE(registro.items[1].has_value());
    EXPECT_FALSE(registro.items[2].has_value());
    EXPECT_EQ(lista.size(), 0);
}

TEST_F(ListaJugadores, sortsByCharacterCode)
{
    for (const auto& [id, nick] : {std::pair{"1", "beto"}, {"2", "Zoe"}, {"3", "ana"}, {"4", "Ana"}})
        lista.addItem(jugador(id, nick));
    lista.sortOn("nickname");
    // Capitals have lower codes than small letters ('Z' is 90, 'a' is 97), so Zoe comes before
    // ana.
    EXPECT_EQ(nicks(), QStringList({"Ana", "Zoe", "ana", "beto"}));
    EXPECT_EQ(registro.tipos.last(), DataChangeEvent::FULL_UPDATE);
    lista.sortOn("noSuchField"); // keys all equal: order kept
    EXPECT_EQ(nicks(), QStringList({"Ana", "Zoe", "ana", "beto"}));
}

TEST_F(ListaJugadores, outOfRangeAndGonePlayersReadAsNone)
{
    lista.addItem(jugador("1", "a"));
    EXPECT_EQ(lista.getItem(1), nullptr);
    EXPECT_EQ(lista.getItem(-1), nullptr);
    JugadoresOnline::removeJugador("1");
    borrarPendientes();
    // The row stays but reads as null, so a caller must check getItem() even for an index below
    // size().
    EXPECT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.getItem(0), nullptr);
    lista.sortOn("nickname"); // a gone player does not break sorting
}

TEST(DataProvider, holdsListenersStrongly)
{
    DataProvider lista;
    int llamadas = 0;
    {
        auto sinDueno = [&](const platform::Event&) { ++llamadas; };
        // The lambda variable ends with this block, so the list must keep its own copy; two calls
        // show that the copy is not dropped after the first.
        lista.addEventListener(DataChangeEvent::DATA_CHANGE, nullptr, sinDueno);
    }
    lista.invalidate();
    lista.invalidate();
    EXPECT_EQ(llamadas, 2);
    EXPECT_EQ(lista.hold(), platform::Hold::Strong);
}
