#pragma once

#include "trickgame/TrickGameDealer.h"

class SpadesMesaScene;

// The dealer of Spades: the bid request and the bids (1008 "CON", 1007), the hand result (1026)
// and the sides' totals (1034); the rest is the trick core's.
class SpadesDealer : public TrickGameDealer {
public:
    using TrickGameDealer::TrickGameDealer;

    SpadesMesaScene* spadesDelegate() const;
    // The bid, 0 for "nil".
    void enviarContrato(int n);

protected:
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    void cbMuestra(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
    void cbResultadosMano(const ComunicacionEvent& e) override;
};
