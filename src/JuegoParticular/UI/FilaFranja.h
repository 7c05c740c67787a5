#pragma once

#include <QList>
#include <QRectF>
#include <utility>

// One row of a meld band and what stands across it: the frame's seat plates, the area's badges.
// A meld goes to the first place along the row where none of them covers its label or its cards.
// Everything is in the own hand's coordinates.
class FilaFranja {
public:
    // The row runs from its labels' top to its cards' bottom; estorbos are the rectangles that
    // may stand across it (those that do not reach the row are left out).
    FilaFranja(double arriba, double abajo, const QList<QRectF>& estorbos);

    // The first x at or after `x` where a meld whose first card stands at x, and which reaches
    // `izquierda` before that card and `ancho` after it, covers nothing.
    double libre(double x, double izquierda, double ancho) const;
    // The last x at or before `fin` where a piece `ancho` wide ending at x covers nothing.
    double libreHasta(double fin, double ancho) const;

    // Room left between a meld and what stands beside it.
    static constexpr double HOLGURA = 3;

private:
    QList<std::pair<double, double>> tramos_; // the covered stretches of x, merged, left to right
};
