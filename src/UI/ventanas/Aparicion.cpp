/*
 * Hangs a one-time listener on a window, so that nothing moves until the window enters the stage.
 */
#include "UI/ventanas/Aparicion.h"

#include "UI/ConstantesControles.h"
#include "config/Opciones.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace C = ConstantesControles;

void Aparicion::preparar(platform::View* ventana)
{
    ventana->addOnceListener(
        platform::ViewEvents::ADDED_TO_STAGE, ventana,
        [ventana](const platform::Event&) {
            if (Opciones::isApp())
                return;
            // Read before the jump, since the tween must end here. The panel centre (360, 200)
            // halves to (180, 100), which the offset makes up for.
            const QPointF final = ventana->pos();
            ventana->setScaleXY(C::ESCALA_APARICION);
            ventana->setPos(final + QPointF(C::DESPLAZAMIENTO_APARICION_X, C::DESPLAZAMIENTO_APARICION_Y));
            platform::ViewTween destino;
            destino.x = final.x();
            destino.y = final.y();
            destino.scale(1.0);
            platform::Tween::to(ventana, C::DURACION_APARICION_MS, destino);
        },
        platform::Hold::Weak, "aparicion");
}
