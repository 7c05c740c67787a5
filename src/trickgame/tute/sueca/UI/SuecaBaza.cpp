/*
 * Adapts the Tute hand to Sueca by overriding measures, card order and played-card spots, while
 * turn handling and the trump card stay with the base. A new deal also resets the points row of
 * the sheet, reached through the table area.
 */
#include "trickgame/tute/sueca/UI/SuecaBaza.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/CartaJuego.h"
#include "platform/TextField.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

#include <algorithm>

namespace {
// In seat order from seat 1: getMesaX and getMesaY read entry puesto - 1, so seat 3 plays at
// (478.2, -246.55).
constexpr QPointF SITIOS[] = {{301.55, -163.05}, {347.25, -387.25}, {478.2, -246.55},
                              {170, -290.4},     {252.4, -385.6},   {430.6, -352.6}};
constexpr int MOVER_MAZO = 50;
} // namespace

SuecaBaza::SuecaBaza(platform::View* parent) : TuteBaza(parent) {}

// Centres a row of n cards on CENTRO but never starts left of POS_X_INICIAL. For ten cards 322 - 9
// * 32 / 2 = 178 is below 205 even before half a card is taken off, so the row starts at 205.
int SuecaBaza::getDXFila(int n) const
{
    const int x = CENTRO - ANCHO_CARTA / 2 - (n - 1) * DISTANCIA_CARTAS() / 2;
    return std::max(x, POS_X_INICIAL());
}

void SuecaBaza::componenteCreado()
{
    TuteBaza::componenteCreado();
    if (CartaJuego* mazo = cartaMazo())
        mazo->setX(mazo->x() - MOVER_MAZO);
    setupCarta(35, 55, 75, 122);
    setupFX(QColor(0xFF, 0xA2, 0x1A), 0.2, 0.5);
}

// From the top the order is 1, 7, 12, 10, 11, then 6 downwards: 10 and 11 swap values, so 10 beats
// 11.
int SuecaBaza::getValorInt(const Carta& carta) const
{
    const int v = carta.valor.toInt();
    switch (v) {
    case 1:
        return 14;
    case 7:
        return 13;
    case 10:
        return 11;
    case 11:
        return 10;
    default:
        return v;
    }
}

// Two sets of suit letters share the same groups, so "P" and "E" both give 0; an unknown suit
// gives 4.
int SuecaBaza::getPaloInt(const Carta& carta) const
{
    const QString& p = carta.palo;
    if (p == u"P" || p == u"E")
        return 0;
    if (p == u"C")
        return 1;
    if (p == u"T" || p == u"B")
        return 2;
    if (p == u"D" || p == u"O")
        return 3;
    return 4;
}

void SuecaBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    TuteBaza::repartirCartasJugador(cartas);
    LayoutParticularJuego* a = area();
    if (auto* hoja = a ? qobject_cast<TablaPuntosHokm*>(a->tablaPuntaje()) : nullptr)
        hoja->puntajeRonda({QStringLiteral("-"), QStringLiteral("-")});
}

double SuecaBaza::getMesaX(int puesto) const
{
    return puesto >= 1 && puesto <= 6 ? SITIOS[puesto - 1].x() : 0;
}

double SuecaBaza::getMesaY(int puesto) const
{
    return puesto >= 1 && puesto <= 6 ? SITIOS[puesto - 1].y() : 0;
}
