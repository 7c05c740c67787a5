#pragma once

#include "trickgame/tute/UI/TuteBaza.h"

// The own hand of Sueca: ten cards a row, closer together and larger, the Sueca order and its
// own played-card spots; no announcement buttons.
class SuecaBaza : public TuteBaza {
    Q_OBJECT
public:
    static constexpr int CENTRO = 322;

    explicit SuecaBaza(platform::View* parent = nullptr);

    int CANT_CARTAS_LINEA() const override { return 10; }
    int POS_X_INICIAL() const override { return 205; }
    int DISTANCIA_CARTAS() const override { return 32; }
    int getDXFila(int cartasEnFila) const override;
    void crearControlesTute() override {}
    void componenteCreado() override;
    int getValorInt(const Carta& carta) const override;
    int getPaloInt(const Carta& carta) const override;
    void repartirCartasJugador(const QList<Carta>& cartas) override;
    double getMesaX(int puesto) const override;
    double getMesaY(int puesto) const override;
};
