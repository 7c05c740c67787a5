#pragma once

#include "core/mesa/MesaRules.h"

// The table rules of King: four seats; the synthetic, semi-synthetic and full games.
class KingRules : public MesaRules {
public:
    bool only4Mode() const override { return true; }
    QString etiquetaPuntos() const override;
    QString clipMesaMode(const Mesa& mesa) const override;
    QString textoTipoMesa(const QString& tipo) const override;
    bool porEquipos() const override { return false; }

protected:
    void populateTipoMesa() override;
};
