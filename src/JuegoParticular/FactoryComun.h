#pragma once

#include "core/Factory.h"

// The common views of every family: the table area, the own hand, the lobby tile, the French card
// sprite, the end-of-match panels and the plain score table. The core's factory only declares
// these products; each family's factory extends this one and overrides what differs.
class FactoryComun : public Factory {
protected:
    platform::View* nuevoLayoutParticular() override;
    BazaPropiaParticularJuego* nuevaBaza() override;
    clipMesa* nuevoClipMesa() override;
    CartaJuego* nuevoCartaJuego() override;
    PanelGanadores* nuevoPanelGanadores() override;
    PanelGanadorAbandono* nuevoPanelGanadoresAbandono() override;
    TablaPuntaje* nuevaTablaPuntaje() override;
};
