#pragma once

#include "event/Evento.h"
#include "model/Mesa.h"

#include <QPointer>

// An event about a table; the table may be none (a removal of a name that was not held).
class MesaEvent : public Evento {
public:
    MesaEvent(QString type, Mesa* mesa, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), mesa(mesa)
    {
    }

    const QPointer<Mesa> mesa;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<MesaEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("MesaEvent"); }
};
