#pragma once

#include "platform/View.h"

// The round table that lies behind the cards: one state per table colour ("verde", "azul",
// "rojo", "gris", "beige"), our own emblem "logoMarca", a spade mark "pica" (hidden) and a mask
// view "mascara" that family areas move (at y 0 when made).
class MesaRedonda : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 600;
    static constexpr double ALTO = 330;

    explicit MesaRedonda(platform::View* parent = nullptr);

    platform::View* logoMarca() const { return logoMarca_; }
    platform::View* pica() const { return pica_; }
    platform::View* mascara() const { return mascara_; }

private:
    platform::View* logoMarca_ = nullptr;
    platform::View* pica_ = nullptr;
    platform::View* mascara_ = nullptr;
};
