#pragma once

#include "event/JugadorEvent.h"

// A player and an absolute seat number (-1 when the player held no seat).
class JugadorPosEvent : public JugadorEvent {
public:
    JugadorPosEvent(QString type, Jugador* jugador, int pos, bool bubbles = false, bool cancelable = false)
        : JugadorEvent(std::move(type), jugador, bubbles, cancelable), pos(pos)
    {
    }

    const int pos;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<JugadorPosEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("JugadorPosEvent"); }
};
