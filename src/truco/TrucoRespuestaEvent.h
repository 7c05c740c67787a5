#pragma once

#include "event/Evento.h"

// The dogs window's answer, as it goes into message 1036: the two answers joined by "|".
class TrucoRespuestaEvent : public Evento {
public:
    static constexpr auto RESPUESTA_PERROS = "TrucoRespuestaEvent.RESPUESTA_PERROS";

    TrucoRespuestaEvent(QString type, QString respuesta, bool bubbles = false, bool cancelable = false)
        : Evento(std::move(type), bubbles, cancelable), respuesta(std::move(respuesta))
    {
    }

    const QString respuesta;

    std::unique_ptr<Evento> clone() const override { return std::make_unique<TrucoRespuestaEvent>(*this); }

protected:
    QString nombreClase() const override { return QStringLiteral("TrucoRespuestaEvent"); }
};
