#pragma once

#include "conga/CongaFactory.h"

// The factory of the Argentine Chinchón: the Conga set with the Chinchón table area and the
// Spanish faces of set B.
class ChinchonARFactory : public CongaFactory {
protected:
    CartaJuego* nuevoCartaJuego() override;
    platform::View* nuevoLayoutParticular() override;
};
