#pragma once

#include <QList>
#include <QPointer>
#include <optional>

class CartaJuego;

// The one-row hand of the vintage forms: cards split into groups by gaps kept on the sprites
// (a card's offset is the room after it). These are the rules for the gaps and the row, apart
// from the hand that moves the cards.
namespace FilaVintage {

using Cartas = QList<QPointer<CartaJuego>>;

inline constexpr double ESPACIO_CARTAS_MANO = 60;
inline constexpr double DISTANCIA_CARTAS = 40;
inline constexpr int CARTAS_FILA = 15;
inline constexpr int TAMANIO_GRUPO = 3;

// The gaps: cards whose offset is above 0, the last card excepted.
int cantOffsets(const Cartas& cartas);
// Gaps after every third card, none elsewhere.
void agruparDeATres(Cartas& cartas);
// The row's margin for n cards and g gaps: getDXFila of max(0, min(15, n + g)).
double margen(int cartas, int gaps);
// The x of each card of the row: from half the margin, 40 a card, each card's offset after it.
QList<double> posiciones(const Cartas& cartas);

// Where a card let go at x goes: before the first card right of it, or at the end.
int indiceDestino(const Cartas& cartas, double x);

// Putting the picked card back, around the hand's own insertion. Before: the card that preceded
// it at `desde` takes over its gap when it leaves its place. After: the gap rules of its new place.
void antesDeSoltar(Cartas& cartas, CartaJuego* carta, int desde, std::optional<int> indice);
void despuesDeSoltar(Cartas& cartas, CartaJuego* carta, int desde, std::optional<int> indice);
// After a drop at the end: a card let go more than 60 right of the former last card stands as a
// group of its own while the hand has fewer than 2 gaps.
void cerrarGrupoFinal(Cartas& cartas, CartaJuego* ultimaAntes, double xSoltada);
// A discarded card hands its gap to the card before it.
void cederOffset(Cartas& cartas, CartaJuego* carta);

} // namespace FilaVintage
