#pragma once

#include "platform/View.h"

// The end-of-match panel of the table frame: the winners, the balance and rating changes and the
// rematch countdown. The factory makes it; no family supplies another.
class PanelGanadores : public platform::View {
    Q_OBJECT
public:
    explicit PanelGanadores(platform::View* parent = nullptr);
};
