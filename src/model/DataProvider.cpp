/*
 * Keeps an ordered list of players and announces each change to its listeners. Single additions
 * and removals name the players concerned, while clearing, sorting and replacing send one full
 * update. The list holds guarded pointers, so a player deleted elsewhere leaves a null entry that
 * still counts as an item.
 */
#include "model/DataProvider.h"

#include "event/DataChangeEvent.h"
#include "model/Jugador.h"

#include <QVariant>
#include <algorithm>

DataProvider::DataProvider(QObject* parent) : QObject(parent), EmisorEventos(platform::Hold::Strong) {}

void DataProvider::addItem(Jugador* x)
{
    items_.append(x);
    dispatchEvent(DataChangeEvent(DataChangeEvent::DATA_CHANGE, DataChangeEvent::ITEM_ADDED,
                                  DataChangeEvent::Items_t{x}));
}

void DataProvider::insertItem(int index, Jugador* x)
{
    // Out-of-range positions are pulled to the nearest end: in a list of 4, -3 inserts at 0 and 99
    // appends.
    items_.insert(std::clamp<qsizetype>(index, 0, items_.size()), x);
    dispatchEvent(DataChangeEvent(DataChangeEvent::DATA_CHANGE, DataChangeEvent::ITEM_ADDED,
                                  DataChangeEvent::Items_t{x}));
}

// Takes out every entry of that player, duplicates included. The event goes out even when nothing
// matched, with an empty list.
void DataProvider::removeItem(Jugador* x)
{
    DataChangeEvent::Items_t quitados;
    items_.removeIf([&](const QPointer<Jugador>& it) {
        if (it != x)
            return false;
        quitados.append(it);
        return true;
    });
    dispatchEvent(DataChangeEvent(DataChangeEvent::DATA_CHANGE, DataChangeEvent::ITEM_REMOVED, quitados));
}

void DataProvider::removeAll()
{
    items_.clear();
    invalidate();
}

void DataProvider::sortOn(const QString& field)
{
    ordenar(field);
    invalidate();
}

void DataProvider::resetItems(const QList<Jugador*>& items, const QString& field)
{
    // Filled and sorted before the single update, so listeners never see a half-built list. An
    // empty field name keeps the given order.
    items_.clear();
    items_.reserve(items.size());
    for (Jugador* j : items)
        items_.append(j);
    if (!field.isEmpty())
        ordenar(field);
    invalidate();
}

void DataProvider::ordenar(const QString& field)
{
    // One property read per item, not per comparison: the lobby list can be long.
    const QByteArray nombre = field.toUtf8();
    QList<std::pair<QString, QPointer<Jugador>>> conClave;
    conClave.reserve(items_.size());
    for (const auto& j : items_)
        conClave.append({j ? j->property(nombre.constData()).toString() : QString(), j});
    // Keys are compared as text, so "10" comes before "9". Deleted players have an empty key and
    // move to the front; equal keys keep their order.
    std::stable_sort(conClave.begin(), conClave.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    for (qsizetype i = 0; i < conClave.size(); ++i)
        items_[i] = conClave[i].second;
}

void DataProvider::invalidate()
{
    dispatchEvent(DataChangeEvent(DataChangeEvent::DATA_CHANGE, DataChangeEvent::FULL_UPDATE));
}

Jugador* DataProvider::getItem(int i) const
{
    // Null therefore means either a bad index or a player that no longer exists.
    if (i < 0 || i >= items_.size())
        return nullptr;
    return items_.at(i);
}

bool DataProvider::contains(const Jugador* x) const
{
    return std::any_of(items_.begin(), items_.end(), [x](const QPointer<Jugador>& it) { return it == x; });
}
