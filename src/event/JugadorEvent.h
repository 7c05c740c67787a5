#pragma once

#include "event/Evento.h"
#include "model/Jugador.h"

#include <QPointer>

// An event about a player; the player may be none (a removal of an id that was not held).
class JugadorEvent : public Evento {
public:
    JugadorEvent(QString type, Jugador* jugador, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), jugador(jugador)
    {
    }

    const QPointer<Jugador> jugador;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<JugadorEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("JugadorEvent"); }
};
