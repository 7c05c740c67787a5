#include "truco/UI/TablaPuntosGrande.h"

#include "config/Opciones.h"
#include "platform/TextField.h"
#include "truco/UI/ColumnaPuntos.h"

using platform::TextField;
using platform::View;

int TablaPuntosGrande::segmentosDeModalidad(const QString& modalidad)
{
    return modalidad == QLatin1String("truco_ve") || modalidad == QLatin1String("truco_pa") ? 4 : 5;
}

TablaPuntosGrande::TablaPuntosGrande(View* parent) : View(QStringLiteral("tablaPuntosTruco"), parent)
{
    const int segmentos = segmentosDeModalidad(Opciones::modalidad());
    fondo_ = new View(QStringLiteral("fondo"), this);
    titulo1_ = new TextField(QStringLiteral("titulo1"), this);
    titulo2_ = new TextField(QStringLiteral("titulo2"), this);
    equipo1_ = new ColumnaPuntos(segmentos, QStringLiteral("equipo1"), this);
    equipo2_ = new ColumnaPuntos(segmentos, QStringLiteral("equipo2"), this);
    separador_ = new View(QStringLiteral("separador"), this);
}

TablaPuntosGrande::~TablaPuntosGrande() = default;

void TablaPuntosGrande::mostrarPuntos(int, int) {}
void TablaPuntosGrande::setSeparador(int) {}
void TablaPuntosGrande::reset() {}
