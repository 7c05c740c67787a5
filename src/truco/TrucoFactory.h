#pragma once

#include "core/Factory.h"

// The factory of Truco ("truco_ar2", "truco_ar", "truco_bo", "truco_py", "truco_cl"), and the base
// of the other Truco factories.
class TrucoFactory : public Factory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
