#pragma once

#include "UI/mesa/TablaPuntaje.h"

#include <QStringList>
#include <array>

class CountdownSiguienteMano;
namespace platform {
class TextField;
}

// The Spades score sheet: two sides of two columns, three rows (the totals before the hand, the
// last hand result, the totals). Side k owns columns 2k - 1 and 2k.
class TablaResultadosSpades : public TablaPuntaje {
    Q_OBJECT
public:
    static constexpr int COLUMNAS = 4;
    // The hand's sheet, 39 px left of (350, 248): clear of the right-hand seat's plate.
    static constexpr QPointF SITIO{311, 248};
    // The winners' sheet, 58 px left of and 48 px below (393, 243): below the right-hand seat's
    // plate and left of the user's name and clock, which it covered there.
    static constexpr QPointF SITIO_GANADORES{335, 291};

    explicit TablaResultadosSpades(platform::View* parent = nullptr);

    void etiquetar();
    void limpiar() override;
    platform::TextField* getPrev(int c) const;
    platform::TextField* getActual(int c) const;
    platform::TextField* getTotal(int c) const;
    void mostrar() override;
    void mostrarGanadores() override;
    CountdownSiguienteMano* SiguienteMano() const override { return avisoSiguienteMano_; }
    // The hand result (1026): previous and current rows, totals as previous + current.
    void setPuntosTimer(int segundos, const QStringList& primeros, const QStringList& segundos_);
    // The sides' totals (1034): total and previous rows, and the running totals.
    void setPuntos(const QStringList& primeros, const QStringList& segundos);
    void setMode(int asientos = 2);

    const std::array<int, COLUMNAS>& anterior() const { return anterior_; }
    QString tag1() const { return tag1_; }
    QString tag2() const { return tag2_; }

private:
    std::array<int, COLUMNAS> anterior_{};
    QString tag1_ = QStringLiteral("ini_n");
    QString tag2_ = QStringLiteral("ini_s");
    CountdownSiguienteMano* avisoSiguienteMano_ = nullptr;
};
