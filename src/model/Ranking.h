#pragma once

#include "event/EmisorEstatico.h"
#include "model/RankingItem.h"

#include <QJsonArray>
#include <QList>
#include <optional>

// The weekly ranking the server pushes (this week's and last week's lists, the seconds to the
// weekly close, the user's points) and the friends' and global rankings of the mobile start-up.
// Class operations over the one store; listeners are held weakly.
class Ranking : public EmisorEstatico<Ranking> {
public:
    static constexpr const char* EVENT_UPDATED = "Ranking.EVENT_UPDATED";
    static constexpr const char* EVENT_SHOW = "Ranking.EVENT_SHOW";

    static void resetActual();
    static void resetAnterior();
    static void addItem(const RankingItem& item);
    static void addItemAnterior(const RankingItem& item);
    // Entry i (place i + 1), none when out of range.
    static std::optional<RankingItem> getItem(int i);
    static std::optional<RankingItem> getItemAnterior(int i);
    static const QList<RankingItem>& actual();
    static const QList<RankingItem>& anterior();

    static double countdown();
    static void setCountdown(double segundos);
    static double puntaje();
    static void setPuntaje(double puntos);

    // As received: records with "nick", "nivel", "picture" and "posicion_ranking"; none until set.
    static void setRankingAmigos(const QJsonArray& lista);
    static void setRankingGlobal(const QJsonArray& lista);
    static std::optional<QJsonArray> getRankingAmigos();
    static std::optional<QJsonArray> getRankingGlobal();

    // Back to a fresh start (tests): empty lists, zero figures, no rankings, no listeners.
    static void reiniciar();

private:
    friend class EmisorEstatico<Ranking>;
    static EmisorEventos& emisor();
};
