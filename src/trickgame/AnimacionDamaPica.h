#pragma once

#include "trickgame/AnimacionEventoCopas.h"

// The queen of spades taken: her card leaps up glowing, turns and settles at its small size.
class AnimacionDamaPica : public AnimacionEventoCopas {
    Q_OBJECT
public:
    static constexpr int CUADROS = 63;
    static constexpr QPointF SITIO{282, 320};
    static constexpr QSizeF TAMANIO{20.2, 30.85};

    explicit AnimacionDamaPica(platform::View* parent = nullptr);

protected:
    void dibujarCuadro(double t) override;

private:
    platform::View* carta_ = nullptr;
    platform::View* brillo_ = nullptr;
};
