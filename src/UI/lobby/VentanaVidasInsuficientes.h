#pragma once

#include "UI/lobby/VentanaPequenia.h"

class BotonComun;

// The out-of-lives window: the user has no life left to join or create a table, and may buy
// one life or a full refill with credits. Each offer sends its purchase and closes the window.
// One is open at a time: another refusal brings the open one forward.
class VentanaVidasInsuficientes : public VentanaPequenia {
    Q_OBJECT
public:
    static constexpr double ANCHO = 400;
    static constexpr double ALTO = 270;

    explicit VentanaVidasInsuficientes(platform::View* parent = nullptr);
    ~VentanaVidasInsuficientes() override;

    // The window open now, if any.
    static VentanaVidasInsuficientes* abierta();

    BotonComun* botonIntercambiar(int n) const { return n == 1 ? boton1_ : boton2_; }

private:
    BotonComun* boton1_ = nullptr;
    BotonComun* boton2_ = nullptr;
};
