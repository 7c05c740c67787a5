/*
 * Opens the offer window and ties its Accept button to the caller's action; without a view to open
 * on, it returns null and the action never runs.
 */
#include "lanzador/OfertaVideo.h"

#include "UI/botones/BotonComun.h"
#include "UI/ventanas/Ventana.h"
#include "platform/TopWindows.h"
#include "platform/ViewEvents.h"

platform::View* OfertaVideo::abrir(platform::View* donde, std::function<void()> alAceptar)
{
    if (!donde)
        return nullptr;
    auto* ventana = new Ventana;
    ventana->setearTipoVentana(Ventana::CONSULTA_VER_AD);
    ventana->botonAceptar()->addEventListener(
        platform::ViewEvents::CLICK, ventana,
        [ventana, alAceptar = std::move(alAceptar)](const platform::Event&) {
            // Closes first, so the action starts after the offer has been dismissed.
            ventana->cerrarVentana();
            if (alAceptar)
                alAceptar();
        });
    platform::addOnTop(ventana, donde);
    return ventana;
}
