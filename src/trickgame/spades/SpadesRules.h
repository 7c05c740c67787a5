#pragma once

#include "trickgame/TrickGameRules.h"

// The table rules of Spades: the table types travel as texts; "1" and "0" are the quick game.
class SpadesRules : public TrickGameRules {
public:
    QString textoTipoMesa(const QString& tipo) const override;
    // No partnerships: the abandonment panel always names an opponent.
    bool porEquipos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
