#pragma once

#include "UI/mesa/VistaInformativa.h"

// The conga notice: a burst of stars behind the news that a player closed with a complete hand.
class AvisoConga : public VistaInformativa {
    Q_OBJECT
public:
    // The notice's own box; the area places it and the stars burst from its middle.
    static constexpr QSizeF TAMANO{370, 380};

    explicit AvisoConga(platform::View* parent = nullptr);
    platform::View* estrellas() const { return estrellas_; }
    // The stars grow and turn; the notice removes itself after `duracionMs`.
    void animar(int estrellasMs, int duracionMs);

private:
    platform::View* estrellas_ = nullptr;
};
