#include "rumy/RumyMesaRules.h"

#include "UI/Idioma.h"

void RumyMesaRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({1000, 1500, 2000, 3000, 4000, 5000});
}

bool RumyMesaRules::aplicaRegla3Rojo(const Carta&) const
{
    return false;
}

void RumyMesaRules::iniciarTurno(LayoutParticularJuego*) {}

void RumyMesaRules::terminarTurno(LayoutParticularJuego*) {}

int RumyMesaRules::getSonidoRobarMuerto(bool) const
{
    return 3;
}

QString RumyMesaRules::getEtiquetaPuntosEspecial() const
{
    return Idioma::getEtiqueta(QStringLiteral("canastasSemiReales")) + QLatin1Char(':');
}

RumyMesaRules* RumyMesaRules::actuales()
{
    return MesaRules::registradas() ? dynamic_cast<RumyMesaRules*>(&MesaRules::instance()) : nullptr;
}
