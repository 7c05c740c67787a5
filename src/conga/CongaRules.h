#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of the Conga family: points to play to, two to four seats, jokers and
// re-entries chosen at creation and shown on the tile.
class CongaRules : public MesaRules {
public:
    bool has2Mode() const override { return true; }
    bool has3Mode() const override { return true; }
    bool permiteElegirComodines() const override { return true; }
    bool permiteElegirReenganches() const override { return true; }
    bool hayParamsParticularesConga() const override { return true; }
    QString clipMesaMode(const Mesa& mesa) const override;
    // Seats that empty during play leave the table as it is.
    bool limpiarMesaIncompleta() const override { return false; }
    bool porEquipos() const override { return false; }
    // A new turn leaves the other seats' turn display and the user's clock alone.
    bool terminarTodosLosTurnos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
