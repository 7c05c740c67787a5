#pragma once

#include "UI/botones/BotonSimple.h"
#include "platform/Filters.h"
#include "platform/Scheduler.h"

// A graphic button with a pulsing inner glow while hovered and a click sound on every press
// (while the sound switch is on). Once taken off the screen it is retired for good: it neither
// glows nor sounds again.
class BotonGrafico1 : public BotonSimple {
public:
    static constexpr auto SONIDO_CLICK = "lighterChic";

    BotonGrafico1(const QString& name, const QRectF& caja, Icono icono, platform::FilterList filtros = {},
                  platform::View* parent = nullptr);

    bool glowing() const { return glowing_; }
    const platform::GlowFilter& filtroGlow() const { return filtroGlow_; }
    const platform::FilterList& filtrosFijos() const { return filtrosFijos_; }

private:
    void empezarBrillo();
    void pasoBrillo();
    void terminarBrillo();
    void sonar();
    void retirar();

    platform::FilterList filtrosFijos_;
    platform::TimerId intervaloGlower_ = 0;
    platform::GlowFilter filtroGlow_;
    int sentido_ = 1;
    bool glowing_ = false;
    // The glow settings, copied at creation.
    QColor color_;
    double alpha_ = 0;
    double paso_ = 0;
    double maximo_ = 0;
    double minimo_ = 0;
};
