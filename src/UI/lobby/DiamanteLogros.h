#pragma once

#include "platform/View.h"

// The diamond of the top level: its outline, and the gem "diamante" inside, hidden at creation.
class DiamanteLogros : public platform::View {
    Q_OBJECT
public:
    static constexpr double LADO = 30;
    explicit DiamanteLogros(platform::View* parent = nullptr);
    void setConseguido(bool si);
    platform::View* gema() const { return gema_; }

private:
    platform::View* gema_ = nullptr;
};
