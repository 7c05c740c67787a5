#pragma once

#include "rumy/CanastaMesaScene.h"

class LayoutParticularJuego;
class RequisitosHandAndFoot;

// The table scene of Hand and Foot: a Canasta-family table with the requirements badge and the
// feet, one dead-hand pile per seated player, which the players pick up during the hand.
class HandAndFootMesaScene : public CanastaMesaScene {
    Q_OBJECT
public:
    using CanastaMesaScene::CanastaMesaScene;

    void setUp(Juego* owner) override;
    void rumy_repartirCartas(const QList<Carta>& cartas) override;

    // ---- from the dealer ----
    // The foot list as the dealer builds it (the foot's cards at entries 0, 3, 6 ...).
    void net_userTakeFoot(const QList<Carta>& lista);
    void net_playerTakeFoot(Jugador* jugador, int cantidad);

    // The table area's requirements badge, put in the area's placeholder on first use.
    RequisitosHandAndFoot* requisitosHandAndFoot() const;

private:
    LayoutParticularJuego* area() const;
};
