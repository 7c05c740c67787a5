#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The table area's requirements badge of Hand and Foot: one clean and one dirty canasta, each
// with its caption and count.
class RequisitosHandAndFoot : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 112, ALTO = 30;
    explicit RequisitosHandAndFoot(const QString& name, platform::View* parent = nullptr);

    // The table's seat count: stored, and the badge labelled again.
    void setCantJugadores(int cantidad);
    int cantJugadores() const { return cantJugadores_; }

    platform::TextField* etiquetaLimpia() const { return etiquetaLimpia_; }
    platform::TextField* etiquetaSucia() const { return etiquetaSucia_; }
    platform::TextField* campoLimpia() const { return campoLimpia_; }
    platform::TextField* campoSucia() const { return campoSucia_; }

private:
    void etiquetar();

    platform::TextField* etiquetaLimpia_ = nullptr;
    platform::TextField* etiquetaSucia_ = nullptr;
    platform::TextField* campoLimpia_ = nullptr;
    platform::TextField* campoSucia_ = nullptr;
    int cantJugadores_ = 0;
};
