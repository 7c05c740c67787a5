#pragma once

#include "platform/View.h"

// The lobby table tile that every family's tile extends: one table of the table list with its
// stake, seats and options. The factory makes one per table shown.
class clipMesa : public platform::View {
    Q_OBJECT
public:
    explicit clipMesa(platform::View* parent = nullptr);
};
