#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The small change indicator of the end panels: an arrow and a signed number, green and
// pointing up for a gain, red and pointing down for a loss, hidden for no change.
class IndicadorStat : public platform::View {
    Q_OBJECT
public:
    static constexpr quint32 COLOR_SUBE = 0x69CF4E;
    static constexpr quint32 COLOR_BAJA = 0xBF0411;

    explicit IndicadorStat(const QString& name = QStringLiteral("indicador"),
                           platform::View* parent = nullptr);

    void asignarValor(double v);

    platform::View* flecha() const { return flecha_; }
    platform::TextField* campoValor() const { return campoValor_; }

private:
    platform::View* flecha_ = nullptr;
    platform::TextField* campoValor_ = nullptr;
};
