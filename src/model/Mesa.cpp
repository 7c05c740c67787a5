/*
 * Keeps a table's players in a ring of slots and translates between slots and seat numbers.
 * slotDe() and asientoDe() are inverses of each other, and every seat lookup or change goes
 * through them. The size of the slot vector is the seat count; when it is 0 there is nothing to
 * divide by, so the methods return before converting.
 */
#include "model/Mesa.h"

#include "model/Jugador.h"
#include "model/LimitesModelo.h"
#include "platform/Log.h"

#include <algorithm>

namespace {
// In 64 bits: a seat number from the server may be anywhere in the int range, and subtracting
// the offset from it must not overflow.
int modulo(qint64 a, int n)
{
    // The C++ remainder takes the sign of a: -1 % 4 is -1, and adding n turns it into 3.
    const qint64 r = a % n;
    return int(r < 0 ? r + n : r);
}
} // namespace

Mesa::Mesa(QString nombre, QObject* parent) : QObject(parent), nombre_(std::move(nombre)) {}

void Mesa::setMaxJugadores(int n)
{
    if (n < 0 || n > LimitesModelo::MAX_JUGADORES_MESA) {
        qCDebug(lcModel) << "seat count out of range ignored:" << n;
        return;
    }
    if (n == maxJugadores())
        return;
    // Players are noted by seat, not slot, because a seat's slot depends on the count: with offset
    // 5, seat 0 lies in slot 1 of 6 but in slot 3 of 4.
    std::vector<std::pair<int, QPointer<Jugador>>> sentados;
    for (int slot = 0; slot < maxJugadores(); ++slot)
        if (asientos_[slot])
            sentados.emplace_back(asientoDe(slot), asientos_[slot]);
    // The resize comes before the loop, since slotDe() must already work with the new count.
    asientos_.assign(n, {});
    for (const auto& [s, j] : sentados)
        if (s < n)
            asientos_[slotDe(s)] = j;
}

int Mesa::cantJugadores() const
{
    return int(std::count_if(asientos_.begin(), asientos_.end(),
                             [](const QPointer<Jugador>& j) { return !j.isNull(); }));
}

QString Mesa::letraNivel() const
{
    static const char* const letras[] = {"E", "D", "C", "B", "A"};
    if (nivel_ < 0 || nivel_ > 4)
        return {};
    return QString::fromLatin1(letras[nivel_]);
}

void Mesa::setParamsTexto(const QString& unidos)
{
    // Splitting an empty text gives one empty option, which turns anonima off.
    params_ = unidos.split(QLatin1Char(';'));
    anonima_ = params_.value(0) == QLatin1String("1");
}

int Mesa::posOffset() const
{
    return maxJugadores() > 0 ? modulo(posOffset_, maxJugadores()) : 0;
}

int Mesa::slotDe(int s) const
{
    return modulo(qint64(s) - posOffset(), maxJugadores());
}

int Mesa::asientoDe(int slot) const
{
    return modulo(qint64(slot) + posOffset(), maxJugadores());
}

int Mesa::addJugador(int s, Jugador* j)
{
    if (!j)
        return ASIENTO_INVALIDO;
    // A table without seats also counts as full (0 >= 0), so slotDe() is never reached with a
    // count of 0.
    if (cantJugadores() >= maxJugadores())
        return MESA_LLENA;
    if (s < 0 || s >= maxJugadores())
        return ASIENTO_INVALIDO;
    const int slot = slotDe(s);
    // This also answers for a player who asks again for the seat he already holds.
    if (asientos_[slot])
        return ASIENTO_OCUPADO;
    // One player holds one seat: a second seat for the same player would count him twice.
    for (auto& otro : asientos_)
        if (otro == j)
            otro = nullptr;
    asientos_[slot] = j;
    return s;
}

Jugador* Mesa::jugadorAt(int s) const
{
    if (maxJugadores() == 0)
        return nullptr;
    return asientos_[slotDe(s)];
}

int Mesa::posJugador(const Jugador* j) const
{
    if (!j)
        return -1;
    for (int slot = 0; slot < maxJugadores(); ++slot)
        if (asientos_[slot] == j)
            return asientoDe(slot);
    return -1;
}

bool Mesa::removeJugador(const Jugador* j)
{
    const int s = posJugador(j);
    return s >= 0 && removeJugadorAt(s) != nullptr;
}

Jugador* Mesa::removeJugadorAt(int s)
{
    if (maxJugadores() == 0)
        return nullptr;
    // A reference into the ring, so clearing it empties the seat. The pointer is read first to be
    // returned, and the player object is not deleted.
    QPointer<Jugador>& slot = asientos_[slotDe(s)];
    Jugador* j = slot;
    slot = nullptr;
    return j;
}
