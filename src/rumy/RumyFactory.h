#pragma once

#include "JuegoParticular/FactoryComun.h"

#include <QString>

// The factory of the rummy games, registered for every game mode the start-up gives to no other
// family. It tells the rummy modes apart by itself, each time a product is requested.
class RumyFactory : public FactoryComun {
public:
    // The game-mode choices, shared with the Burako and Hand and Foot factories.
    enum class Escena { Rumy, Canasta, Vorn };
    static Escena escenaDe(const QString& modo);
    static bool tieneTileBuraco(const QString& modo);

protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
    // The rummy score sheet.
    TablaPuntaje* nuevaTablaPuntaje() override;
    std::unique_ptr<NetDealer> nuevoNetDealer() override;
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    clipMesa* nuevoClipMesa() override;
    // The common table area seen through the rummy views.
    platform::View* nuevoLayoutParticular() override;
};
