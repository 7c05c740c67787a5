/*
 * Shows three Hearts animations as still pictures. The template makes a clip and moves it to a
 * given frame, and the gallery receives it in a cell whose name ends with that frame number. The
 * moon clip gets a wider cell than the others.
 */
#include "galeria/MuestrasCopas.h"

#include "galeria/Galeria.h"
#include "trickgame/AnimacionDamaPica.h"
#include "trickgame/AnimacionLuna.h"
#include "trickgame/AnimacionRompeCorazon.h"

namespace {

// Works for a type with a default constructor and irACuadro; the caller takes over the new clip.
template <class Clip> Clip* cuadro(int n)
{
    auto* c = new Clip();
    c->irACuadro(n);
    return c;
}

} // namespace

void MuestrasCopas::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Corazones: animaciones"));
    const QSizeF chica(230, 200);
    g.celda("AnimacionRompeCorazon/10", "AnimacionRompeCorazon · cuadro 10",
            cuadro<AnimacionRompeCorazon>(10), chica, true);
    g.celda("AnimacionRompeCorazon/40", "AnimacionRompeCorazon · cuadro 40",
            cuadro<AnimacionRompeCorazon>(40), chica, true);
    g.celda("AnimacionDamaPica/1", "AnimacionDamaPica · cuadro 1", cuadro<AnimacionDamaPica>(1), chica, true);
    g.celda("AnimacionDamaPica/25", "AnimacionDamaPica · cuadro 25", cuadro<AnimacionDamaPica>(25), chica,
            true);
    g.celda("AnimacionLuna/40", "AnimacionLuna · cuadro 40", cuadro<AnimacionLuna>(40), QSizeF(500, 280),
            true);
}
