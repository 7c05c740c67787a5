#pragma once

#include "platform/Event.h"

#include <QString>
#include <memory>

// The client's events: a type text and the two flags every event carries (both false in every
// use here). Plain notices (lists ready, favourites marked, rankings) are an Evento as it is;
// the classes below add one payload each.
class Evento : public platform::Event {
public:
    explicit Evento(QString type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type)), bubbles(bubbles), cancelable(cancelable)
    {
    }

    const bool bubbles;
    const bool cancelable;

    // An event of the same class with the same type, flags and payload.
    virtual std::unique_ptr<Evento> clone() const { return std::make_unique<Evento>(*this); }
    // Names the class and lists type and flags; never the payload (it may hold what a player typed).
    QString toString() const;

protected:
    virtual QString nombreClase() const { return QStringLiteral("Evento"); }
};
