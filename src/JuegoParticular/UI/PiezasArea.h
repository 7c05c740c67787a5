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

// The table options badge of the table area: trinca and batida with their values on two lines,
// and beside them the cards per draw under the two-card icon ("iconoDosCartas"); the box narrows
// when the rules hide the cards.
class DatosBuracoLayout : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 118, ANCHO_CARTAS = 34, ALTO = 30;

    explicit DatosBuracoLayout(platform::View* parent = nullptr);
    platform::TextField* campo(const QString& nombre) const;

private:
    void dibujarCaja();
};
