/*
 * Ranks the value "1" as 14 and other cards by their number; the inherited controls are hidden
 * after the base step, if there are any.
 */
#include "trickgame/pocha/UI/PochaBaza.h"

int PochaBaza::getValorInt(const Carta& carta) const
{
    return carta.valor == QLatin1String("1") ? 14 : carta.valor.toInt();
}

void PochaBaza::componenteCreado()
{
    TuteBaza::componenteCreado();
    if (ControlesTute* c = controles())
        c->setVisible(false);
}
