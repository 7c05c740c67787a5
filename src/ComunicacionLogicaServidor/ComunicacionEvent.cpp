/*
 * Builds an event by moving its code into the base class and its arguments into the member.
 */
#include "ComunicacionLogicaServidor/ComunicacionEvent.h"

ComunicacionEvent::ComunicacionEvent(QString type, ArgumentosRecibidos data)
    : platform::Event(std::move(type)), data(std::move(data))
{
}
