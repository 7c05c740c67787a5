/*
 * Reads the fields of Hokm's messages into ids, cards and numbers, and works out which seats the
 * hakem's cards land on. Nothing is kept between calls: fields are taken by fixed index, and
 * numbers are read under the PUNTOS limit.
 */
#include "trickgame/hokm/LecturaHokm.h"

#include "core/net/ArgumentosMensaje.h"
#include "core/net/LectorCartas.h"

using LimitesDealer::PUNTOS;

LecturaHokm::Hakem LecturaHokm::leerHakem(const QStringList& campos)
{
    Hakem h;
    if (campos.isEmpty())
        return h;
    h.jugador = campos.first();
    h.cartas = LectorCartas::leerLista(campos, 1, LectorCartas::trick(LectorCartas::Baraja::PokerYComodines));
    return h;
}

QList<int> LecturaHokm::leerPuntos(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    return {args.entero(2, PUNTOS), args.entero(5, PUNTOS)};
}

QList<int> LecturaHokm::leerValores(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    return {args.entero(1, PUNTOS), args.entero(4, PUNTOS)};
}

QList<int> LecturaHokm::leerManos(const QStringList& campos)
{
    const ArgumentosMensaje args(campos);
    return {args.entero(1, PUNTOS), args.entero(3, PUNTOS)};
}

QList<int> LecturaHokm::posicionesCartas(int posHakem, int cartas, int asientos,
                                         const std::function<bool(int)>& ocupado)
{
    QList<int> r;
    if (cartas <= 0 || posHakem < 0 || posHakem >= asientos)
        return r;
    // With the hakem at 2, three cards, four seats and seat 0 empty, the result is 2, 1, 3.
    r << posHakem;
    int contador = 0;
    while (r.size() < cartas) {
        while (contador < asientos && (contador == posHakem || !ocupado(contador)))
            ++contador;
        // The seats have run out; without this exit, positions past the last seat would be added
        // for the remaining cards.
        if (contador >= asientos)
            break;
        r << contador++;
    }
    return r;
}
