#pragma once

#include "trickgame/TrickGameDealer.h"

class HokmMesaScene;

// The dealer of Hokm: the hakem's cards (1037), the trump request (1008 "PT"), the sides' points
// (1012), the hands won (1034, at once), the stock level (1033, never the balance) and the draws
// that come with a played card (1011).
class HokmDealer : public TrickGameDealer {
public:
    using TrickGameDealer::TrickGameDealer;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;
    HokmMesaScene* hokmDelegate() const;

protected:
    void cbAvisoAccion(const ComunicacionEvent& e) override;
    virtual void cbNivelMazo(const ComunicacionEvent& e);
    void cbPuntosContrato(const ComunicacionEvent& e) override;
    void cbDiferenciaSaldo(const ComunicacionEvent& e) override;
    virtual void cbCartasHakem(const ComunicacionEvent& e);
    virtual void cbPuntajeRonda(const ComunicacionEvent& e);
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
};
