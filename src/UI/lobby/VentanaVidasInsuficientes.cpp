#include "UI/lobby/VentanaVidasInsuficientes.h"

// idioma: etiquetas sinVidas sinVidasDescripcion
VentanaVidasInsuficientes::VentanaVidasInsuficientes(platform::View* parent)
    : VentanaSoloAceptar(QStringLiteral("ventanaVidasInsuficientes"), QStringLiteral("sinVidas"),
                         QStringLiteral("sinVidasDescripcion"), parent)
{
}
