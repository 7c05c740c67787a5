#pragma once

#include "platform/View.h"

// The table area that every family's table area extends: the own hand, the score table, the
// stock and the table backdrop. The factory makes it; the table frame places it.
class LayoutParticularJuego : public platform::View {
    Q_OBJECT
public:
    explicit LayoutParticularJuego(platform::View* parent = nullptr);
};
