#pragma once

#include "trickgame/pocha/PochaFactory.h"

// The factory of Podrida: Pocha with the French deck and its own bid window and hand rows.
class PodridaFactory : public PochaFactory {
protected:
    CartaJuego* nuevoCartaJuego() override;
    platform::View* nuevoLayoutParticular() override;
};
