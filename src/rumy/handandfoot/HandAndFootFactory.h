#pragma once

#include "rumy/RumyFactory.h"

// The factory of Hand and Foot: its own dealer, rules, table scene and hand; the tile, the cards,
// the table area and the score sheet are the rummy family's.
class HandAndFootFactory : public RumyFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
};
