#include "rumy/RumyFactory.h"

#include "JuegoParticular/UI/PuntosBuraco.h"
#include "config/Opciones.h"
#include "rumy/CanastaMesaRules.h"
#include "rumy/CerradoMesaRules.h"
#include "rumy/KanastaMesaRules.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/TrancaMesaRules.h"
#include "rumy/VornMesaRules.h"

std::unique_ptr<MesaRules> RumyFactory::nuevoMesaComponent()
{
    const QString modo = Opciones::modalidad();
    if (modo == u"canasta" || modo == u"americancanasta")
        return std::make_unique<CanastaMesaRules>();
    if (modo == u"kanasta")
        return std::make_unique<KanastaMesaRules>();
    if (modo == u"tranca")
        return std::make_unique<TrancaMesaRules>();
    if (modo == u"cerrado")
        return std::make_unique<CerradoMesaRules>();
    if (modo == u"vorn")
        return std::make_unique<VornMesaRules>();
    return std::make_unique<RumyMesaRules>();
}

TablaPuntaje* RumyFactory::nuevaTablaPuntaje()
{
    return new TablaResultadosBuraco();
}
