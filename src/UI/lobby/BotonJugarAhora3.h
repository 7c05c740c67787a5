#pragma once

#include "platform/View.h"

// A play-now button for a number of players: a clip with the frames "normal" and "rollOver",
// taking clicks as a whole with a hand cursor. The three-player one moves itself between the
// two frames as the pointer enters and leaves it.
class BotonJugarAhora3 : public platform::View {
    Q_OBJECT
public:
    static constexpr auto NORMAL = "normal";
    static constexpr auto ROLL_OVER = "rollOver";
    static constexpr double ANCHO = 100;
    static constexpr double ALTO = 34;

    // `sigueAlPuntero`: the button changes its own frame under the pointer (the three-player one).
    BotonJugarAhora3(const QString& name, int jugadores, bool sigueAlPuntero,
                     platform::View* parent = nullptr);

    int jugadores() const { return jugadores_; }
    void etiquetar(const QString& texto);

private:
    int jugadores_;
};
