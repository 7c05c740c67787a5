#include "truco/UI/ColumnaPuntos.h"

#include "truco/UI/IndicadorPuntos.h"

using platform::View;

ColumnaPuntos::ColumnaPuntos(int segmentos, const QString& name, View* parent)
    : View(name, parent), segmentos_(segmentos)
{
    for (int i = 1; i <= TOTAL_CUADROS; ++i)
        cuadros_.append(new IndicadorPuntos(segmentos, QStringLiteral("cuadro%1").arg(i), this));
}

ColumnaPuntos::~ColumnaPuntos() = default;

void ColumnaPuntos::dibujarPuntos(int) {}
void ColumnaPuntos::reset() {}
IndicadorPuntos* ColumnaPuntos::cuadro(int n) const
{
    return n >= 1 && n <= cuadros_.size() ? cuadros_[n - 1] : nullptr;
}
bool ColumnaPuntos::dibujando() const
{
    return false;
}
void ColumnaPuntos::tick() {}
void ColumnaPuntos::detener() {}
