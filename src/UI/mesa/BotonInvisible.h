#pragma once

#include "platform/View.h"

// A transparent click area over a seat that picks that seat's player as a gift's recipient. It
// takes the hand cursor, starts hidden and holds the seat number it stands for.
class BotonInvisible : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 110;
    static constexpr double ALTO = 90;

    explicit BotonInvisible(const QString& name = {}, platform::View* parent = nullptr);

    int puesto() const { return puesto_; }
    void setPuesto(int puesto) { puesto_ = puesto; }

private:
    int puesto_ = 0;
};
