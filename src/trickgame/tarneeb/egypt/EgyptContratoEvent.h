#pragma once

#include "trickgame/events/TrickContratoEvent.h"

// An Egyptian bid: the number of tricks and its suit letter ("J" no trump), or 0 with "P" for a
// pass or "DD" for a double.
class EgyptContratoEvent : public TrickContratoEvent {
public:
    EgyptContratoEvent(QString type, int contrato, QString palo, bool bubbles = false,
                       bool cancelable = false)
        : TrickContratoEvent(std::move(type), contrato, bubbles, cancelable), palo(std::move(palo))
    {
    }

    const QString palo;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<EgyptContratoEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("EgyptContratoEvent"); }
};
