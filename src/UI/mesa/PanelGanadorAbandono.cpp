#include "UI/mesa/PanelGanadorAbandono.h"

PanelGanadorAbandono::PanelGanadorAbandono(platform::View* parent)
    : platform::View(QStringLiteral("panelGanadorAbandono"), parent)
{
}
