#pragma once

#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/sueca/UI/NumeroSueca.h"

#include <QPointer>

class TablaPuntosHokm;

// The table area of Sueca: the expanded chat, the sides' plates and sheet titles, and the number
// of each trick won shown for a moment by the winner.
class SuecaLayout : public LayoutParticularTute {
    Q_OBJECT
public:
    static constexpr int FUNDIDO_NUMERO_MS = 500;
    static constexpr int VIDA_NUMERO_MS = 4000;
    // The number of a trick the user won: left of the hand, just over the lowered chat's bar.
    static constexpr QPointF SITIO_NUMERO_PROPIO{203, 494};

    explicit SuecaLayout(platform::View* parent = nullptr);

    void setUp(Mesa* mesa) override;
    void hayGanadorMano(Jugador* jugador, int n) override;
    void limpiarMesa() override;
    void tearDown() override;

    TablaPuntosHokm* tablaPuntos() const;
    NumeroSueca* numeroSueca() const { return numeroSueca_; }

protected:
    void componenteCreado() override;
    void etiquetar() override;

private:
    void quitarNumero();

    QPointer<NumeroSueca> numeroSueca_;
};
