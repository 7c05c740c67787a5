#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"

BazaPropiaParticularJuego::BazaPropiaParticularJuego(platform::View* parent)
    : platform::View(QStringLiteral("bazaPropia"), parent)
{
}

void BazaPropiaParticularJuego::avisoListaJugadores(int) {}
