#pragma once

#include "trickgame/TrickGameDealer.h"

class KingMesaScene;

// The dealer of King: the contract with the dealer notice, the trump window on 1007 "SEL", and
// the auction, questions and remarks of message 1120, whose answers and trump choice it sends
// back on 1120. Dealing, plays and tricks are the trick core's.
class KingDealer : public TrickGameDealer {
public:
    // The auction steps of 1120.
    static constexpr QLatin1StringView SUBASTA{"SUB"};
    static constexpr QLatin1StringView POCA_BAZA{"PB"};
    static constexpr QLatin1StringView REGATEO{"REG"};
    static constexpr QLatin1StringView ULTIMATUM{"ULT"};
    static constexpr QLatin1StringView OFERTA{"MO"};
    static constexpr QLatin1StringView PEDIR_TRIUNFO{"PT"};
    static constexpr QLatin1StringView BENEFICIARIO{"BEN"};
    static constexpr QLatin1StringView MENSAJE{"MSG"};
    // 1007 "SEL": the trump window.
    static constexpr QLatin1StringView SELECCIONAR{"SEL"};

    using TrickGameDealer::TrickGameDealer;

    KingMesaScene* kingGameDelegate() const;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;

    void enviarPocaBaza(int flag);
    void enviarOferta(int n);
    void enviarRespuestaSubasta(const QString& texto);
    // The trump choice goes out on 1120, not on the core's 1007.
    void enviarNuevaMuestra(const QString& palo) override;

protected:
    void cbRepartidor(const ComunicacionEvent& e) override;
    void cbMuestra(const ComunicacionEvent& e) override;
    void cbLeilao(const ComunicacionEvent& e);
};
