#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The option button of the create-table form and its rummy options: a label, a fill shown while
// selected and a hover highlight. It never changes its own state: the form selects one button of
// a group and deselects the others.
//
// Parts: "etiqueta", "relleno", "resalte".
class BotonCrearMesa : public platform::View {
public:
    static constexpr double ANCHO = 64;
    static constexpr double ALTO = 26;
    static constexpr unsigned COLOR_SELECCIONADO = 0x313133;
    static constexpr unsigned COLOR_LIBRE = 0xFFFFFF;

    explicit BotonCrearMesa(const QString& name = {}, double ancho = ANCHO, platform::View* parent = nullptr);

    QString getValor() const { return valor_; }
    void setValor(const QString& v) { valor_ = v; }
    // Plain text: labels are our language texts or fixed letters.
    void etiquetar(const QString& texto);
    void seleccionar();
    void deseleccionar();
    bool isSeleccionado() const;
    // A press in a group: every button deselected, the pressed one selected, and the keyboard
    // focus taken from the text fields.
    static void elegirEn(const QList<BotonCrearMesa*>& grupo, BotonCrearMesa* elegido);

    platform::TextField* etiqueta() const { return etiqueta_; }

private:
    platform::TextField* etiqueta_ = nullptr;
    platform::View* relleno_ = nullptr;
    platform::View* resalte_ = nullptr;
    QString valor_;
};
