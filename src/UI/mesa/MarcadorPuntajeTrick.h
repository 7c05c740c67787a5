#pragma once

#include "platform/View.h"

#include <QStringList>

namespace platform {
class TextField;
}

// A seat's score marker: two texts ("valor1", "valor2") and the trump picture ("muestra"), whose
// named states are the suit letters ("P", "C", "T", "D", "O", "E", "B") and "NT" for no trump.
// The families write it and show or hide it; it starts hidden.
class MarcadorPuntajeTrick : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 92;
    static constexpr double ALTO = 30;
    static constexpr auto SIN_TRIUNFO = "NT";

    explicit MarcadorPuntajeTrick(const QString& name = QStringLiteral("marcadorPuntaje"),
                                  platform::View* parent = nullptr);

    static QStringList estadosMuestra();

    platform::TextField* valor1() const { return valor1_; }
    platform::TextField* valor2() const { return valor2_; }
    platform::View* muestra() const { return muestra_; }

private:
    platform::TextField* valor1_ = nullptr;
    platform::TextField* valor2_ = nullptr;
    platform::View* muestra_ = nullptr;
};
