/*
 * Replaces the card and the table area of PochaFactory and inherits its other creation steps.
 */
#include "trickgame/podrida/PodridaFactory.h"

#include "UI/mesa/CartaFrancesa.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/pocha/UI/PochaLayout.h"

CartaJuego* PodridaFactory::nuevoCartaJuego()
{
    return new CartaFrancesa();
}

platform::View* PodridaFactory::nuevoLayoutParticular()
{
    return crearEnDosPasos<PodridaLayout>();
}
