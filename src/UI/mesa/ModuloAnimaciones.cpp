#include "UI/mesa/ModuloAnimaciones.h"

#include "UI/mesa/ClipAnimacion.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/DibujoRegalos.h"

namespace C = ConstantesPaneles;
using R = ClipAnimacion::Recorrido;

namespace {
const QPointF MEDIO(375, 300);
const QPointF LUGARES[C::SLOTS_ANIMACION] = {{375, 500}, {90, 330},  {170, 140},
                                             {375, 100}, {580, 140}, {660, 330}};
} // namespace

QPointF ModuloAnimaciones::lugarSlot(int slot)
{
    return slot >= 0 && slot < C::SLOTS_ANIMACION ? LUGARES[slot] : MEDIO;
}

ModuloAnimaciones::ModuloAnimaciones(platform::View* parent)
    : platform::View(QStringLiteral("clipAnimaciones"), parent)
{
    setMouseEnabled(false);
    for (const char* regalo :
         {DibujoRegalos::PATO, DibujoRegalos::TAZA, DibujoRegalos::PIZZA, DibujoRegalos::MANO}) {
        const QString id = QString::fromLatin1(regalo);
        for (int s = 0; s < C::SLOTS_ANIMACION; ++s)
            new ClipAnimacion(id + QString::number(s), id, R::EnSitio, lugarSlot(s), MEDIO, this);
    }
    const QString perro = QString::fromLatin1(DibujoRegalos::PERRO);
    for (int s = 0; s < C::SLOTS_ANIMACION; ++s) {
        const QPointF a = lugarSlot(s);
        // The dog comes in from the nearer side of the table.
        const QPointF entrada(a.x() < MEDIO.x() ? -40 : 790, a.y());
        new ClipAnimacion(perro + QString::number(s), perro, R::Hacia, entrada, a, this);
    }
    const QString flor = QString::fromLatin1(DibujoRegalos::FLOR);
    for (int de = 0; de < C::SLOTS_ANIMACION; ++de)
        for (int a = 0; a < C::SLOTS_ANIMACION; ++a)
            new ClipAnimacion(flor + QString::number(de) + QString::number(a), flor, R::Entre, lugarSlot(de),
                              lugarSlot(a), this);
}
