/*
 * Supplies fixed played-card spots for seats 1 to 6; for a seat number outside that range both
 * coordinates are 0.
 */
#include "trickgame/cabrero/UI/CabreroBaza.h"

namespace {
constexpr QPointF SITIOS[] = {{302, -108}, {345, -394}, {502, -165}, {148, -208}, {204, -334}, {472, -302}};
}

double CabreroBaza::getMesaX(int puesto) const
{
    return puesto >= 1 && puesto <= 6 ? SITIOS[puesto - 1].x() : 0;
}

double CabreroBaza::getMesaY(int puesto) const
{
    return puesto >= 1 && puesto <= 6 ? SITIOS[puesto - 1].y() : 0;
}
