#pragma once

#include "UI/lobby/VentanaSoloAceptar.h"

// The out-of-lives window: the user has no life left to join or create a table. The
// buy-a-life offers are still to come.
class VentanaVidasInsuficientes : public VentanaSoloAceptar {
    Q_OBJECT
public:
    explicit VentanaVidasInsuficientes(platform::View* parent = nullptr);
};
