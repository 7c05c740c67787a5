#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Burako, played with tiles: the rummy options of the rummy rules, the tile
// sounds, a wider pile step and the stock drawn as a tile stock.
class BurakoMesaRules : public RumyMesaRules {
public:
    int getSonidoRobarMuerto(bool usuario = false) const override;
    int getSonidoRobarCarta(bool flag = false) const override;
    int getSonidoOrdenarCartas(bool flag = false) const override;
    int getSonidoRepartirCartas(bool flag = false) const override;
    int getSonidoRobarPozo(bool flag = false) const override;
    int getSonidoColocarCarta(bool flag = false) const override;
    int getSonidoExponerJuego(bool flag = false) const override;
    int distanciaEntreCartasPozo() const override { return 20; }
    void setUp(LayoutParticularJuego* area) override;
};
