#pragma once

#include "trickgame/tute/TuteDealer.h"

class CabreroMesaScene;

// The dealer of Cabrero: each player's marks (1012), the hand's points with the losers window's
// countdown (1034), the losers of the hand (1061) and a knock-out (1030, shown 3 s later).
class CabreroDealer : public TuteDealer {
public:
    static constexpr int DEMORA_ELIMINADO_MS = 3000;

    using TuteDealer::TuteDealer;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;
    CabreroMesaScene* cabreroDelegate() const;

protected:
    void cbPuntajeRonda(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
    virtual void cbJugadorPierdeRonda(const ComunicacionEvent& e);
    virtual void cbJugadorPierdePartido(const ComunicacionEvent& e);
};
