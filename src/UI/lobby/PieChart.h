#pragma once

#include "platform/View.h"

#include <QColor>
#include <QPainterPath>
#include <vector>

// The won/lost pie of a player's statistics: a disc of radius 75 centred on the view's origin,
// the won wedge in green from 0 degrees clockwise, the lost wedge in red for the rest. Values are
// whole percentages (cut toward zero), so the two wedges always fill the disc between them.
//
// In use:
//   auto* pie = new PieChart(panel);
//   pie->setValores(ganados, jugados);   // again whenever the figures change
//   pie->ajustarA(mascaraPieChart);      // over the box, masked by it, turned by 90 degrees
class PieChart : public platform::View {
    Q_OBJECT
public:
    static constexpr double RADIO = 75;
    static constexpr unsigned COLOR_GANADOS = 0x00FF00;
    static constexpr unsigned COLOR_PERDIDOS = 0xFF0000;

    struct Cuna {
        int valor = 0;
        QColor color;
        double desde = 0; // degrees, clockwise from the positive x axis
        double hasta = 0;
    };

    explicit PieChart(platform::View* parent = nullptr);

    // Draws the pie of `ganados` won out of `jugados` played. Hostile figures are tamed: won is
    // held within [0, played]; with nothing played (0, negative) the pie is empty.
    void setValores(int ganados, int jugados);
    void cargarDatos(int ganados, int jugados) { setValores(ganados, jugados); }

    // Lays the pie over a box whose origin is the pie's centre: same position, scaled to the box's
    // width and height, masked by it and turned by 90 degrees (the won wedge starts at the bottom).
    void ajustarA(platform::View* mascara);

    const std::vector<Cuna>& cunas() const { return cunas_; }
    bool vacio() const { return cunas_.empty(); }
    // The filled outline of a wedge: the centre, one point per whole degree from floor(desde) up
    // to hasta, back to the centre.
    static QPainterPath trazoCuna(double desde, double hasta, double radio = RADIO);

private:
    void dibujar();

    platform::View* chart_ = nullptr;
    std::vector<Cuna> cunas_;
};
