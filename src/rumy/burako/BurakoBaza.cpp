/*
 * Restyles the base hand for tiles: card sizes, selection effect, sort buttons, dead-hand markers
 * and pile. Creation and reset both run the base step first and end up in mostrarMarcadores. That
 * order lets the markers be shown whatever the base step did to them.
 */
#include "rumy/burako/BurakoBaza.h"

#include "UI/mesa/CartaJuego.h"

void BurakoBaza::componenteCreado()
{
    BazaPropiaParticularJuego::componenteCreado();
    setupCarta(27, 55, 55, 106);
    setupFX(COLOR_SELECCION, 0.55, 0.5);
    for (platform::View* boton : {botonOrdenarColor(), botonOrdenarNumero()})
        if (boton)
            boton->gotoState(QStringLiteral("mburako"));
    // The artwork's two markers, wherever the pile order put them, become tiles and stay shown.
    for (int n = 1; n <= 4; ++n) {
        CartaJuego* m = cartaMuerto(n);
        if (!m || (m->name() != QLatin1String("cartaMuerto1") && m->name() != QLatin1String("cartaMuerto2")))
            continue;
        reemplazarMarcadorMuerto(n);
    }
    mostrarMarcadores();
    // This scales the current width, so a second run would leave 0.64 of the original; the
    // background below gets a fixed size.
    if (CartaJuego* pozo = cartaPozo())
        pozo->setWidth(pozo->width() * 0.8);
    if (platform::View* fondo = fondoPozo()) {
        fondo->setWidth(27);
        fondo->setHeight(55);
    }
}

void BurakoBaza::reset()
{
    BazaPropiaParticularJuego::reset();
    mostrarMarcadores();
}

void BurakoBaza::mostrarMarcadores()
{
    // The two markers are found by name, as their numbers can vary; empty slots are skipped.
    for (int n = 1; n <= 4; ++n)
        if (CartaJuego* m = cartaMuerto(n))
            if (m->name() == QLatin1String("cartaMuerto1") || m->name() == QLatin1String("cartaMuerto2"))
                m->setVisible(true);
}
