/*
 * Starts from the shared control placement, then shows one more button and respaces the row to fit
 * it.
 */
#include "truco/truco_uy/TrucoUYScene.h"

#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "truco/UI/ControlesTruco.h"

void TrucoUYScene::placeControles()
{
    TrucoScene::placeControles();
    ControlesTruco* c = controles();
    if (!c)
        return;
    c->botonEcharPerros()->setVisible(true);
    c->botonCalcularPuntos()->setX(7);
    c->botonEcharPerros()->setX(61);
    c->botonIrseMazo()->setX(122.5);
}
