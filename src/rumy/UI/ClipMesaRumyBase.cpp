/*
 * Rearranges a lobby tile's seat parts by trading x places between seats. colocarEquipos reads
 * remembered places through origen, maps seats with slotDe and sets absolute positions. Repeated
 * calls with the same shift therefore give the same result.
 */
#include "rumy/UI/ClipMesaRumyBase.h"

namespace {

const QString PARTES_ASIENTO[] = {QStringLiteral("portaFoto"), QStringLiteral("portaFotoAnon"),
                                  QStringLiteral("nombreJugador")};

// The layout slot each seat takes: at four seats seats 1 and 2 change places.
int slotDe(int asiento, int asientos)
{
    // 3 - 1 gives 2 and 3 - 2 gives 1; seats 0 and 3 keep their slots.
    if (asientos == 4 && (asiento == 1 || asiento == 2))
        return 3 - asiento;
    return asiento;
}

} // namespace

QPointF ClipMesaRumyBase::origen(platform::View* parte)
{
    // A part must be asked for before it is first moved, because its position at that moment is
    // kept as its origin.
    auto it = origenes_.find(parte);
    if (it == origenes_.end())
        it = origenes_.insert(parte, parte->pos());
    return *it;
}

void ClipMesaRumyBase::colocarEquipos(double desplazamiento)
{
    const Mesa* m = mesa();
    if (!m || (m->maxJugadores() != 2 && m->maxJugadores() != 4))
        return;
    const int asientos = m->maxJugadores();
    if (platform::View* vs = child(QStringLiteral("etiquetaVs")))
        vs->setPos(origen(vs) + QPointF(desplazamiento, 0));
    for (const QString& nombre : PARTES_ASIENTO) {
        // Every place first, then the moves: a seat takes another seat's original place.
        QList<platform::View*> partes;
        QList<QPointF> sitios;
        for (int s = 0; s < asientos; ++s) {
            platform::View* p = child(nombre + QString::number(s));
            partes << p;
            sitios << (p ? origen(p) : QPointF());
        }
        // Only x comes from the other slot; y stays the part's own. With a shift of 50 at four
        // seats, seat 1 lands at seat 2's x plus 50.
        for (int s = 0; s < asientos; ++s)
            if (platform::View* p = partes.at(s); p && partes.at(slotDe(s, asientos)))
                p->setPos(QPointF(sitios.at(slotDe(s, asientos)).x() + desplazamiento, origen(p).y()));
    }
}
