#pragma once

#include "platform/View.h"

class RelojCuentaRegresiva;
namespace platform {
class TextField;
}

// A countdown indicator: the clock "timer" with the count in "contadorEtiqueta" (and a second
// label "contadorEtiqueta2"). The large notice counts a disconnected player's time with it.
class CuentaRegresiva : public platform::View {
public:
    explicit CuentaRegresiva(const QString& name = QStringLiteral("countdown"),
                             platform::View* parent = nullptr);

    RelojCuentaRegresiva* timer() const { return timer_; }
    platform::TextField* contadorEtiqueta() const { return etiqueta_; }
    platform::TextField* contadorEtiqueta2() const { return etiqueta2_; }

private:
    RelojCuentaRegresiva* timer_ = nullptr;
    platform::TextField* etiqueta_ = nullptr;
    platform::TextField* etiqueta2_ = nullptr;
};
