#pragma once

#include "truco/TrucoFactory.h"

// The factory of Truco of Paraguay.
class TrucoPAFactory : public TrucoFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
