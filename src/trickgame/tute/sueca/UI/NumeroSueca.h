#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The number the server gives with a trick won, shown for a moment beside the winner: a round
// amber badge with the figure.
class NumeroSueca : public platform::View {
    Q_OBJECT
public:
    static constexpr double DIAMETRO = 40;

    explicit NumeroSueca(platform::View* parent = nullptr);

    void etiquetar(int n);
    platform::TextField* campo1() const { return campo1_; }

private:
    platform::TextField* campo1_ = nullptr;
};
