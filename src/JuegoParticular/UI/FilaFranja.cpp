#include "JuegoParticular/UI/FilaFranja.h"

#include <algorithm>

namespace {
// Less than this much of a pixel each way is an edge touching, not a cover.
constexpr double TOQUE = 1.0;
} // namespace

FilaFranja::FilaFranja(double arriba, double abajo, const QList<QRectF>& estorbos)
{
    QList<std::pair<double, double>> tramos;
    for (const QRectF& r : estorbos) {
        if (r.isEmpty() || r.bottom() <= arriba + TOQUE || r.top() >= abajo - TOQUE)
            continue;
        tramos.push_back({r.left() - HOLGURA, r.right() + HOLGURA});
    }
    std::sort(tramos.begin(), tramos.end());
    for (const auto& t : tramos) {
        if (!tramos_.isEmpty() && t.first <= tramos_.last().second)
            tramos_.last().second = std::max(tramos_.last().second, t.second);
        else
            tramos_.push_back(t);
    }
}

double FilaFranja::libre(double x, double izquierda, double ancho) const
{
    // The stretches are merged and sorted, so one pass moves the meld past each one it meets.
    for (const auto& [desde, hasta] : tramos_)
        if (x - izquierda < hasta && x + ancho > desde)
            x = hasta + izquierda;
    return x;
}

double FilaFranja::libreHasta(double fin, double ancho) const
{
    for (auto it = tramos_.crbegin(); it != tramos_.crend(); ++it)
        if (fin - ancho < it->second && fin > it->first)
            fin = it->first;
    return fin;
}
