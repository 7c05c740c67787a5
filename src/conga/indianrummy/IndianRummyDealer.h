#pragma once

#include "conga/CongaDealer.h"

class IndianRummyScene;

// The dealer of Indian Rummy: the Conga set plus the indicator card (1337, cleared by 1004), the
// hand scores (1338), the match end (1339) and a player leaving the hand (1340).
class IndianRummyDealer : public CongaDealer {
public:
    using CongaDealer::CongaDealer;

    IndianRummyScene* indianGameDelegate() const;

    void setUpConga() override;
    void tearDownCongaGame() override;

    // 1340 [now, next]: leave the hand now, or set or clear leaving after it.
    void enviarAbandonoMano(bool ahora, bool proxima = false);
    // 1010 ["C", declaration fields]; fields that are not a declaration send nothing.
    void enviarDeclaracion(const QStringList& campos);

protected:
    virtual void cbIndianMuestra(const ComunicacionEvent& e);
    virtual void cbIndianPuntos(const ComunicacionEvent& e);
    virtual void cbFinPartido(const ComunicacionEvent& e);
    virtual void cbAbandonarMano(const ComunicacionEvent& e);
    virtual void cbCleanMuestra(const ComunicacionEvent& e);
};
