#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The four-suit trump window (Tarneeb and Hokm): a title, a button per suit (spades, hearts,
// clubs, diamonds) on a background in the table colour. A click emits a TrickMuestraEvent
// (ELEGIR_MUESTRA) carrying a card of value "1" and the suit. It does not register its labelling:
// its opener labels it after each mostrar().
class VentanaSeleccionTriunfoTarneeb : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 260;
    static constexpr double ALTO = 120;

    explicit VentanaSeleccionTriunfoTarneeb(platform::View* parent = nullptr);

    // Shows the window with the background in the "mesa" preference's colour (when it arrives).
    void mostrar();
    void ocultar();
    void etiquetar();

    platform::TextField* titulo() const { return titulo_; }
    platform::View* fondo() const { return fondo_; }
    // boton1 to boton4.
    platform::View* boton(int n) const;
    // The suit of boton1 to boton4: "P", "C", "T", "D".
    static QString paloDeBoton(int n);

private:
    void btnPicked(int n);

    platform::TextField* titulo_ = nullptr;
    platform::View* fondo_ = nullptr;
};
