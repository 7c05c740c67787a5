#pragma once

#include "UI/mesa/TablaPuntaje.h"

#include <QPointF>
#include <QRectF>
#include <QVariantList>

namespace platform {
class TextField;
}

// The small two-row score sheet of the Tute family and Hokm: titled columns (one per side), a
// points row and a hands row on a panel in the table colour. Our own drawing. The sheet lies at
// the table area's origin; the panel stands at `SITIO`.
class HojaPuntosTrick : public TablaPuntaje {
    Q_OBJECT
public:
    static constexpr int MAX_COLUMNAS = 4;
    static constexpr QPointF SITIO{14, 52};

    // A field by name; none for the fields of columns past the count in use.
    platform::TextField* campo(const QString& nombre) const;
    int columnas() const { return columnas_; }
    // The row labels: the texts of "puntos" and "manos" in lower case.
    void etiquetarFilas();
    // The points row: column i shows value i (as text).
    void puntajeRonda(const QVariantList& valores);
    void mostrar() override;

protected:
    HojaPuntosTrick(int columnas, platform::View* parent);
    // Shows the fields of that many columns and draws the panel for them.
    void usarColumnas(int columnas);
    // The hands row: column i shows value i.
    void escribirRondas(const QVariantList& valores);
    // Empties the points and hands of the columns in use.
    void vaciarValores();

private:
    static QRectF celda(int fila, int columna);
    void crearFondo();
    void colorearTextos();

    int columnas_ = 2;
};
