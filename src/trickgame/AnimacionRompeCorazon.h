#pragma once

#include "trickgame/AnimacionEventoCopas.h"

// Hearts broken: a heart cracks down the middle and its halves fall apart.
class AnimacionRompeCorazon : public AnimacionEventoCopas {
    Q_OBJECT
public:
    static constexpr int CUADROS = 65;
    static constexpr QPointF SITIO{282, 182};

    explicit AnimacionRompeCorazon(platform::View* parent = nullptr);

protected:
    void dibujarCuadro(double t) override;

private:
    platform::View* izquierda_ = nullptr;
    platform::View* derecha_ = nullptr;
    platform::View* grieta_ = nullptr;
};
