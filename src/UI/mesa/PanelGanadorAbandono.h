#pragma once

#include "platform/View.h"

// The end-of-match panel of a match won or lost because a player left; it names the partner or
// the opponent who left, as the rules' porEquipos says.
class PanelGanadorAbandono : public platform::View {
    Q_OBJECT
public:
    explicit PanelGanadorAbandono(platform::View* parent = nullptr);
};
