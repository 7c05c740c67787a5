#pragma once

#include "platform/View.h"

// The ranked end-of-match panel: up to four players in the order of their places, shown for the
// ranked results of the Conga and Hearts dealers.
class PanelGanadoresOrdenados : public platform::View {
    Q_OBJECT
public:
    explicit PanelGanadoresOrdenados(platform::View* parent = nullptr);
};
