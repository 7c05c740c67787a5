#pragma once

#include "UI/mesa/SoloTimer.h"

#include <QRectF>

namespace platform {
class TextField;
}

// Cabrero's score table: a small window listing the players who lost the hand (up to five) over
// the countdown to the next hand. Unlike the plain countdown table it can be hidden.
class VentanaListaPerdedores : public SoloTimer {
    Q_OBJECT
public:
    static constexpr int LINEAS = 5;
    // The window's panel in the table area (the table lies at the area's origin, so that the
    // countdown stands where every countdown table has it).
    static constexpr QRectF CAJA{243, 238, 260, 246};

    explicit VentanaListaPerdedores(platform::View* parent = nullptr);

    void ocultar() override;
    void mostrar() override;
    // primero -1 with names: lines 1 to 5 show them, the rest empty; -1 without names: nothing;
    // any other value: the pause in ms, starting the countdown.
    void cargarDatos(int primero, int modo, const QVariantList& nombres) override;
    void etiquetar();

    platform::TextField* linea(int i) const;

private:
    platform::View* fondo_ = nullptr;
};
