#pragma once

#include "trickgame/tute/TuteDealer.h"

class PochaMesaScene;

// The dealer of Pocha and Podrida: the bid request (1008 "CON"), every player's bid and tricks
// (1022), the hand results (1034, at once) and the user's bid.
class PochaDealer : public TuteDealer {
public:
    using TuteDealer::TuteDealer;

    void enviarContrato(int n);
    void setUpTrickGame() override;
    void tearDownTrickGame() override;
    PochaMesaScene* PochaDelegate() const;

protected:
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    virtual void cbContratos(const ComunicacionEvent& e);
    void cbPuntosContrato(const ComunicacionEvent& e) override;
};
