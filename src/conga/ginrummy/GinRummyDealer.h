#pragma once

#include "conga/CongaDealer.h"

class GinRummyScene;

// The dealer of Gin Rummy: the Conga dealer and the upcard offer, message 1048 both ways.
class GinRummyDealer : public CongaDealer {
public:
    using CongaDealer::CongaDealer;

    // The table delegate as the Gin scene; none when another scene is linked.
    GinRummyScene* ginRummyDelegate() const;

    void setUpConga() override;
    void tearDownCongaGame() override;

    // "1" takes the upcard, "0" passes; any other answer goes out as a pass.
    void enviarRespuestaRobarPozo(const QString& respuesta);

protected:
    // Without arguments the user's offer; with them a player's answer.
    virtual void cbRobarPozo(const ComunicacionEvent& e);
};
