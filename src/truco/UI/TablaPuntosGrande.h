#pragma once

#include "platform/View.h"

class ColumnaPuntos;
namespace platform {
class TextField;
}

// The chalk tally board of the Truco table: one column of boxes per team, a mark at half the
// game, and a background that shows the game's length.
class TablaPuntosGrande : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 120;
    static constexpr double ALTO = 250;

    // Strokes per box for a game mode: four in "truco_ve" and "truco_pa", five otherwise.
    static int segmentosDeModalidad(const QString& modalidad);

    // Strokes per box follow the current game mode.
    explicit TablaPuntosGrande(platform::View* parent = nullptr);
    ~TablaPuntosGrande() override;

    // Team 1 or 2 draws its total; any other team is ignored.
    void mostrarPuntos(int equipo, int total);
    // Places or hides the middle mark and picks the background for a game length.
    void setSeparador(int largo);
    void reset();

    ColumnaPuntos* equipo1() const { return equipo1_; }
    ColumnaPuntos* equipo2() const { return equipo2_; }
    platform::TextField* titulo1() const { return titulo1_; }
    platform::TextField* titulo2() const { return titulo2_; }
    platform::View* separador() const { return separador_; }
    platform::View* fondo() const { return fondo_; }

private:
    ColumnaPuntos* equipo1_ = nullptr;
    ColumnaPuntos* equipo2_ = nullptr;
    platform::TextField* titulo1_ = nullptr;
    platform::TextField* titulo2_ = nullptr;
    platform::View* separador_ = nullptr;
    platform::View* fondo_ = nullptr;
};
