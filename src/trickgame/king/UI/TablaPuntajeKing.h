#pragma once

#include "UI/mesa/TablaPuntaje.h"

namespace platform {
class TextField;
}

// The King score sheet: one column per seat (1 the user's own), one row per contract of the match
// with the contract names down the side, each column's total of the latest load at the foot and
// the countdown to the next hand.
class TablaPuntajeKing : public TablaPuntaje {
    Q_OBJECT
public:
    static constexpr int COLUMNAS = 4;
    static constexpr int FILAS = 10;
    static constexpr QSizeF TAMANIO{443, 429};
    static constexpr QSizeF TAMANIO_GANADORES{403, 390};
    // During play the sheet stands at the winners' size in the middle of the table, between the
    // left seat's marks and the right seat's, under the seat across: at (0, 0) and 443 by 429 it
    // lay under the header and the seats on the left and across.
    static constexpr QPointF SITIO{188, 112};
    // At the match's end the sheet keeps that place, under the winners' panel, and reads whole
    // once the panel is closed: at (-39, 3) it ran off the stage's left edge over the header, the
    // left seat and the seat across, and no place beside the panel is free of a seat.
    static constexpr QPointF SITIO_GANADORES = SITIO;
    static constexpr QSizeF TAMANIO_JUEGO = TAMANIO_GANADORES;

    explicit TablaPuntajeKing(platform::View* parent = nullptr);

    // The number of hands of the match (10, 7 or 5); relabels the rows.
    void setupFor(int tipo);
    int tipo() const { return type_; }

    void limpiar() override;
    CountdownSiguienteMano* SiguienteMano() const override { return avisoSiguienteMano_; }
    // One column's values of a hand result: the countdown, the cells of rows 1 to 10 and the
    // column's total, the sum of this load alone.
    void cargarDatos(int segundos, int puesto, const QVariantList& valores) override;
    void mostrar() override;
    void mostrarGanadores() override;

    platform::TextField* celda(int columna, int fila) const;
    platform::TextField* total(int columna) const;
    platform::TextField* etiquetaFila(int fila) const;

private:
    void etiquetar();
    void nombrarColumnas();

    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* etiquetaTotal_ = nullptr;
    CountdownSiguienteMano* avisoSiguienteMano_ = nullptr;
    int type_ = 10;
};
