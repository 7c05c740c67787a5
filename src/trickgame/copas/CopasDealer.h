#pragma once

#include "trickgame/TrickGameDealer.h"

class CopasMesaScene;

// The dealer of Hearts: plays and passes go out with their request word ("TC", "PC"); it reads the
// pass request and notices, the received cards, the running scores on the simple markers, the
// moon, the two event clips and the ordered winners. The hand scores (1034) are not shown.
class CopasDealer : public TrickGameDealer {
public:
    static constexpr QLatin1StringView TIRAR{"TC"};
    static constexpr QLatin1StringView PASAR{"PC"};

    using TrickGameDealer::TrickGameDealer;

    CopasMesaScene* copasDelegate() const;

    void setUpTrickGame() override;
    void tearDownTrickGame() override;

    void tirarCarta(const Carta& carta) override;
    // "PC", then the suit and value of each card, as arguments of their own.
    void pasarCartas(const QList<Carta>& cartas);
    bool marcadoresSeteados() const { return marcadoresSeteados_; }

protected:
    void cbHabilitarPeticiones(const ComunicacionEvent& e) override;
    void cbAvisoAccion(const ComunicacionEvent& e) override;
    void cbPuntosContrato(const ComunicacionEvent& e) override;
    void cbPuntos(const ComunicacionEvent& e);
    void cbAvisoMoon(const ComunicacionEvent& e);
    void cbAvisoRompeCorazon(const ComunicacionEvent& e);
    void cbAvisoDamaPica(const ComunicacionEvent& e);
    void cbGanadoresOrdenados(const ComunicacionEvent& e);
    void cbAvisoCartasRecibidas(const ComunicacionEvent& e);

private:
    // Whether this table's simple score markers were set up; a new table starts again.
    bool marcadoresSeteados_ = false;
};
