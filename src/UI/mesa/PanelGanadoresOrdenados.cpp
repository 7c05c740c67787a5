#include "UI/mesa/PanelGanadoresOrdenados.h"

PanelGanadoresOrdenados::PanelGanadoresOrdenados(platform::View* parent)
    : platform::View(QStringLiteral("panelGanadoresOrdenados"), parent)
{
}
