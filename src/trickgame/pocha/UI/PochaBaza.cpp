#include "trickgame/pocha/UI/PochaBaza.h"

#include "trickgame/pocha/UI/PochaLayout.h"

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

double PochaBaza::getMesaY(int puesto) const
{
    const double y = TuteBaza::getMesaY(puesto);
    // The spots' heights are drawn closer together on our table: the drop is undone by the scale.
    return puesto == 2 ? y + PochaLayout::BAJADA_PUESTO_2 / ESCALA_ALTURA_MESA : y;
}
