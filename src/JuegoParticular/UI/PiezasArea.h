#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// A seat's team badge on the table area: a small plate with its text "etiqueta".
class IndicadorEquipo : public platform::View {
    Q_OBJECT
public:
    explicit IndicadorEquipo(const QString& name, bool propio, platform::View* parent = nullptr);
    platform::TextField* etiqueta() const { return etiqueta_; }

private:
    platform::TextField* etiqueta_ = nullptr;
};

// The table options badge of the table area: trinca and batida with their values, cards per draw.
class DatosBuracoLayout : public platform::View {
    Q_OBJECT
public:
    explicit DatosBuracoLayout(platform::View* parent = nullptr);
    platform::TextField* campo(const QString& nombre) const;
};
