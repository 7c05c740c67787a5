#pragma once

#include "rumy/RumyFactory.h"

// The factory of Burako, the rummy game played with tiles: every card is a tile and the own hand
// is the tile hand; the other products are the rummy ones of the mode.
class BurakoFactory : public RumyFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    CartaJuego* nuevoCartaJuego() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
};
