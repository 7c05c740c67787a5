#pragma once

#include "platform/View.h"

#include <QPointer>

class BotonComun;
#include "model/Mesa.h"
class OurTextInput;
namespace platform {
class TextField;
}

// The table list's password panel for a private table. It keeps the table and seat it was
// opened for (not the tile, which scrolling may give another table); a table gone meanwhile
// sends nothing and closes the panel. The typed password goes to the request and is not kept.
//
// Parts: "texto", "inputClave", "botonAceptar", "botonCancelar" (each button with "etiqueta").
class PanelClave : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 300;
    static constexpr double ALTO = 136;

    explicit PanelClave(platform::View* parent = nullptr);

    // Shows the panel for a join of `asiento`, or a watch with -1; the field starts empty with the
    // focus.
    void abrir(Mesa* mesa, int asiento);
    // Accept: with a typed password and a table, the request leaves and the panel hides; with an
    // empty field nothing happens.
    void aceptar();
    void cancelar();

    Mesa* mesa() const { return mesa_; }
    int asiento() const { return asiento_; }
    bool esperando() const { return esperando_; }
    OurTextInput* inputClave() const { return input_; }
    BotonComun* botonAceptar() const { return aceptar_; }
    BotonComun* botonCancelar() const { return cancelar_; }

private:
    void cerrar();
    void etiquetar();

    platform::TextField* texto_ = nullptr;
    OurTextInput* input_ = nullptr;
    BotonComun* aceptar_ = nullptr;
    BotonComun* cancelar_ = nullptr;
    QPointer<Mesa> mesa_;
    int asiento_ = -1;
    bool esperando_ = false;
};
