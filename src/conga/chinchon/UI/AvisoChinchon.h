#pragma once

#include "UI/mesa/VistaInformativa.h"

// The Chinchón notice: a burst of stars behind the word, played once when a player closes with
// a chinchón. It removes itself from its parent and is deleted 3 s after it starts.
class AvisoChinchon : public VistaInformativa {
    Q_OBJECT
public:
    static constexpr double ANCHO = 370;
    static constexpr double ALTO = 380;
    static constexpr int ESTRELLAS_MS = 800;
    static constexpr int DURACION_MS = 3000;
    static constexpr int ACHIQUE_MS = 500;

    explicit AvisoChinchon(platform::View* parent = nullptr);
    platform::View* estrellas() const { return estrellas_; }
    void reproducirAnimacion();

private:
    platform::View* estrellas_ = nullptr;
    platform::View* cartel_ = nullptr;
};
