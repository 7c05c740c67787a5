#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <memory>

namespace platform {
class SoundChannel;
class TextField;
} // namespace platform

// The user's own turn countdown on the table area: a plain number in "contadorEtiqueta" that
// counts down once a second, ticks below 10 while the sound switch is on and stops below 1.
class TimerTurnoPropio : public platform::View {
    Q_OBJECT
public:
    static constexpr auto SONIDO_TIC = "reloj";
    static constexpr double ANCHO = 56;
    static constexpr double ALTO = 40;

    explicit TimerTurnoPropio(const QString& name = QStringLiteral("timer"),
                              platform::View* parent = nullptr);

    // Starts (or restarts, keeping the beat) the countdown. A negative count is shown as it is
    // and stops after one tick; counts beyond a day either way are held to a day.
    void setearTimer(int segundos);
    // Stops the countdown and the tick sound.
    void detener();

    int contador() const { return contador_; }
    bool corriendo() const { return intervaloContador_ != 0; }
    platform::TextField* contadorEtiqueta() const { return etiqueta_; }

private:
    void cuentaAtras();

    platform::TextField* etiqueta_ = nullptr;
    int contador_ = 0;
    platform::TimerId intervaloContador_ = 0;
    std::shared_ptr<platform::SoundChannel> canal_;
};
