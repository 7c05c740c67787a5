/*
 * Supplies the objects a Sueca table is built from, each creator returning a new one under the
 * base type its caller works with. Scene and rules go out as unique_ptr, the views as raw pointers
 * with no parent passed.
 */
#include "trickgame/tute/sueca/SuecaFactory.h"

#include "trickgame/UI/DosPasos.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/tute/sueca/SuecaMesaScene.h"
#include "trickgame/tute/sueca/SuecaRules.h"
#include "trickgame/tute/sueca/UI/CartaSueca.h"
#include "trickgame/tute/sueca/UI/SuecaBaza.h"
#include "trickgame/tute/sueca/UI/SuecaLayout.h"

CartaJuego* SuecaFactory::nuevoCartaJuego()
{
    return new CartaSueca();
}

BazaPropiaParticularJuego* SuecaFactory::nuevaBaza()
{
    // Hand and area are made through crearEnDosPasos, unlike the card and the sheet, which take a
    // plain new.
    return crearEnDosPasos<SuecaBaza>();
}

platform::View* SuecaFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<SuecaLayout>();
}

std::unique_ptr<MesaScene> SuecaFactory::nuevoMesaScene(Mesa* mesa)
{
    return std::make_unique<SuecaMesaScene>(mesa);
}

std::unique_ptr<MesaRules> SuecaFactory::nuevoMesaComponent()
{
    return std::make_unique<SuecaRules>();
}

TablaPuntaje* SuecaFactory::nuevaTablaPuntaje()
{
    return new TablaPuntosHokm();
}
