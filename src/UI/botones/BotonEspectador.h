#pragma once

#include "platform/View.h"

// The watch button of a lobby table tile: an eye mark with a cross mark ("cruz") over it, shown
// when watching is not allowed. It shows the hand cursor; the tile decides when it is visible.
class BotonEspectador : public platform::View {
public:
    static constexpr double LADO = 26;

    explicit BotonEspectador(const QString& name = {}, platform::View* parent = nullptr);

    platform::View* cruz() const { return cruz_; }

private:
    platform::View* cruz_ = nullptr;
};
