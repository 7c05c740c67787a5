#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

class TablaPuntosCabrero;
class TuteBaza;
class TuteMesaScene;

// The table area of Tute and the base of the Sueca and Pocha areas (Cabrero uses it as it is):
// the stock graphic, the permanent score sheet and the announcement buttons' state.
class LayoutParticularTute : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    static constexpr double X_MAZO = 235;

    explicit LayoutParticularTute(platform::View* parent = nullptr);

    void setUp(Mesa* mesa) override;
    void limpiarMesa() override;
    void disableAllCantos();
    void disableCanto(const QString& tipo);
    // A count other than 0 switches the kind's button on, 0 off.
    void setCanto(const QString& tipo, int cantidad);
    void mostrarRevancha(int ms) override;

    TuteMesaScene* tuteDelegate() const;
    TuteBaza* tuteBaza() const;
    // None for the family's games with another score table.
    TablaPuntosCabrero* tuteTablaPuntos() const;

protected:
    void componenteCreado() override;
    void cantJugadores() override;
};
