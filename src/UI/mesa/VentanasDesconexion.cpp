/*
 * Keeps a list of notices for disconnected players, one entry per disconnection, matched by player
 * id when that player returns. Entries leave the list only through a reconnection or a full
 * clearing, so the count can exceed the windows still open.
 */
#include "UI/mesa/VentanasDesconexion.h"

#include "UI/Capas.h"
#include "UI/ventanas/VentanaGrande.h"
#include "model/Jugador.h"

VentanasDesconexion::~VentanasDesconexion() = default;

VentanaGrande* VentanasDesconexion::desconexionJugador(platform::View* contenedor, const Jugador& jugador,
                                                       int segundos)
{
    auto* v = new VentanaGrande();
    v->setearTipoVentana(VentanaGrande::DESCONEXION_JUGADOR_MESA, jugador.nickname(), segundos);
    v->setIdJugador(jugador.ID());
    ventanas_.append({jugador.ID(), v});
    if (contenedor)
        contenedor->addChild(Capas::poner(v, Capas::Mesa::Ventanas));
    return v;
}

void VentanasDesconexion::cerrar(const Entrada& e)
{
    if (e.ventana)
        e.ventana->cerrarVentana();
}

void VentanasDesconexion::reconexionJugador(const Jugador& jugador)
{
    for (qsizetype i = 0; i < ventanas_.size(); ++i) {
        if (ventanas_[i].idJugador == jugador.ID()) {
            // The entry leaves the list before its window closes, so anything that closing sets
            // off finds it already gone.
            const Entrada e = ventanas_.takeAt(i);
            cerrar(e);
            return;
        }
    }
}

void VentanasDesconexion::eliminarVentanasDesconexion()
{
    // The list is emptied first and a private copy walked, so a change to ventanas_ during closing
    // cannot disturb the loop.
    const QList<Entrada> todas = std::exchange(ventanas_, {});
    for (const Entrada& e : todas)
        cerrar(e);
}

QList<VentanaGrande*> VentanasDesconexion::abiertas() const
{
    QList<VentanaGrande*> lista;
    // Skips deleted windows and ones with no parent, such as a notice created with a null
    // contenedor.
    for (const Entrada& e : ventanas_)
        if (e.ventana && e.ventana->parentView())
            lista.append(e.ventana);
    return lista;
}
