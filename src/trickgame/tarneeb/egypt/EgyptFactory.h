#pragma once

#include "trickgame/tarneeb/TarneebFactory.h"

// The factory of Egyptian Tarneeb.
class EgyptFactory : public TarneebFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
