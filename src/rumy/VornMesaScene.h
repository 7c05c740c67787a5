#pragma once

#include "rumy/CanastaMesaScene.h"

// The table scene of Vorn: a Canasta-family table whose hand has no number sort.
class VornMesaScene : public CanastaMesaScene {
    Q_OBJECT
public:
    using CanastaMesaScene::CanastaMesaScene;

    void setUp(Juego* owner) override;
};
