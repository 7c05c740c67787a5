#include "UI/mesa/ModuloAnimaciones.h"

#include "UI/mesa/ClipAnimacion.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/DibujoRegalos.h"

namespace C = ConstantesPaneles;
using R = ClipAnimacion::Recorrido;

namespace {
const QPointF MEDIO(375, 300);
// On the stage, beside the seat each slot stands for: 0 the user's at the bottom, 1 the right-hand
// seat (3), 2 the upper-left corner (6), 3 the top seat (2), 4 the upper-right corner (5), 5 the
// left-hand seat (4).
const QPointF LUGARES[C::SLOTS_ANIMACION] = {{375, 500}, {660, 330}, {170, 140},
                                             {375, 100}, {580, 140}, {90, 330}};
} // namespace

QPointF ModuloAnimaciones::lugarSlot(int slot)
{
    return slot >= 0 && slot < C::SLOTS_ANIMACION ? LUGARES[slot] : MEDIO;
}

ModuloAnimaciones::ModuloAnimaciones(const QPointF& origen, platform::View* parent)
    : platform::View(QStringLiteral("clipAnimaciones"), parent)
{
    setMouseEnabled(false);
    // The clips are drawn from where the host stands the module, so each lands at its stage place.
    const auto lugar = [origen](int slot) { return lugarSlot(slot) - origen; };
    const QPointF medio = MEDIO - origen;
    for (const char* regalo :
         {DibujoRegalos::PATO, DibujoRegalos::TAZA, DibujoRegalos::PIZZA, DibujoRegalos::MANO}) {
        const QString id = QString::fromLatin1(regalo);
        for (int s = 0; s < C::SLOTS_ANIMACION; ++s)
            new ClipAnimacion(id + QString::number(s), id, R::EnSitio, lugar(s), medio, this);
    }
    const QString perro = QString::fromLatin1(DibujoRegalos::PERRO);
    for (int s = 0; s < C::SLOTS_ANIMACION; ++s) {
        const QPointF a = lugarSlot(s);
        // The dog comes in from the nearer side of the stage.
        const QPointF entrada(a.x() < MEDIO.x() ? -40 : 790, a.y());
        new ClipAnimacion(perro + QString::number(s), perro, R::Hacia, entrada - origen, a - origen, this);
    }
    const QString flor = QString::fromLatin1(DibujoRegalos::FLOR);
    for (int de = 0; de < C::SLOTS_ANIMACION; ++de)
        for (int a = 0; a < C::SLOTS_ANIMACION; ++a)
            new ClipAnimacion(flor + QString::number(de) + QString::number(a), flor, R::Entre, lugar(de),
                              lugar(a), this);
}
