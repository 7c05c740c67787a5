#pragma once

#include "event/EmisorEventos.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Jugador;

// The ordered list behind the lobby's online-player list. Every change is announced as
// DataChangeEvent::DATA_CHANGE. Its listeners are held strongly: its users remove them on
// tear-down (or when they are given another list).
class DataProvider : public QObject, public EmisorEventos {
    Q_OBJECT

public:
    explicit DataProvider(QObject* parent = nullptr);

    // Appends x; announces ITEM_ADDED with [x].
    void addItem(Jugador* x);
    // Puts x at index (clamped to the list); announces ITEM_ADDED with [x].
    void insertItem(int index, Jugador* x);
    // Removes every occurrence of x; announces ITEM_REMOVED with the removed items (empty when x
    // was absent; the notice goes out all the same).
    void removeItem(Jugador* x);
    // Empties the list; announces FULL_UPDATE without items.
    void removeAll();
    // Sorts ascending on the named field of the players, compared as texts by character code (so
    // "Z" comes before "a"), then announces as invalidate() does. Equal keys keep their order.
    void sortOn(const QString& field);
    // Announces FULL_UPDATE without items.
    void invalidate();
    // Replaces the whole list by `items`, sorted once on `field` as sortOn sorts (kept in their
    // order when the field is empty), and announces one FULL_UPDATE: a crowded room's list,
    // search or favourites become one change of the list, laid out once.
    void resetItems(const QList<Jugador*>& items, const QString& field = {});

    int size() const { return int(items_.size()); }
    // The item at i; none when out of range (or when that player is gone).
    Jugador* getItem(int i) const;
    bool contains(const Jugador* x) const;

private:
    void ordenar(const QString& field);

    QList<QPointer<Jugador>> items_;
};
