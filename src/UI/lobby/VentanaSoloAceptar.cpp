/*
 * Reduces the general window to a message with one answer: two of its buttons are hidden, and
 * accept and exit both close it. The texts are kept as ids, so etiquetarTextos() can look them up
 * again at any time.
 */
#include "UI/lobby/VentanaSoloAceptar.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "platform/TextField.h"

VentanaSoloAceptar::VentanaSoloAceptar(const QString& nombre, const QString& idMensaje,
                                       const QString& idDescripcion, platform::View* parent)
    : Ventana(nombre, parent), idMensaje_(idMensaje), idDescripcion_(idDescripcion)
{
    botonCancelar()->setVisible(false);
    botonGrande()->setVisible(false);
    // Centred on the panel, on the condition that the button is BotonComun::ANCHO wide.
    botonAceptar()->setX(panel().center().x() - BotonComun::ANCHO / 2);
    for (platform::View* b :
         {static_cast<platform::View*>(botonAceptar()), static_cast<platform::View*>(botonSalir())})
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this](const platform::Event&) { cerrarVentana(); });
    // The constructor sets no text itself; that is left to the registered method.
    Idioma::registrar(this, &VentanaSoloAceptar::etiquetarTextos);
}

void VentanaSoloAceptar::etiquetarTextos()
{
    mensaje()->setText(Idioma::getEtiqueta(idMensaje_));
    descripcion()->setText(Idioma::getEtiqueta(idDescripcion_));
    botonAceptar()->etiquetar(Idioma::getEtiqueta("Aceptar"));
}
