#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The progress toward an achievement's next level: the track "fondo", the fill "barra" (never
// past the track; none for a target of 0 or less) and the text "progress/target".
class BarraProgresoLogro : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 160;
    static constexpr double ALTO = 16;
    explicit BarraProgresoLogro(platform::View* parent = nullptr);
    void progreso(int actual, int objetivo);
    double anchoBarra() const { return ancho_; }
    platform::TextField* texto() const { return texto_; }

private:
    platform::View* barra_ = nullptr;
    platform::TextField* texto_ = nullptr;
    double ancho_ = 0;
};
