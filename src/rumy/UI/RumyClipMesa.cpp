/*
 * Hides two marks after the shared tile setup, then shifts the seats right by DESPLAZAMIENTO.
 */
#include "rumy/UI/RumyClipMesa.h"

void RumyClipMesa::setupInterface()
{
    ClipMesaRumyBase::setupInterface();
    for (const char* nombre : {"datosBuraco", "flor"})
        if (platform::View* v = child(QString::fromLatin1(nombre)))
            v->setVisible(false);
    colocarEquipos(DESPLAZAMIENTO);
}
