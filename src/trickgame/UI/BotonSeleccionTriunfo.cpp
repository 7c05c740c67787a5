#include "trickgame/UI/BotonSeleccionTriunfo.h"

BotonSeleccionTriunfo::BotonSeleccionTriunfo(const QString& name, const QString& palo, platform::View* parent)
    : View(name, parent), palo_(palo)
{
}

void BotonSeleccionTriunfo::seleccionar()
{
    seleccionado = true;
}

void BotonSeleccionTriunfo::deseleccionar()
{
    seleccionado = false;
}
