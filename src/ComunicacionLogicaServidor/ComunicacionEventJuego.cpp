/*
 * Passes code and arguments on to ComunicacionEvent and adds nothing.
 */
#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"

ComunicacionEventJuego::ComunicacionEventJuego(QString type, ArgumentosRecibidos data)
    : ComunicacionEvent(std::move(type), std::move(data))
{
}
