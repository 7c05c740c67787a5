#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

// An event clip of the Hearts table: plays its frames once on the frame tick, stops on its last
// frame and removes itself from the display (deleted later). Each clip draws its frames from the
// fraction played, 0 on frame 1 to 1 on the last.
class AnimacionEventoCopas : public platform::View {
    Q_OBJECT
public:
    AnimacionEventoCopas(const QString& name, int ultimoCuadro, platform::View* parent = nullptr);
    ~AnimacionEventoCopas() override;

    // Starts on frame 1; a clip plays once.
    void play();
    // Shows frame n (1 to the last) without playing: the gallery's still.
    void irACuadro(int n);
    int cuadroActual() const { return cuadro_; }
    int ultimoCuadro() const { return ultimo_; }
    bool terminada() const { return terminada_; }

protected:
    virtual void dibujarCuadro(double t) = 0;
    // The part of [desde, hasta] that t has covered, 0 to 1; and a curve that eases out.
    static double tramo(double t, double desde, double hasta);
    static double salida(double t) { return 1 - (1 - t) * (1 - t); }

private:
    void avanzar();

    platform::TimerId tick_ = 0;
    int cuadro_ = 0;
    int ultimo_;
    bool terminada_ = false;
};
