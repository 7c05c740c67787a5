#pragma once

#include "platform/View.h"

class BotonComun;
namespace platform {
class TextField;
}

// King's trump window: the four suits, no trump and, when the server offers it, negatives. Every
// click emits a TrickMuestraEvent (ELEGIR_MUESTRA) carrying a card of value "1" and the choice's
// suit text ("P", "C", "T", "D", "J" or "-"); the window stays open. It labels itself at every
// mostrar and does not register with the language service.
class VentanaSeleccionTriunfoSimple : public platform::View {
    Q_OBJECT
public:
    static constexpr QPointF SITIO{17, 81};
    static constexpr QSizeF TAMANIO{318, 134};
    static constexpr int BOTONES = 5;
    static constexpr auto NULOS = "-";

    explicit VentanaSeleccionTriunfoSimple(platform::View* parent = nullptr);

    void mostrar(bool nulos = false);
    void ocultar();
    void etiquetar();

    // boton1 to boton5; none for another number.
    platform::View* boton(int n) const;
    BotonComun* botonNulos() const { return botonNulos_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::View* fondo() const { return fondo_; }
    // The suit text of boton1 to boton5: "P", "C", "T", "D", "J".
    static QString paloDeBoton(int n);

private:
    void btnPicked(const QString& palo);

    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    BotonComun* botonNulos_ = nullptr;
};
