#pragma once

#include "trickgame/tarneeb/TarneebFactory.h"

// The factory of Syrian Tarneeb, and the base of 400.
class SyrianFactory : public TarneebFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
