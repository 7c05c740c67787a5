#pragma once

#include <QHash>
#include <QString>

// The open announcements of the user: a count per kind letter ("T", "O", "C", "E", "B"; any
// other kind text is kept too). A kind never set reads 0.
class TuteCantoControl {
public:
    static constexpr auto TUTE = "T";
    static constexpr auto ORO = "O";
    static constexpr auto COPA = "C";
    static constexpr auto ESPADA = "E";
    static constexpr auto BASTO = "B";

    // The four suit counts become 0; the count of "TUTE" is kept.
    void limpiar();
    int puedeCantar(const QString& tipo) const { return cantos_.value(tipo, 0); }
    void setCanto(const QString& tipo, int cantidad) { cantos_[tipo] = cantidad; }

private:
    QHash<QString, int> cantos_;
};
