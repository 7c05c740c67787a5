#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QColor>
#include <memory>

namespace platform {
class SoundChannel;
}

// The turn clock of a seat and of the large notice: a ring that runs through its drawings (states
// 1 to 61) over the whole time, starts green, turns yellow below half the time and red below 30 %,
// ticks in the last seconds while the sound switch is on and stops at 0. It writes the count into
// the labels "contadorEtiqueta" and "contadorEtiqueta2" of the view that holds it; when the time
// is up it ends the turn of the seat that holds that view (a PuestoConTurno), if any.
class TimerTurno : public platform::View {
    Q_OBJECT
public:
    static constexpr auto SONIDO_TIC = "reloj";
    static constexpr double LADO = 64;
    static constexpr quint32 VERDE = 0x5EFD28;
    static constexpr quint32 AMARILLO = 0xF2F240;
    static constexpr quint32 ROJO = 0xFF0019;

    explicit TimerTurno(const QString& name = QStringLiteral("timer"), platform::View* parent = nullptr);

    // Starts (or restarts) the clock for that many seconds: a negative count is 0, a larger one
    // than a day is a day.
    void setearTimer(int segundos);
    // Stops both timers and the tick sound; the clock keeps its look.
    void detenerReloj();

    int contador() const { return contador_; }
    int tiempoTotal() const { return tiempoTotal_; }
    bool corriendo() const { return intervaloContador_ != 0; }
    // The step timer runs (never with a total of 0: that clock shows its last state at once).
    bool pasoCorriendo() const { return intervalo_ != 0; }
    // The colour the clock is tinted toward (or is tinting toward).
    QColor colorObjetivo() const { return color_; }

private:
    void paso();
    void cuentaAtras();
    void escribir();
    void colorear(quint32 rgb, bool deInmediato);
    void pararTimers();

    int contador_ = 0;
    int tiempoTotal_ = 0;
    QColor color_;
    platform::TimerId intervalo_ = 0;
    platform::TimerId intervaloContador_ = 0;
    std::shared_ptr<platform::SoundChannel> canal_;
};
