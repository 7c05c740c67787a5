#pragma once

#include "trickgame/AnimacionEventoCopas.h"

#include <QList>

// Shooting the moon: a full moon rises over the table among twinkling stars.
class AnimacionLuna : public AnimacionEventoCopas {
    Q_OBJECT
public:
    static constexpr int CUADROS = 60;
    static constexpr QPointF SITIO{142.35, 56.15};

    explicit AnimacionLuna(platform::View* parent = nullptr);

protected:
    void dibujarCuadro(double t) override;

private:
    platform::View* luna_ = nullptr;
    QList<platform::View*> estrellas_;
};
