/*
 * Keeps the rules that split a one-row hand into groups and turn the groups into x positions. The
 * gaps live on the sprites as offsets, so these functions hold no state and the hand must call
 * them in step with its own changes to the list.
 */
#include "conga/vintage/UI/FilaVintage.h"

#include "UI/mesa/CartaJuego.h"

#include <algorithm>

namespace FilaVintage {

namespace {

// Where a card's own half and the hand's card distance begin to count as a new group.
constexpr double MITAD_PASO = 30;

} // namespace

int cantOffsets(const Cartas& cartas)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < cartas.size(); ++i)
        if (cartas.at(i) && cartas.at(i)->offset() > 0)
            ++n;
    return n;
}

void agruparDeATres(Cartas& cartas)
{
    // With 9 cards the gaps fall on indexes 2, 5 and 8, though cantOffsets leaves out the last,
    // which separates nothing.
    for (qsizetype i = 0; i < cartas.size(); ++i)
        if (cartas.at(i))
            cartas.at(i)->setOffset((i + 1) % TAMANIO_GRUPO == 0 ? ESPACIO_CARTAS_MANO : 0);
}

double margen(int cartas, int gaps)
{
    // For 10 cards and 2 gaps c is 12 and the margin 10 + 3 * 20 = 70; from 15 on it stays at 10.
    const int c = std::max(0, std::min(CARTAS_FILA, cartas + gaps));
    return 10 + (CARTAS_FILA - c) * 20;
}

QList<double> posiciones(const Cartas& cartas)
{
    QList<double> xs;
    xs.reserve(cartas.size());
    // Ten cards with gaps after the third and sixth start from 35, so the first three stand at 75,
    // 115 and 155 and the fourth at 255.
    double x = margen(int(cartas.size()), cantOffsets(cartas)) / 2;
    for (const QPointer<CartaJuego>& c : cartas) {
        x += DISTANCIA_CARTAS;
        xs.append(x);
        if (c)
            x += c->offset();
    }
    return xs;
}

int indiceDestino(const Cartas& cartas, double x)
{
    // A card at exactly x does not count as right of it, so the drop goes after it.
    for (qsizetype i = 0; i < cartas.size(); ++i)
        if (cartas.at(i) && cartas.at(i)->x() > x)
            return int(i);
    return int(cartas.size());
}

void antesDeSoltar(Cartas& cartas, CartaJuego* d, int k, std::optional<int> indice)
{
    // Nothing to hand over when the card returns to its place, has no gap, or was first in the
    // row.
    if (!d || k == -1 || indice == k || d->offset() <= 0 || k <= 0)
        return;
    if (k - 1 < cartas.size() && cartas.at(k - 1))
        cartas.at(k - 1)->setOffset(d->offset());
}

void despuesDeSoltar(Cartas& cartas, CartaJuego* d, int k, std::optional<int> indice)
{
    if (!d || k == -1)
        return;
    CartaJuego* p =
        indice && *indice > 0 && *indice - 1 < cartas.size() ? cartas.at(*indice - 1).data() : nullptr;
    // No card before it: at the front, or no place given. Its gap goes only if the hand has more
    // than two.
    if (!p) {
        if (cantOffsets(cartas) > 2)
            d->setOffset(0);
        return;
    }
    // With the neighbour at 200 and a card 75 wide, m is 230 and l 307.5. Up to 230 the card joins
    // the neighbour's group and takes over its closing gap; past 307.5, in its old place, it
    // leaves its group and opens the next.
    const double m = p->x() + MITAD_PASO;
    const double l = m + d->width() / 2 + DISTANCIA_CARTAS;
    if (p->offset() > 0 && d->x() <= m) {
        p->setOffset(0);
        d->setOffset(ESPACIO_CARTAS_MANO);
    } else if (d->offset() > 0 && d->x() > l && indice == k) {
        d->setOffset(0);
        p->setOffset(ESPACIO_CARTAS_MANO);
    } else if (indice != k) {
        // A card moved elsewhere brings no gap along, so it does not split the group it lands in.
        d->setOffset(0);
    }
}

void cerrarGrupoFinal(Cartas& cartas, CartaJuego* ultimaAntes, double xSoltada)
{
    if (ultimaAntes && xSoltada - ultimaAntes->x() > ESPACIO_CARTAS_MANO && cantOffsets(cartas) < 2)
        ultimaAntes->setOffset(ESPACIO_CARTAS_MANO);
}

void cederOffset(Cartas& cartas, CartaJuego* carta)
{
    const qsizetype i = cartas.indexOf(carta);
    // Covers a card that is not in the list, index -1, and the first card, which has no neighbour
    // to inherit the gap.
    if (i <= 0 || carta->offset() <= 0)
        return;
    if (cartas.at(i - 1))
        cartas.at(i - 1)->setOffset(carta->offset());
    carta->setOffset(0);
}

} // namespace FilaVintage
