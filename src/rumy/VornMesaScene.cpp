/*
 * Hides the number sort button after the base setup, if a hand exists.
 */
#include "rumy/VornMesaScene.h"

#include "rumy/VistaRumy.h"

void VornMesaScene::setUp(Juego* owner)
{
    CanastaMesaScene::setUp(owner);
    if (ManoRumy* mano = manoRumy())
        mano->setBotonOrdenarNumeroVisible(false);
}
