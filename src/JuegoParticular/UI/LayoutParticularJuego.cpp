#include "JuegoParticular/UI/LayoutParticularJuego.h"

LayoutParticularJuego::LayoutParticularJuego(platform::View* parent)
    : platform::View(QStringLiteral("juegoParticular"), parent)
{
}
