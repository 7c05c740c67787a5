#pragma once

#include "trickgame/tute/TuteMesaScene.h"

class VentanaListaPerdedores;

// The table scene of Cabrero: every player's marks beside the seats, the losers window with the
// countdown to the next hand, and the end panel for a user knocked out.
class CabreroMesaScene : public TuteMesaScene {
    Q_OBJECT
public:
    using TuteMesaScene::TuteMesaScene;

    void netCabrero_puntajeRonda(const QList<Jugador*>& jugadores, const QList<int>& parciales,
                                 const QList<int>& totales);
    void netCabrero_puntajeMano(int ms, const QList<Jugador*>& jugadores, const QList<int>& puntos);
    void netCabrero_ocultarPerdedores();
    void netCabrero_jugadoresPierdenRonda(const QList<Jugador*>& jugadores);
    void netCabrero_jugadorPierdePartido(Jugador* jugador);

protected:
    VentanaListaPerdedores* perdedores() const;
    // Whether a player sits at a seat of this table's frame (marks for others are skipped).
    bool conAsiento(Jugador* jugador) const;
};
