#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// The lives marker of the own-player panel: up to three hearts and the time to the next life,
// counted down in one chain of one-second calls. At zero it asks the server for the lives and
// keeps its last text until the answer comes back as a new count.
class MarcadorVidas : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 124;
    static constexpr double ALTO = 40;
    static constexpr int TICK_MS = 1000;
    // Answers that bring no next life are asked again after 1, 2, 4 ... seconds, at most this.
    static constexpr int ESPERA_MAXIMA_S = 60;

    explicit MarcadorVidas(platform::View* parent = nullptr);

    // The lives left and the milliseconds to the next life (-1 for none; not a number counts 0).
    void setCantidadVidas(int vidas, double msProxVida);
    int tiempo() const { return tiempo_; }
    platform::TextField* campoTiempo() const { return campoTiempo_; }
    platform::View* fondoTiempo() const { return fondoTiempo_; }
    platform::View* corazon(int n) const;

    // mm:ss with at least two digits each, minutes not capped.
    static QString formatoTiempo(int segundos);

private:
    void programar(int ms);
    void tick();
    void escribir();

    platform::View* corazones_[3] = {};
    platform::TextField* campoTiempo_ = nullptr;
    platform::View* fondoTiempo_ = nullptr;
    QString etiquetaMasEn_;
    int tiempo_ = -1;
    int esperasSinVida_ = 0;
    platform::TimerId tick_ = 0;
};
