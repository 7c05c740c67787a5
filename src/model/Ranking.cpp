/*
 * Keeps the weekly lists, the figures and two optional rankings in one store that all the class
 * operations share. Storing a value raises no event here; listeners are attached to the store's
 * own emitter. Items are only appended, so a list must be reset before it is filled again, or the
 * old entries stay in front of the new ones.
 */
#include "model/Ranking.h"

namespace {
struct Estado {
    QList<RankingItem> actual;
    QList<RankingItem> anterior;
    double countdown = 0;
    double puntaje = 0;
    std::optional<QJsonArray> amigos;
    std::optional<QJsonArray> global;
    EmisorEventos emisor{platform::Hold::Weak};
};

Estado& estado()
{
    static Estado e;
    return e;
}

std::optional<RankingItem> en(const QList<RankingItem>& lista, int i)
{
    // QList::at() requires a valid index, so anything outside the list returns none first.
    if (i < 0 || i >= lista.size())
        return std::nullopt;
    return lista.at(i);
}
} // namespace

void Ranking::resetActual()
{
    estado().actual.clear();
}

void Ranking::resetAnterior()
{
    estado().anterior.clear();
}

void Ranking::addItem(const RankingItem& item)
{
    estado().actual.append(item);
}

void Ranking::addItemAnterior(const RankingItem& item)
{
    estado().anterior.append(item);
}

std::optional<RankingItem> Ranking::getItem(int i)
{
    return en(estado().actual, i);
}

std::optional<RankingItem> Ranking::getItemAnterior(int i)
{
    return en(estado().anterior, i);
}

// This refers to the live list, so a later addItem() or resetActual() changes what the holder of
// the reference sees.
const QList<RankingItem>& Ranking::actual()
{
    return estado().actual;
}

const QList<RankingItem>& Ranking::anterior()
{
    return estado().anterior;
}

double Ranking::countdown()
{
    return estado().countdown;
}

void Ranking::setCountdown(double segundos)
{
    estado().countdown = segundos;
}

double Ranking::puntaje()
{
    return estado().puntaje;
}

void Ranking::setPuntaje(double puntos)
{
    estado().puntaje = puntos;
}

void Ranking::setRankingAmigos(const QJsonArray& lista)
{
    estado().amigos = lista;
}

void Ranking::setRankingGlobal(const QJsonArray& lista)
{
    estado().global = lista;
}

// No ranking and an empty ranking differ: none before the first set, an empty array after an empty
// one was stored.
std::optional<QJsonArray> Ranking::getRankingAmigos()
{
    return estado().amigos;
}

std::optional<QJsonArray> Ranking::getRankingGlobal()
{
    return estado().global;
}

void Ranking::reiniciar()
{
    // The fields are reset one by one, so a field added to Estado needs its own line here.
    auto& e = estado();
    e.actual.clear();
    e.anterior.clear();
    e.countdown = 0;
    e.puntaje = 0;
    e.amigos.reset();
    e.global.reset();
    e.emisor.removeAllListeners();
}

EmisorEventos& Ranking::emisor()
{
    return estado().emisor;
}
