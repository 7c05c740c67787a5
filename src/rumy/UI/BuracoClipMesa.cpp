/*
 * Runs the shared tile setup, shows the badge, then places the seats unshifted.
 */
#include "rumy/UI/BuracoClipMesa.h"

void BuracoClipMesa::setupInterface()
{
    ClipMesaRumyBase::setupInterface();
    if (platform::View* badge = child(QStringLiteral("datosBuraco")))
        badge->setVisible(true);
    colocarEquipos(0);
}
