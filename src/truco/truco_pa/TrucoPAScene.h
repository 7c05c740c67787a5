#pragma once

#include "truco/TrucoScene.h"

class LayoutTrucoPA;

// The table scene of Truco of Paraguay: truco, fold and the covered card only; the numeric board
// for the scores; the mano de once.
class TrucoPAScene : public TrucoScene, public TrucoPADelegate {
    Q_OBJECT
public:
    using TrucoScene::TrucoScene;

    LayoutTrucoPA* trucoPALayout() const;

    void netTruco_puntajeRonda(int a, int b, int c, int d) override;
    void netTruco_avisoManoDeOnce(const QStringList& campos) override;
    void netTruco_avisoRespuestaManoDeOnce(const QString& respuesta) override;

protected:
    void placeControles() override;
};
