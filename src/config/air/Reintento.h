#pragma once

#include "config/air/LimitesMovil.h"

// Waits between attempts of something that failed: the first wait is the initial one, every
// further one doubles, never beyond the maximum; a success starts again from the initial wait.
class Reintento {
public:
    Reintento() : Reintento(LimitesMovil::REINTENTO_INICIAL_MS, LimitesMovil::REINTENTO_MAXIMO_MS) {}
    Reintento(int inicialMs, int maximoMs) : inicial_(inicialMs), maximo_(maximoMs), proxima_(inicialMs) {}

    // The wait before the next attempt; the one after it doubles.
    int siguiente()
    {
        const int espera = proxima_;
        proxima_ = proxima_ >= maximo_ / 2 ? maximo_ : proxima_ * 2;
        return espera;
    }
    int proxima() const { return proxima_; }
    void reiniciar() { proxima_ = inicial_; }

private:
    int inicial_;
    int maximo_;
    int proxima_;
};
