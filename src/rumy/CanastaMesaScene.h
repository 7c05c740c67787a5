#pragma once

#include "rumy/RumyMesaScene.h"

// The table scene of the Canasta family (Canasta, American Canasta, Kanasta, Tranca, Cerrado and,
// through its subclasses, Vorn and Hand and Foot): the take-pile request carries the chosen meld
// and the selected cards.
class CanastaMesaScene : public RumyMesaScene {
    Q_OBJECT
public:
    using RumyMesaScene::RumyMesaScene;

    void rumyMesa_robarPozo(int juego, const QList<Carta>& cartas) override;
};
