#pragma once

#include "UI/mesa/TablaPuntaje.h"

#include <QPointF>
#include <QVariantList>

namespace platform {
class TextField;
}

// The score table of Pocha and Podrida: a grid of one column per seat ("S", "N", "E", "W": the
// bottom, top, right and left seats) and 22 rows, the hands in use centred in them, a total per
// column and the countdown to the next hand. Results and totals are shown as the server writes
// them. The drawing is centred on the table's origin.
class TablaResultadosPocha : public TablaPuntaje {
    Q_OBJECT
public:
    static constexpr int COLUMNAS = 4;
    static constexpr int FILAS = 22;
    static constexpr QPointF SITIO{352, 280};

    explicit TablaResultadosPocha(platform::View* parent = nullptr);

    // The cell of a column 0 to 3 and a row 0 to 21; none outside.
    platform::TextField* getPuntos(int columna, int fila) const;
    platform::TextField* getTotal(int columna) const;
    int manos() const { return manos_; }

    void limpiar() override;
    CountdownSiguienteMano* SiguienteMano() const override { return avisoSiguienteMano_; }
    void mostrar() override;
    void etiquetar();
    // Labels the n hand rows (centred in the 22) "mano 1" to "mano n" and empties the others.
    void setManos(int n);
    // segundos: the countdown; columnas: one result text per column ("5+-3+0=2"), or none.
    void cargarDatos(int segundos, int modo, const QVariantList& columnas) override;

private:
    int desplazamiento() const { return (FILAS - manos_) / 2; }

    int manos_ = 0;
    platform::View* fondo_ = nullptr;
    CountdownSiguienteMano* avisoSiguienteMano_ = nullptr;
};
