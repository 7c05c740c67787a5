#include "conga/chinchon/ChinchonARFactory.h"

#include "UI/mesa/CartaEspanolaB.h"
#include "conga/CongaScene.h"
#include "conga/chinchon/UI/ChinchonLayout.h"

CartaJuego* ChinchonARFactory::nuevoCartaJuego()
{
    return new CartaEspanolaB(nullptr, true); // the Conga games may play with jokers
}

platform::View* ChinchonARFactory::nuevoLayoutParticular()
{
    return new ChinchonLayout();
}
