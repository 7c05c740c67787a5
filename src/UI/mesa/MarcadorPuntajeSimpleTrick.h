#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// A seat's simple score marker: one number ("valor") that counts one unit every 0.05 s toward the
// value last given, so a change of score is seen moving. It starts hidden, showing "0".
class MarcadorPuntajeSimpleTrick : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 48;
    static constexpr double ALTO = 26;

    explicit MarcadorPuntajeSimpleTrick(const QString& name = QStringLiteral("marcadorPuntajeSimple"),
                                        platform::View* parent = nullptr);

    // Target 0 and "0" at once.
    void limpiar();
    // Counts the shown number toward n; a new target while counting changes where the count ends.
    void cargarValor(int n);

    int objetivo() const { return objetivo_; }
    bool contando() const;
    platform::TextField* valor() const { return valor_; }

private:
    void paso();

    platform::TextField* valor_ = nullptr;
    int objetivo_ = 0;
    platform::TimerId paso_ = 0;
};
