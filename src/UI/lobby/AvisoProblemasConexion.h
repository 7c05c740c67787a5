#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// The connection notice of the lobby shell: it slides in from above the top edge while the
// connection has trouble and slides out 4 s after it is restored. Trouble reported during that
// wait cancels the slide-out, so the trouble stays in view.
//
// Parts: "texto", "animacionCables" (frames 1 to 15, played while there is trouble) and
// "animacionTic" (frames 1 to 10, played when the connection is back).
class AvisoProblemasConexion : public platform::View {
    Q_OBJECT
public:
    static constexpr double X = 523;
    static constexpr double Y_VISIBLE = 32;
    static constexpr double Y_OCULTO = -68;
    static constexpr double ANCHO = 210;
    static constexpr double ALTO = 60;
    static constexpr int MS_DESLIZAR = 500;
    static constexpr int MS_ESPERA = 4000;
    static constexpr int CUADROS_CABLES = 15;
    static constexpr int CUADROS_TIC = 10;

    explicit AvisoProblemasConexion(platform::View* parent = nullptr);

    void problemasConexion();
    void restablecidaConexion();

    platform::TextField* texto() const { return texto_; }
    platform::View* animacionCables() const { return cables_; }
    platform::View* animacionTic() const { return tic_; }

private:
    void deslizar(double y, bool ocultarAlLlegar);
    void pasoCables();
    void pasoTic();

    platform::TextField* texto_ = nullptr;
    platform::View* cables_ = nullptr;
    platform::View* tic_ = nullptr;
    platform::TimerId animCables_ = 0;
    platform::TimerId animTic_ = 0;
    platform::TimerId salida_ = 0;
};
