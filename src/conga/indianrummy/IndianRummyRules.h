#pragma once

#include "conga/CongaRules.h"

// The table rules of Indian Rummy: no points types, two to four seats, no jokers, re-entries or
// Conga badge; stakes in units of 130.
class IndianRummyRules : public CongaRules {
public:
    bool permiteElegirComodines() const override { return false; }
    bool permiteElegirReenganches() const override { return false; }
    bool hayParamsParticularesConga() const override { return false; }
    // The stake unit of the game.
    static constexpr double UNIDAD_APUESTA = 130;
    double getApuestaBase() const override;
    double getApuestaMaxima() const override;
    QString textoTipoMesa(const QString& tipo) const override;
    QString clipMesaMode(const Mesa& mesa) const override;

protected:
    void populateTipoMesa() override;
};
