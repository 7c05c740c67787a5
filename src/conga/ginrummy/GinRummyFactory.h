#pragma once

#include "conga/CongaFactory.h"

// The factory of Gin Rummy.
class GinRummyFactory : public CongaFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
