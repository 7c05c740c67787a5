#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// The numeric score counter (truco_pa): each team's number counts up by one every 50 ms to its
// latest total; numbers never count down until the reset.
class TablaPuntosChica : public platform::View {
    Q_OBJECT
public:
    static constexpr int INTERVALO_MS = 50;
    static constexpr int MAX_PUNTOS = 999;
    static constexpr double ANCHO = 120;
    static constexpr double ALTO = 70;

    explicit TablaPuntosChica(platform::View* parent = nullptr);
    ~TablaPuntosChica() override;

    // Team number 1 is team 1, any other number team 2; the total is held to 0..999.
    void mostrarPuntos(int equipo, int total);
    // Both numbers to "0", both timers stopped.
    void reset();

    platform::TextField* puntosEquipo1() const { return puntosEquipo1_; }
    platform::TextField* puntosEquipo2() const { return puntosEquipo2_; }
    platform::TextField* titulo1() const { return titulo1_; }
    platform::TextField* titulo2() const { return titulo2_; }
    int valorActual1() const { return valorActual_[0]; }
    int valorActual2() const { return valorActual_[1]; }
    int valorAlcanzar1() const { return valorAlcanzar_[0]; }
    int valorAlcanzar2() const { return valorAlcanzar_[1]; }

private:
    void tick(int i);
    void detener(int i);

    platform::TextField* puntosEquipo1_ = nullptr;
    platform::TextField* puntosEquipo2_ = nullptr;
    platform::TextField* titulo1_ = nullptr;
    platform::TextField* titulo2_ = nullptr;
    int valorActual_[2] = {0, 0};
    int valorAlcanzar_[2] = {0, 0};
    platform::TimerId timerIncremento_[2] = {0, 0};
};
