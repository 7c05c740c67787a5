#include "UI/lobby/VentanaCreditos.h"

// idioma: etiquetas obtenerCreditos creditosDescripcion
VentanaCreditos::VentanaCreditos(platform::View* parent)
    : VentanaSoloAceptar(QStringLiteral("ventanaCreditos"), QStringLiteral("obtenerCreditos"),
                         QStringLiteral("creditosDescripcion"), parent)
{
}

void VentanaCreditos::setup()
{
    preparada_ = true;
}
