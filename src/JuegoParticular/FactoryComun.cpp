/*
 * Each method allocates a new view on every call and keeps no pointer to it, so its lifetime is up
 * to whoever asked for it.
 */
#include "JuegoParticular/FactoryComun.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/lobby/clipMesa.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/TablaPuntaje.h"

platform::View* FactoryComun::nuevoLayoutParticular()
{
    return new LayoutParticularJuego();
}
BazaPropiaParticularJuego* FactoryComun::nuevaBaza()
{
    return new BazaPropiaParticularJuego();
}
clipMesa* FactoryComun::nuevoClipMesa()
{
    return new clipMesa();
}
// The result is typed as CartaJuego, so a family with another deck overrides just this method and
// its callers stay as they are.
CartaJuego* FactoryComun::nuevoCartaJuego()
{
    return new CartaFrancesa();
}
PanelGanadores* FactoryComun::nuevoPanelGanadores()
{
    return new PanelGanadores();
}
PanelGanadorAbandono* FactoryComun::nuevoPanelGanadoresAbandono()
{
    return new PanelGanadorAbandono();
}
TablaPuntaje* FactoryComun::nuevaTablaPuntaje()
{
    return new TablaPuntaje();
}
