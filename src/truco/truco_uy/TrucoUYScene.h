#pragma once

#include "truco/TrucoScene.h"

// The table scene of Uruguayan Truco: the dogs button joins the row of controls.
class TrucoUYScene : public TrucoScene {
    Q_OBJECT
public:
    using TrucoScene::TrucoScene;

protected:
    void placeControles() override;
};
