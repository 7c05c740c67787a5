#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace platform {
class TextField;
class View;
} // namespace platform

// The drawing the Tarneeb score sheets share: a panel with one state per table colour, a title,
// column headings over a row-label column, three rows of numbers (before the last hand, the last
// hand, the match total) and the countdown below them.
namespace HojaTarneeb {

inline constexpr double ANCHO_ETIQUETAS = 120;
inline constexpr double ANCHO_COLUMNA = 58;
inline constexpr double MARGEN = 14;
inline constexpr double Y_TITULOS = 42;
inline constexpr double Y_FILAS = 68;
inline constexpr double ALTO_FILA = 26;
inline constexpr double ALTO = 236;

double ancho(int columnas);
// Builds the sheet's views into `hoja`: "fondo", "titulo", "tituloA"..., "etiqueta1", "etiqueta2",
// "etiquetaTotalPartido", "campoC_1", "campoC_2", "totalC" for each column C, and places the
// countdown. The headings get the texts given.
void construir(platform::View* hoja, const QStringList& titulos, platform::View* cuenta);
platform::TextField* campo(const platform::View* hoja, const QString& nombre);

} // namespace HojaTarneeb
