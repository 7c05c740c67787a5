#include "truco/UI/IndicadorPuntos.h"

using platform::View;

IndicadorPuntos::IndicadorPuntos(int segmentos, const QString& name, View* parent)
    : View(name, parent), segmentos_(segmentos)
{
}

IndicadorPuntos::~IndicadorPuntos() = default;

void IndicadorPuntos::setValor(int) {}
void IndicadorPuntos::reset() {}
bool IndicadorPuntos::dibujando() const
{
    return false;
}
View* IndicadorPuntos::palo(int) const
{
    return nullptr;
}
void IndicadorPuntos::setFuenteAzar(std::function<double()>) {}
QString IndicadorPuntos::sonidoTiza(double)
{
    return QStringLiteral("pizarra1");
}
void IndicadorPuntos::trazo() {}
