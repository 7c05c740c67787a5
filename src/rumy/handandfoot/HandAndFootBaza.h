#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"

// The own hand of Hand and Foot: melds laid on two rows per side, and a side that overflows its
// second row compressed, each canasta and run stacked to one pile under its face card with its
// count on the label. Each side has its own switch, turned off at every deal.
class HandAndFootBaza : public BazaPropiaParticularJuego {
    Q_OBJECT
public:
    struct Filas {
        double y1, y2;   // cards, first and second row
        double ye1, ye2; // labels
    };
    static constexpr Filas FILAS_PROPIAS{-154, -97, -169, -112};
    static constexpr Filas FILAS_AJENAS{-376, -318, -390, -330};
    static constexpr double X_INICIAL = -40;
    static constexpr double X_FILA2 = -70;
    static constexpr double PASO_CARTA = 15;
    static constexpr double ENTRE_JUEGOS = 30;
    static constexpr double LIMITE = 650;
    static constexpr int ANIM_TINTE_MS = 100;
    static constexpr int ENSANCHE_MEMBRETE_MS = 500;

    using BazaPropiaParticularJuego::BazaPropiaParticularJuego;

    void repartirCartasJugador(const QList<Carta>& cartas) override;
    // Side 1: the user's side's melds; side 2: the other side's.
    void desplegarJuegos(int lado) override;

    bool comprimirPropios() const { return comprimirPropios_; }
    bool comprimirAjenos() const { return comprimirAjenos_; }

    // The card that shows on top of a compressed meld of that type; none when no card fits.
    static CartaJuego* cartaCara(const JuegoBuraco& juego);

private:
    void moverCarta(CartaJuego* c, double x, double y);

    bool comprimirPropios_ = false;
    bool comprimirAjenos_ = false;
};
