#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"

// The own hand of Burako: tile sizes, the violet selection, the tile sort buttons and dead-hand
// markers that are tiles and show from the start.
class BurakoBaza : public BazaPropiaParticularJuego {
    Q_OBJECT
public:
    static inline const QColor COLOR_SELECCION{0x58, 0x16, 0x7D};

    explicit BurakoBaza(platform::View* parent = nullptr) : BazaPropiaParticularJuego(parent) {}

    void componenteCreado() override;
    // A new hand: the base clearing, with the two dead-hand tiles shown again.
    void reset() override;

private:
    void mostrarMarcadores();
};
