#include "UI/mesa/PanelGanadores.h"

PanelGanadores::PanelGanadores(platform::View* parent)
    : platform::View(QStringLiteral("panelGanadores"), parent)
{
}
