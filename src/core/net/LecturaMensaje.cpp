/*
 * Screens message arguments for the game dealers: it reports messages that are too short and turns
 * ids into players of the shared registry, with a debug line for a missing single id.
 */
#include "core/net/LecturaMensaje.h"

#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"

namespace LecturaMensaje {

bool corto(const ComunicacionEvent& e, int n, const char* familia)
{
    if (e.data.size() >= n)
        return false;
    qCDebug(lcDealer) << familia << "message" << e.type << "skipped: too few arguments";
    return true;
}

Jugador* jugador(const QString& id, const ComunicacionEvent& e, const char* familia)
{
    if (id.isEmpty()) {
        qCDebug(lcDealer) << familia << "message" << e.type << "skipped: no player id";
        return nullptr;
    }
    return JugadoresOnline::getById(id);
}

QList<Jugador*> jugadores(const ComunicacionEvent& e, bool& usuarioGano)
{
    QList<Jugador*> lista;
    usuarioGano = false;
    for (const QString& id : e.data) {
        // Empty arguments are passed over without ending the list. A repeated id is listed again,
        // and once the user is found usuarioGano stays true.
        if (id.isEmpty())
            continue;
        Jugador* j = JugadoresOnline::getById(id);
        lista << j;
        usuarioGano = usuarioGano || Usuario::soyYo(j);
    }
    return lista;
}

} // namespace LecturaMensaje
