#pragma once

#include "platform/View.h"

class TimerTurno;
namespace platform {
class TextField;
}

// What holds a turn indicator and ends its turn when the indicator's clock runs out: the seat
// view. The clock looks for it as the indicator's parent.
class PuestoConTurno {
public:
    virtual ~PuestoConTurno() = default;
    virtual void terminoTurnoJugador() = 0;
};

// A seat's turn indicator: the clock "timer" with the count in "contadorEtiqueta" (and a second
// label "contadorEtiqueta2"). The large notice counts a disconnected player's time with it too.
class TurnoJugador : public platform::View {
    Q_OBJECT
public:
    explicit TurnoJugador(const QString& name = QStringLiteral("turno"), platform::View* parent = nullptr);

    // Starts the clock for that many seconds / stops it.
    void startGlower(int segundos);
    void stopGlower();

    TimerTurno* timer() const { return timer_; }
    platform::TextField* contadorEtiqueta() const { return etiqueta_; }
    platform::TextField* contadorEtiqueta2() const { return etiqueta2_; }

private:
    TimerTurno* timer_ = nullptr;
    platform::TextField* etiqueta_ = nullptr;
    platform::TextField* etiqueta2_ = nullptr;
};
