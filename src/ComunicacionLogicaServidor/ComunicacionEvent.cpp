#include "ComunicacionLogicaServidor/ComunicacionEvent.h"

ComunicacionEvent::ComunicacionEvent(QString type, QStringList data)
    : platform::Event(std::move(type)), data(std::move(data))
{
}
