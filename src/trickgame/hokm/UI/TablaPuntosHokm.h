#pragma once

#include "trickgame/tute/UI/HojaPuntosTrick.h"

// The two-side score sheet of Hokm and Sueca: a points value and a hands value per side. It is
// always on screen: the common requests to hide it (each new dealer, the end panel) leave it.
// Its table area sets the side titles and their colours; it has no countdown.
class TablaPuntosHokm : public HojaPuntosTrick {
    Q_OBJECT
public:
    explicit TablaPuntosHokm(platform::View* parent = nullptr);

    void ocultar() override;
    // Empties the four values; the sheet stays visible.
    void limpiar() override;
    void setMode();
    // The hands: side 1 values[0], side 2 values[1].
    void cargarDatos(int ms, int columna, const QVariantList& valores) override;

private:
    void etiquetar();
};
