#pragma once

#include "platform/View.h"

class CrearMesaGeneral;

// The create-table panel of the lobby shell: a dimming backdrop ("fondo") and the form
// ("crearMesaGral"). Hidden until a create button of the table list asks for it.
class CrearMesa : public platform::View {
public:
    explicit CrearMesa(platform::View* parent = nullptr);

    // Opens with the defaults, then the stored settings when the user holds them (otherwise
    // they are asked for, for the next opening).
    void mostrar();
    // Closes and clears the form; the cancel button and the shell (the user sat down) call it.
    void esconder();
    // The choices from the rules, once per lobby set-up.
    void cargarValores();

    CrearMesaGeneral* crearMesaGral() const { return gral_; }
    platform::View* fondo() const { return fondo_; }

private:
    platform::View* fondo_ = nullptr;
    CrearMesaGeneral* gral_ = nullptr;
};
