#pragma once

#include "event/EmisorEventos.h"
#include "model/RankingItem.h"

#include <QJsonArray>
#include <QList>
#include <optional>

// The weekly ranking the server pushes (this week's and last week's lists, the seconds to the
// weekly close, the user's points) and the friends' and global rankings of the mobile start-up.
// Class operations over the one store; listeners are held weakly.
class Ranking {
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

    static bool addEventListener(const QString& type, const QObject* owner, EmisorEventos::Handler fn,
                                 const QByteArray& key = {});
    template <class T, class E>
    static bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        return emisor().addEventListener(type, obj, method);
    }
    static void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {});
    template <class T, class E>
    static void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        emisor().removeEventListener(type, obj, method);
    }
    static void removeListenersOf(const QObject* owner);
    static bool dispatchEvent(const platform::Event& e);

    // Back to a fresh start (tests): empty lists, zero figures, no rankings, no listeners.
    static void reiniciar();

private:
    static EmisorEventos& emisor();
};
