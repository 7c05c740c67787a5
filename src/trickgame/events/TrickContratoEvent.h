#pragma once

#include "event/Evento.h"

// The user chose a bid: the bid windows emit it, the game's table area sends it. 0 is the pass
// button; the auction window of one game also gives negative values.
class TrickContratoEvent : public Evento {
public:
    static constexpr auto ELEGIR_CONTRATO = "TrickContratoEvent.ELEGIR_CONTRATO";

    TrickContratoEvent(QString type, int contrato, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), contrato(contrato)
    {
    }

    const int contrato;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<TrickContratoEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("TrickContratoEvent"); }
};
