#pragma once

#include "platform/View.h"

class BotonComun;
class BotonSeleccionManos;
namespace platform {
class TextField;
}

// King's auction window: bids 1 to 8 and -1 to -3, each with what it is worth, and the pass.
// A click on an enabled bid, or on the pass, emits a TrickContratoEvent (ELEGIR_CONTRATO) with
// the bid (0 for the pass) from the window.
class VentanaSubastaKing : public platform::View {
    Q_OBJECT
public:
    static constexpr QPointF SITIO{199, 168};
    static constexpr QSizeF TAMANIO{392, 176};

    explicit VentanaSubastaKing(platform::View* parent = nullptr);

    // Labels every bid and enables those worth more than the minimum m, those worth as much when
    // `flag` is not 0, and 8 always.
    void setup(int m, int flag);
    void mostrar();
    void ocultar();

    // boton1 to boton8 for 1 to 8, botonNeg1 to botonNeg3 for -1 to -3; none for another bid.
    BotonSeleccionManos* getBoton(int n) const;
    BotonComun* botonPasar() const { return botonPasar_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::View* fondo() const { return fondo_; }

private:
    void clickButton(int n);

    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    BotonComun* botonPasar_ = nullptr;
};
