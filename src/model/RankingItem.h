#pragma once

#include <QString>

// One entry of the weekly ranking.
class RankingItem {
public:
    explicit RankingItem(QString ID = {}) : ID(std::move(ID)) {}

    QString ID; // the entry's key; the dealer gives the nickname, as the message has no player id
    QString nickname;
    int points = 0;
    int vecesGanado = 0;
    QString profile;

    // The stored address followed by the 50 x 50 square query, also when no address is stored
    // (the image loader refuses such a bare query, so nothing is fetched).
    QString foto() const;
    // Stores the address with its scheme made secure (nothing when it is not a web address).
    void setFoto(const QString& direccion);
    const QString& fotoGuardada() const { return foto_; }

private:
    QString foto_;
};
