#pragma once

#include "event/CartaEvent.h"

// The user chose a trump suit in a trump window: the card carries the suit, with the value "1".
class TrickMuestraEvent : public CartaEvent {
public:
    static constexpr auto ELEGIR_MUESTRA = "TrickMuestraEvent::ELEGIR_MUESTRA";

    TrickMuestraEvent(QString type, Carta carta, bool bubbles = false, bool cancelable = false)
        : CartaEvent(std::move(type), std::move(carta), bubbles, cancelable)
    {
    }

    std::unique_ptr<Evento> clone() const override { return std::make_unique<TrickMuestraEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("TrickMuestraEvent"); }
};
