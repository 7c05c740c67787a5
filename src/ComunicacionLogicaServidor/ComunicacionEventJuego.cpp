#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"

ComunicacionEventJuego::ComunicacionEventJuego(QString type, QStringList data)
    : ComunicacionEvent(std::move(type), std::move(data))
{
}
