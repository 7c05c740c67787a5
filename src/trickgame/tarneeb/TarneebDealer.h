#pragma once

#include "trickgame/TrickGameDealer.h"

class TarneebMesaScene;

// The dealer of Tarneeb and the base of its three forms: the bid and trump requests (1008 "CON",
// "SELM"), the bid and trick notices (1022), the hand result (1026) and the totals (1034); the
// user's bid and trump go out on 1007.
class TarneebDealer : public TrickGameDealer {
public:
    static constexpr QLatin1StringView PEDIR_CONTRATO{"CON"};
    static constexpr QLatin1StringView PEDIR_MUESTRA{"SELM"};
    // The fields of one 1022 entry: player, bid, tricks.
    static constexpr int CAMPOS_AVISO_BAZAS = 3;
    // The countdown of a hand result is the server's seconds less this margin.
    static constexpr int MARGEN_SEGUNDOS_RESULTADO = 2;

    using TrickGameDealer::TrickGameDealer;

    TarneebMesaScene* TarneebDelegate() const;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;

    // "CON" and the bid (0 a pass); the Egyptian dealer also sends the suit.
    virtual void enviarContrato(int n, const QString& palo = {});

protected:
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    void cbRepartidor(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
    void cbResultadosMano(const ComunicacionEvent& e) override;
    void cbAvisoBazas(const ComunicacionEvent& e);
};
