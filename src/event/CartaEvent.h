#pragma once

#include "event/Evento.h"
#include "model/Carta.h"

// An event carrying a card; the trick games' trump choice extends it.
class CartaEvent : public Evento {
public:
    CartaEvent(QString type, Carta carta, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), carta(std::move(carta))
    {
    }

    const Carta carta;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<CartaEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("CartaEvent"); }
};
