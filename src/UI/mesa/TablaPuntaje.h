#pragma once

#include "platform/View.h"

// The score-table base that each family's score sheet extends. The factory makes it for the
// table area.
class TablaPuntaje : public platform::View {
    Q_OBJECT
public:
    explicit TablaPuntaje(platform::View* parent = nullptr);
};
