#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

#include <QPointer>

class AnimacionEventoCopas;
class CopasBaza;
class CopasMesaScene;

// The Hearts table area: the heart backdrop behind the table, no score button, the game
// messages lower down, the event clips on top, and the hand's pass button cleared with the table.
class CopasLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    static constexpr double Y_TEXTO = 435;
    static constexpr double Y_DETALLES = 490;

    explicit CopasLayout(platform::View* parent = nullptr);

    void limpiarMesa() override;
    void setUp(Mesa* mesa) override;
    CopasBaza* copasBaza() const;
    // Adds an event clip on top of the area and plays it; it removes itself.
    void reproducir(AnimacionEventoCopas* clip);

    QPointer<CopasMesaScene> copasDelegate;

protected:
    void componenteCreado() override;
};
