#pragma once

#include "truco/TrucoFactory.h"

// The factory of Uruguayan Truco ("truco_uy" and "truco_uy2"): its own rules and scene.
class TrucoUYFactory : public TrucoFactory {
protected:
    std::unique_ptr<MesaScene> nuevoMesaScene(Mesa* mesa) override;
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
