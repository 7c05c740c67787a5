/*
 * Builds the two buttons side by side, 150 + 6 = 156 between their left edges, and keeps the
 * second one's pressed look in step with a stored flag; the owner connects the clicks.
 */
#include "conga/indianrummy/UI/ControlesIndianRummy.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonPresionable.h"

ControlesIndianRummy::ControlesIndianRummy(platform::View* parent) : View(QStringLiteral("controles"), parent)
{
    botonIrse_ = add(new BotonPresionable(QStringLiteral("botonIrse"), {ANCHO, ALTO}));
    botonIrseProxima_ = add(new BotonPresionable(QStringLiteral("botonIrseProxima"), {ANCHO, ALTO}));
    botonIrseProxima_->setPos(ANCHO + SEPARACION, 0);
    etiquetar();
}

void ControlesIndianRummy::setLeaving(bool leaving)
{
    leaving_ = leaving;
    // The button is touched only when its look differs from the flag, so repeating a call with the
    // same value changes nothing.
    if (botonIrseProxima_->isSeleccionado() == leaving)
        return;
    if (leaving)
        botonIrseProxima_->seleccionar();
    else
        botonIrseProxima_->deseleccionar();
}

// idioma: etiquetas irse irseEnProxima
void ControlesIndianRummy::etiquetar()
{
    botonIrse_->etiquetar(Idioma::getEtiqueta(QStringLiteral("irse")));
    botonIrseProxima_->etiquetar(Idioma::getEtiqueta(QStringLiteral("irseEnProxima")));
}
