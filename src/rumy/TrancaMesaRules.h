#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Tranca: the rummy options, two-seat tables may draw two cards a turn, red
// threes kept out of the hand and the whole pile laid on one spot with its special cards crosswise.
class TrancaMesaRules : public RumyMesaRules {
public:
    bool permiteParametro2Cartas() const override { return true; }

    bool aplicaRegla3Rojo(const Carta& carta) const override { return esTresRojo(carta); }
    void iniciarTurno(LayoutParticularJuego* area) override { avisoTurnoMano(area, true); }
    void terminarTurno(LayoutParticularJuego* area) override { avisoTurnoMano(area, false); }
    bool seleccinarJuegoPropio() const override { return true; }
    int distanciaEntreCartasPozo() const override { return 0; }
    bool forzarDesplegarPozoCompleto() const override { return true; }
    bool desplieguePozoEspecial(const Carta& carta) const override { return esEspecialCanasta(carta); }
    QString getEtiquetaPuntosEspecial() const override;
    void setUp(LayoutParticularJuego* area) override;
};
