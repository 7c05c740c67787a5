#include "trickgame/UI/BotonSeleccionManos.h"

#include "platform/TextField.h"

BotonSeleccionManos::BotonSeleccionManos(const QString& name, QSizeF, platform::View* parent)
    : View(name, parent)
{
}

void BotonSeleccionManos::etiquetar(const QString& etiqueta, const QString& descripcion)
{
    textoEtiqueta_ = etiqueta;
    textoDescripcion_ = descripcion;
    escribir();
}

void BotonSeleccionManos::habilitar(bool on)
{
    habilitado = on;
    escribir();
}

void BotonSeleccionManos::escribir() {}
