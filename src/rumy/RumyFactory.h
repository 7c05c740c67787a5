#pragma once

#include "core/Factory.h"

// The factory of the rummy games, registered for every game mode the start-up gives to no other
// family. It tells the rummy modes apart by itself, each time a product is requested.
class RumyFactory : public Factory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    // The rummy score sheet.
    TablaPuntaje* nuevaTablaPuntaje() override;
};
