#pragma once

#include "UI/mesa/TablaPuntaje.h"

#include <QList>
#include <QPair>

class Jugador;
namespace platform {
class TextField;
}

// The score sheet of the Syrian, 400 and Egyptian forms: one column per seat (1 the user's own,
// 2 opposite, 3 right, 4 left) with the total before the last hand, the last hand's points and
// the match total, and the countdown to the next hand. Hand results add the players' points;
// a totals message puts the server's totals in place and keeps the last hand's points.
class TablaResultados400 : public TablaPuntaje {
    Q_OBJECT
public:
    using Fila = QPair<Jugador*, int>;
    static constexpr int COLUMNAS = 4;
    // The hand's sheet, 39 px left of (350, 248): clear of the right-hand seat's plate.
    static constexpr QPointF SITIO{311, 248};
    // The winners' sheet as Spades stands its own: below the right-hand seat's plate and ending
    // left of the user's name and clock (at (393, 243) it covered both and ran off the stage).
    static constexpr QPointF SITIO_GANADORES{256, 291};

    explicit TablaResultados400(platform::View* parent = nullptr);

    CountdownSiguienteMano* SiguienteMano() const override { return avisoSiguienteMano_; }
    void limpiar() override;
    void mostrar() override;
    void mostrarGanadores() override;
    // The rows (player, points of the hand) come as QVariant-held Fila; see cargarFilas.
    void cargarDatos(int segundos, int modo, const QVariantList& valores) override;
    void cargarFilas(int segundos, const QList<Fila>& filas);
    void setTotales(const QList<Fila>& filas);
    void etiquetar();

    platform::TextField* getPrev(int puesto) const;
    platform::TextField* getActual(int puesto) const;
    platform::TextField* getTotal(int puesto) const;

private:
    // The seat of a player on the table area; 0 for none (with a debug line).
    int puestoDe(Jugador* jugador) const;

    CountdownSiguienteMano* avisoSiguienteMano_ = nullptr;
};
