/*
 * Always passes a card list, so the meld number is sent too.
 */
#include "rumy/CanastaMesaScene.h"

#include "rumy/RumyDealer.h"

void CanastaMesaScene::rumyMesa_robarPozo(int juego, const QList<Carta>& cartas)
{
    rumyDealer().robarDelPozo(juego, cartas);
}
