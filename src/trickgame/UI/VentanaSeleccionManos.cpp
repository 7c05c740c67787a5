#include "trickgame/UI/VentanaSeleccionManos.h"

#include "trickgame/UI/BotonSeleccionManos.h"

QList<int> VentanaSeleccionManos::todosLosBotones()
{
    QList<int> r;
    for (int n = 0; n <= MAX_BOTON; ++n)
        r << n;
    return r;
}

VentanaSeleccionManos::VentanaSeleccionManos(const QString& name, const QList<int>& botones,
                                             platform::View* parent)
    : View(name, parent)
{
    construir(botones);
}

VentanaSeleccionManos::~VentanaSeleccionManos() = default;

void VentanaSeleccionManos::construir(const QList<int>&) {}
void VentanaSeleccionManos::setupBoton(int) {}
void VentanaSeleccionManos::etiquetar() {}
void VentanaSeleccionManos::mostrar()
{
    setVisible(true);
}
void VentanaSeleccionManos::ocultar()
{
    setVisible(false);
}
void VentanaSeleccionManos::setMinimum(int) {}
void VentanaSeleccionManos::setMaximum(int) {}
void VentanaSeleccionManos::disable(int) {}

BotonSeleccionManos* VentanaSeleccionManos::botonPasar() const
{
    return child<BotonSeleccionManos>(QStringLiteral("botonPasar"));
}

BotonSeleccionManos* VentanaSeleccionManos::boton(int n) const
{
    return child<BotonSeleccionManos>(QStringLiteral("boton%1").arg(n));
}

BotonSeleccionManos* VentanaSeleccionManos::getButton(int n) const
{
    return n >= 1 && n <= MAX_BOTON ? boton(n) : botonPasar();
}

void VentanaSeleccionManos::pickOne(BotonSeleccionManos*) {}
