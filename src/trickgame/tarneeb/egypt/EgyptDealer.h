#pragma once

#include "trickgame/tarneeb/TarneebDealer.h"

class EgyptMesaScene;

// The dealer of Egyptian Tarneeb: the bid request with the highest bid so far (1008 "CON"), the
// bid notices (1021) and the bid message with its suit.
class EgyptDealer : public TarneebDealer {
public:
    static constexpr QLatin1StringView DOBLE_PERMITIDO{"D"};

    using TarneebDealer::TarneebDealer;

    EgyptMesaScene* EgyptDelegate() const;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;
    void enviarContrato(int n, const QString& palo = {}) override;

protected:
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    void cbAvisoContrato(const ComunicacionEvent& e);
};
