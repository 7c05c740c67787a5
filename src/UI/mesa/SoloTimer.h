#pragma once

#include "UI/mesa/TablaPuntaje.h"

// A score table that is only the next-hand countdown: hiding it keeps it visible, so that the
// countdown, which hides itself, can show.
class SoloTimer : public TablaPuntaje {
    Q_OBJECT
public:
    explicit SoloTimer(platform::View* parent = nullptr);

    CountdownSiguienteMano* SiguienteMano() const override { return avisoTimerMano_; }
    void cargarDatos(int ms, int columna, const QVariantList& filas) override;
    void ocultar() override;

private:
    CountdownSiguienteMano* avisoTimerMano_ = nullptr;
};
