#pragma once

#include "trickgame/TrickGameFactory.h"

// The factory of Hearts ("hearts" and "copas"): its table area, dealer, scene, hand, rules and
// the drawn French card face; the lobby tile is the trick games' and the score table the plain one.
class CopasFactory : public TrickGameFactory {
protected:
    platform::View* nuevoLayoutParticular() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    CartaJuego* nuevoCartaJuego() override;
};
