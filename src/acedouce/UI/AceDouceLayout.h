#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

#include <QPointer>

class AceDouceBaza;
class AceDouceMesaScene;

// The table area of Ace-Deuce: the round table shown, no points button or points text; its hand
// slot holds the cards, the pot and the bet controls.
class AceDouceLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    explicit AceDouceLayout(platform::View* parent = nullptr);

    // The scene, from its set-up to its tear-down.
    AceDouceMesaScene* A2Delegate() const;
    void setA2Delegate(AceDouceMesaScene* escena);
    AceDouceBaza* A2Baza() const;

    void tearDown() override;

protected:
    void componenteCreado() override;

private:
    QPointer<AceDouceMesaScene> A2Delegate_;
};
