/*
 * Adds an immutable animation id to Evento; clone() copies it along, while toString() shows only
 * this class's name, the type and the flags.
 */
#pragma once

#include "event/Evento.h"

// An event carrying the id of a gift animation.
class AnimationEvent : public Evento {
public:
    AnimationEvent(QString type, QString animID, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), animID(std::move(animID))
    {
    }

    const QString animID;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<AnimationEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("AnimationEvent"); }
};
