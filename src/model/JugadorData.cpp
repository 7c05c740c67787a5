/*
 * Copies the whole record before resetting three fields, so a field added later is carried over.
 */
#include "model/JugadorData.h"

JugadorData JugadorData::desdePerfil(const JugadorData& otro)
{
    JugadorData r = otro;
    const JugadorData vacio;
    r.vip = vacio.vip;
    r.vidas = vacio.vidas;
    r.tiempoProxVida = vacio.tiempoProxVida;
    return r;
}
