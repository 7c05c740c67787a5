/*
 * Turns won and played counts into two wedges and redraws them at each setValores; ajustarA
 * separately places, scales and masks the view.
 */
#include "UI/lobby/PieChart.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

PieChart::PieChart(platform::View* parent) : View("pieChart", parent)
{
    chart_ = new View("chart", this);
    chart_->setMouseEnabled(false);
}

void PieChart::setValores(int ganados, int jugados)
{
    cunas_.clear();
    if (jugados >= 1) {
        // Held in 64 bits so that the products by 100 below cannot overflow an int.
        const qint64 g = std::clamp(ganados, 0, jugados);
        // Both shares are cut, so they may add up to 99: 1 of 3 gives 33 and 66, and dividing by
        // that total puts the boundary at 120 degrees.
        const int valorGanados = int(g * 100 / jugados);
        const int valorPerdidos = int((jugados - g) * 100 / jugados);
        const int total = valorGanados + valorPerdidos;
        if (total > 0) {
            // 360 * value / total rather than (360 / total) * value keeps whole ends exact.
            const double fin = 360.0 * valorGanados / total;
            cunas_.push_back({valorGanados, QColor::fromRgb(COLOR_GANADOS), 0.0, fin});
            cunas_.push_back({valorPerdidos, QColor::fromRgb(COLOR_PERDIDOS), fin, 360.0});
        }
    }
    dibujar();
}

QPainterPath PieChart::trazoCuna(double desde, double hasta, double radio)
{
    QPainterPath trazo(QPointF(0, 0));
    // Steps are whole degrees, so a boundary at 181.8 ends one wedge at 181 and starts the next
    // there too, leaving no gap.
    for (int g = int(std::floor(desde)); g <= hasta; ++g) {
        const double rad = qDegreesToRadians(double(g));
        trazo.lineTo(radio * std::cos(rad), radio * std::sin(rad));
    }
    trazo.closeSubpath();
    return trazo;
}

void PieChart::dibujar()
{
    // Without this an earlier pie would stay on screen.
    if (cunas_.empty()) {
        chart_->clearContent();
        return;
    }
    std::vector<std::pair<QPainterPath, QColor>> trazos;
    for (const Cuna& c : cunas_)
        trazos.emplace_back(trazoCuna(c.desde, c.hasta), c.color);
    const QRectF caja(-RADIO, -RADIO, 2 * RADIO, 2 * RADIO);
    // The painter owns a copy of the paths, independent of later changes to cunas_.
    chart_->setPainter(caja, [trazos](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (const auto& [trazo, color] : trazos) {
            p.setBrush(color);
            p.drawPath(trazo);
        }
    });
}

void PieChart::ajustarA(platform::View* mascara)
{
    if (!mascara)
        return;
    // Position and scale are read once; call again if the box moves or changes size.
    setPos(mascara->pos());
    const double lado = 2 * RADIO;
    setScaleX(mascara->width() / lado);
    setScaleY(mascara->height() / lado);
    setMask(mascara);
    setRotationDeg(90);
}
