/*
 * Carries one double beside Evento's type and flags; qty is const, so no listener can change what
 * the next one reads.
 */
#pragma once

#include "event/Evento.h"

// An event carrying a number (the scrollbar's position).
class NumberEvent : public Evento {
public:
    NumberEvent(QString type, double qty, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), qty(qty)
    {
    }

    const double qty;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<NumberEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("NumberEvent"); }
};
