#pragma once

#include "trickgame/UI/TrickBaza.h"

// The own hand of Hokm: closer cards centred on the table, the colour sort button, and a hand
// that builds up over several deals but never holds more than one deck.
class HokmBaza : public TrickBaza {
    Q_OBJECT
public:
    static constexpr int CENTRO = 322;
    static constexpr int MAX_CARTAS_MANO = 52;

    explicit HokmBaza(platform::View* parent = nullptr);

    int POS_X_INICIAL() const override { return 200; }
    int DISTANCIA_CARTAS() const override { return 32; }
    int getDXFila(int cartasEnFila) const override;
    void componenteCreado() override;
    void repartirCartasJugador(const QList<Carta>& cartas) override;
};
