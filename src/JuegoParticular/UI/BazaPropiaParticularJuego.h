#pragma once

#include "platform/View.h"

// The own hand that every family's hand extends: dealing, selection, sorting and discard. The
// factory makes it for the table area.
class BazaPropiaParticularJuego : public platform::View {
    Q_OBJECT
public:
    explicit BazaPropiaParticularJuego(platform::View* parent = nullptr);
};
