#pragma once

#include "trickgame/TrickGameDealer.h"

class TuteMesaScene;

// The dealer of Tute, and of Sueca unchanged: the announcement lists of 1008, the drawn card of
// 1011, the sides' points (1012), the stock level (1033, never the balance), the hands won
// (1034) and the announcement notices (1035); it sends the user's announcements. Cabrero and
// Pocha extend it.
class TuteDealer : public TrickGameDealer {
public:
    using TrickGameDealer::TrickGameDealer;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;
    void enviarCanto(const QString& tipo);
    // The table delegate as a Tute scene; none for another scene.
    TuteMesaScene* tuteDelegate() const;

protected:
    virtual void cbNivelMazo(const ComunicacionEvent& e);
    // 1033 is the stock level at a Tute table: the balance is left alone.
    void cbDiferenciaSaldo(const ComunicacionEvent& e) override;
    virtual void cbAvisoCanto(const ComunicacionEvent& e);
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    virtual void cbPuntajeRonda(const ComunicacionEvent& e);
    void cbAvisoAccion(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
};
