#pragma once

#include "event/Evento.h"
#include "model/Jugador.h"

#include <QList>
#include <QPointer>
#include <optional>

// A change of the player list model: the kind of change and the items concerned, or none for a
// change of the whole list.
class DataChangeEvent : public Evento {
public:
    using Items_t = QList<QPointer<Jugador>>;

    static constexpr const char* DATA_CHANGE = "DataChangeEvent.DATA_CHANGE";
    static constexpr const char* FULL_UPDATE = "DataChangeEvent.FULL_UPDATE";
    static constexpr const char* ITEM_ADDED = "DataChangeEvent.ITEM_ADDED";
    static constexpr const char* ITEM_REMOVED = "DataChangeEvent.ITEM_REMOVED";
    static constexpr const char* CHANGE = "DataChangeEvent.CHANGE";

    DataChangeEvent(QString type, QString kind, std::optional<Items_t> items = std::nullopt)
        : Evento(std::move(type)), CType(std::move(kind)), Items(std::move(items))
    {
    }

    const QString CType;
    const std::optional<Items_t> Items;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<DataChangeEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("DataChangeEvent"); }
};
