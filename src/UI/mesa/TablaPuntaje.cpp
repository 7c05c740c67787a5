/*
 * Supplies the default behaviour of a score table: showing and hiding itself, with empty hooks for
 * the data and the timer.
 */
#include "UI/mesa/TablaPuntaje.h"

#include "UI/mesa/AreaMesa.h"

TablaPuntaje::TablaPuntaje(platform::View* parent) : platform::View(QStringLiteral("tablaPuntaje"), parent) {}

void TablaPuntaje::limpiar()
{
    setVisible(false);
}

void TablaPuntaje::cargarDatos(int, int, const QVariantList&) {}

void TablaPuntaje::mostrar()
{
    if (platform::View* area = parentView()) {
        area->setChildIndex(this, area->numChildren());
        area->bringToFront();
    }
    setVisible(true);
}

void TablaPuntaje::setTimer(int) {}

void TablaPuntaje::mostrarGanadores()
{
    mostrar();
}

void TablaPuntaje::ocultar()
{
    setVisible(false);
}

LayoutParticularJuego* TablaPuntaje::layout() const
{
    // The cast yields null both for no parent and for a parent that is not an AreaMesa.
    AreaMesa* area = dynamic_cast<AreaMesa*>(parentView());
    return area ? area->comoLayoutParticular() : nullptr;
}
