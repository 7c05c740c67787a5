#pragma once

#include "trickgame/tarneeb/TarneebDealer.h"

class SyrianMesaScene;

// The dealer of Syrian Tarneeb and 400: per-player hand results (1026) and totals (1034).
class SyrianDealer : public TarneebDealer {
public:
    using TarneebDealer::TarneebDealer;

    SyrianMesaScene* syrianDelegate() const;

protected:
    void cbResultadosMano(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
};
