#pragma once

#include "model/Carta.h"

#include <QList>

// The requests that the own hand and the stock send to the rummy table scene, which turns them
// into messages for the server.
class RumyMesaDelegate {
public:
    virtual ~RumyMesaDelegate() = default;
    virtual void rumyMesa_exponerJuego(const QList<Carta>& cartas) = 0;
    virtual void rumyMesa_colocarCartas(int numeroJuego, const QList<Carta>& cartas) = 0;
    virtual void rumyMesa_robarPozo(int numeroJuego, const QList<Carta>& cartas) = 0;
    // A card to discard, or none.
    virtual void rumyMesa_tirarCarta(const Carta* carta) = 0;
    virtual void rumyMesa_pasarTurno() = 0;
    virtual void rumyMesa_robarCarta() = 0;
};
