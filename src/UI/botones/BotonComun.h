#pragma once

#include "UI/estilo/PaletaUI.h"
#include "platform/View.h"

#include <QSizeF>

namespace platform {
class TextField;
}

// The common labelled push button. Enabled and disabled look apart by transparency (alpha 1 or
// 0.5); a disabled one takes no mouse input and shows no hand cursor. A hover shadow shows while
// the pointer is over an enabled button. Owners listen to its click or mouse-down.
//
// Parts: "sombra" (the hover shadow, optional), "fondo" (the face) and "etiqueta" (the label).
class BotonComun : public platform::View {
public:
    static constexpr double ANCHO = 130;
    static constexpr double ALTO = 38;

    explicit BotonComun(const QString& name = {}, const QSizeF& tamanio = {ANCHO, ALTO},
                        EstiloBoton estilo = EstiloBoton::Principal, bool conSombra = true,
                        platform::View* parent = nullptr);

    // Writes the label as markup (our own language texts); escape anything a player typed.
    void etiquetar(const QString& texto);
    // The recorded state; setting it also switches mouse input, hand cursor and transparency.
    bool enabled() const { return estado_; }
    void setEnabled(bool on);
    // The same look and input switch without recording it: enabled() and the hover shadow keep
    // following the recorded state.
    void activar(bool on);

    platform::TextField* etiqueta() const { return etiqueta_; }
    platform::View* sombra() const { return sombra_; }

private:
    void aplicar(bool on);
    void alPonerseEnPantalla();

    platform::View* sombra_ = nullptr;
    platform::View* fondo_ = nullptr;
    platform::TextField* etiqueta_ = nullptr;
    bool estado_ = true;
    bool mostrado_ = false;
};
