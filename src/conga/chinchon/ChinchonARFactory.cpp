#include "conga/chinchon/ChinchonARFactory.h"

#include "UI/mesa/CartaEspanolaB.h"
#include "conga/CongaScene.h"
#include "conga/chinchon/UI/ChinchonLayout.h"

CartaJuego* ChinchonARFactory::nuevoCartaJuego()
{
    return new CartaEspanolaB();
}

platform::View* ChinchonARFactory::nuevoLayoutParticular()
{
    return new ChinchonLayout();
}
