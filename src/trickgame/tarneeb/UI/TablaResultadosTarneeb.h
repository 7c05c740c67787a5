#pragma once

#include "UI/mesa/TablaPuntaje.h"

namespace platform {
class TextField;
}

// The Tarneeb score sheet: one column per partnership (the first is the one whose total the hand
// result gives first), with the total before the last hand, the last hand's points and the match
// total, and the countdown to the next hand. A hand result carries the new totals; the sheet
// derives the last hand's points from them.
class TablaResultadosTarneeb : public TablaPuntaje {
    Q_OBJECT
public:
    // The hand's sheet, 39 px left of (350, 248): clear of the right-hand seat's plate.
    static constexpr QPointF SITIO{311, 248};
    // The winners' sheet as Spades stands its own: below the right-hand seat's plate and ending
    // left of the user's name and clock (at (399, 253) it covered both).
    static constexpr QPointF SITIO_GANADORES{378, 291};

    explicit TablaResultadosTarneeb(platform::View* parent = nullptr);

    CountdownSiguienteMano* SiguienteMano() const override { return avisoSiguienteMano_; }
    void mostrar() override;
    void mostrarGanadores() override;
    void limpiar() override;
    // Mode 0 (a totals message) changes nothing; otherwise the countdown and the new totals.
    void cargarDatos(int segundos, int modo, const QVariantList& valores) override;
    void etiquetar();

    platform::TextField* campo(const QString& nombre) const;

private:
    CountdownSiguienteMano* avisoSiguienteMano_ = nullptr;
};
