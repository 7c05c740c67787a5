#pragma once

#include "event/JugadorEvent.h"

// A chat line and its sender. The line is what a player typed: views show it as plain text.
class JugadorChatEvent : public JugadorEvent {
public:
    JugadorChatEvent(QString type, Jugador* jugador, QString msg, bool bubbles = false,
                     bool cancelable = false)
        : JugadorEvent(std::move(type), jugador, bubbles, cancelable), msg(std::move(msg))
    {
    }

    const QString msg;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<JugadorChatEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("JugadorChatEvent"); }
};
