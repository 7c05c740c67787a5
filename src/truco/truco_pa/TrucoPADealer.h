#pragma once

#include "truco/TrucoDealer.h"

class TrucoPADelegate;

// The dealer of Truco of Paraguay: the Truco dealer with the two mano de once messages.
class TrucoPADealer : public TrucoDealer {
    Q_OBJECT
public:
    using TrucoDealer::TrucoDealer;

    TrucoPADelegate* trucoPaDelegate() const;

    void setUpTruco() override;
    void tearDownTruco() override;

protected:
    virtual void cbAvisoManoDeOnce(const ComunicacionEvent& e);
    // Only another player's answer reaches the scene: the user's own is dropped.
    virtual void cbAvisoRespuestaManoDeOnce(const ComunicacionEvent& e);
};
