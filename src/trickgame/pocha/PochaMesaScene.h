#pragma once

#include "trickgame/tute/TuteMesaScene.h"

class PochaDealer;
class PochaLayout;
class TablaResultadosPocha;

// The table scene of Pocha and Podrida: the bid window, the crown on the player after the dealer,
// the hand results in the grid and its clearing after the match.
class PochaMesaScene : public TuteMesaScene {
    Q_OBJECT
public:
    static constexpr int DEMORA_LIMPIEZA_MS = 1000;

    using TuteMesaScene::TuteMesaScene;

    void pochaNet_pedirContrato(int maximo, int prohibido);
    void pochaMesa_contratoElegido(int n);
    void netTrick_repartirCartas(const QList<Carta>& cartas) override;
    void netTrick_setRepartidor(Jugador* repartidor, int n) override;
    // Each result text goes into the column of its player's seat (1 the bottom, 2 the top, 3 the
    // right, 4 the left); a player not seated here is skipped.
    void netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                 const QList<QStringList>& valores, bool reconexion) override;
    void netTute_nivelMazo(int nivel) override;
    void netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano) override;
    void netTrick_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano) override;
    void clearTable();

    static PochaDealer* podridaDealer();

protected:
    PochaLayout* pochaLayout() const;
    TablaResultadosPocha* tablaResultados() const;
};
