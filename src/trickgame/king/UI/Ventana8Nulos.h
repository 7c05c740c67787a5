#pragma once

#include "platform/View.h"

class BotonComun;
namespace platform {
class TextField;
}

// King's offer question: a title, the offer, Accept, Reject and the ultimatum button. It has no
// behaviour of its own: the table area fills it and listens to its buttons.
class Ventana8Nulos : public platform::View {
    Q_OBJECT
public:
    static constexpr QSizeF TAMANIO{420, 172};
    static constexpr QPointF SITIO{165, 170};

    explicit Ventana8Nulos(platform::View* parent = nullptr);

    platform::View* fondo() const { return fondo_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* mensaje() const { return mensaje_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }
    BotonComun* boton8Nulos() const { return boton8Nulos_; }

private:
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* mensaje_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    BotonComun* boton8Nulos_ = nullptr;
};
