/*
 * Lays out and fills the user's own Hokm hand. The row is centred until it would cross the left
 * limit, and each deal adds to the cards already held.
 */
#include "trickgame/hokm/UI/HokmBaza.h"

#include "UI/mesa/CartaJuego.h"
#include "platform/Log.h"

#include <algorithm>

HokmBaza::HokmBaza(platform::View* parent) : TrickBaza(parent) {}

int HokmBaza::getDXFila(int n) const
{
    // Five cards start 64 plus half a card left of 322; a longer row stops at 200.
    return std::max(CENTRO - ANCHO_CARTA / 2 - (n - 1) * DISTANCIA_CARTAS() / 2, POS_X_INICIAL());
}

void HokmBaza::componenteCreado()
{
    TrickBaza::componenteCreado();
    if (platform::View* b = botonOrdenarColor())
        b->setVisible(true);
}

void HokmBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    // Deals add up within a hand; past one deck the rest is dropped.
    QList<Carta> nuevas;
    qsizetype lugar = MAX_CARTAS_MANO - listaCartasMano.size();
    for (const Carta& c : cartas) {
        // A card already held is skipped before the count, so it uses up no room.
        if (getCarta(c))
            continue;
        if (lugar-- <= 0) {
            qCDebug(lcFamily) << "Hokm deal cut: the hand holds a deck already";
            break;
        }
        nuevas << c;
    }
    TrickBaza::repartirCartasJugador(nuevas);
}
