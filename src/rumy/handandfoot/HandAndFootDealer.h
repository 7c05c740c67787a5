#pragma once

#include "rumy/RumyDealer.h"

class HandAndFootMesaScene;

// The network dealer of Hand and Foot: the rummy dealer with the two foot messages.
class HandAndFootDealer : public RumyDealer {
public:
    using RumyDealer::RumyDealer;

    // The current rummy scene as a Hand and Foot scene; none when it is another one or none.
    HandAndFootMesaScene* handFootDelegate() const;

    void setUpRumy() override;
    void tearDownRumy() override;

    // The list 1060 gives the scene: one entry per argument position from the second on, the foot's
    // cards at entries 0, 3, 6 ...; an entry that is not a whole, well-formed card stays empty.
    static QList<Carta> listaPie(const QStringList& args);

protected:
    virtual void cbUserTakeFoot(const ComunicacionEvent& e);
    virtual void cbPlayerTakeFoot(const ComunicacionEvent& e);
};
