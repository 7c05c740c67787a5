#pragma once

#include "trickgame/tute/TuteMesaScene.h"

class SuecaLayout;
class TablaPuntosHokm;

// The table scene of Sueca: the points and hands of the two sides on the two-side sheet.
class SuecaMesaScene : public TuteMesaScene {
    Q_OBJECT
public:
    using TuteMesaScene::TuteMesaScene;

    // Points (a1, a2; "-" when not above 0) and hands (b1, b2).
    void netTute_puntajeRonda(int a1, int b1, int a2, int b2) override;
    // The two-side sheet has no countdown: nothing shows.
    void netTute_ManosGanadas(int ms, int manosA, int manosB) override;

    SuecaLayout* suecaLayout() const;

protected:
    TablaPuntosHokm* hojaSueca() const;
};
