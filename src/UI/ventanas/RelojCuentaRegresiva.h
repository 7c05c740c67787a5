#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <memory>

namespace platform {
class SoundChannel;
}

// The clock of a countdown: a ring that runs through its drawings (states 1 to 61) over the
// whole time, turns yellow below half the time and red below 30 %, ticks in the last seconds
// while the sound switch is on and stops at 0. It writes the count into the labels
// "contadorEtiqueta" and "contadorEtiqueta2" of the view that holds it.
class RelojCuentaRegresiva : public platform::View {
public:
    static constexpr auto SONIDO_TIC = "reloj";
    static constexpr double LADO = 64;

    explicit RelojCuentaRegresiva(const QString& name = QStringLiteral("timer"),
                                  platform::View* parent = nullptr);

    void setearTimer(int segundos);
    void detenerReloj();
    int contador() const { return contador_; }
    bool corriendo() const { return intervaloContador_ != 0; }

private:
    void paso();
    void cuentaAtras();
    void escribir();
    void colorear(quint32 rgb, bool deInmediato);

    int contador_ = 0;
    int tiempoTotal_ = 0;
    platform::TimerId intervalo_ = 0;
    platform::TimerId intervaloContador_ = 0;
    std::shared_ptr<platform::SoundChannel> canal_;
};
