#pragma once

#include "truco/TrucoFactory.h"

// The factory of Venezuelan Truco.
class TrucoVEFactory : public TrucoFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
