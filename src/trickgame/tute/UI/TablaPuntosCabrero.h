#pragma once

#include "trickgame/tute/UI/HojaPuntosTrick.h"

// The Tute score sheet: two columns (up to four in the view states that have them) with a points
// row and a hands row, and the countdown to the next hand. `ocultar` never hides it.
class TablaPuntosCabrero : public HojaPuntosTrick {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_CUENTA{373, 442};

    explicit TablaPuntosCabrero(platform::View* parent = nullptr);

    void etiquetar();
    // The view state "modo" + count + "jugadores" (2 to 4), then cleared and labelled.
    void setMode(int columnas);
    // Headings 1 and 2; 3 and 4 when given (not null) and present.
    void etiquetarHeader(const QString& a, const QString& b, const QString& c = {}, const QString& d = {});

    void limpiar() override;
    void setTimer(int segundos) override;
    // ms: the countdown in whole seconds; filas: the hands of the columns, in order.
    void cargarDatos(int ms, int columna, const QVariantList& filas) override;
    // Shows the sheet and stops the countdown.
    void ocultar() override;
    CountdownSiguienteMano* SiguienteMano() const override { return avisoTimerMano_; }

private:
    CountdownSiguienteMano* avisoTimerMano_ = nullptr;
};
