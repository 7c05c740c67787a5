/*
 * Shows the two rummy tiles, each at two and at four seats. Every table comes from one helper that
 * seats players before the tile's setup runs. The tiles need rummy rules in the global MesaRules
 * registry, so the function registers them when there are none and clears the registry at the end
 * only in that case.
 */
#include "galeria/MuestrasRumy.h"

#include "galeria/Galeria.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/UI/BuracoClipMesa.h"
#include "rumy/UI/RumyClipMesa.h"

#include <QColor>

namespace {

// Sample tables and players, kept for the life of the sheet.
Mesa* mesaRumy(const QString& nombre, int asientos, const QString& params)
{
    // This list and the one for players grow across calls, so ids continue from table to table:
    // the first table gets 950, the next 951 to 953.
    static QList<Mesa*> mesas;
    auto* m = new Mesa(nombre);
    m->setMaxJugadores(asientos);
    m->setApuesta(500);
    m->setParamsTexto(params);
    m->setNivel(1);
    m->setEstado(1);
    const QColor fondos[] = {QColor(0x3F, 0x7C, 0xC8), QColor(0xC8, 0x5A, 0x3F), QColor(0x4C, 0xA0, 0x5A)};
    static QList<Jugador*> jugadores;
    // The last seat is left free: two seats get one player and four get three, so each tile also
    // shows an empty place.
    for (int s = 0; s < asientos - 1; ++s) {
        auto* j = new Jugador(QString::number(950 + jugadores.size()), QStringLiteral("Seat %1").arg(s));
        j->cachedImage = MuestrasGaleria::retrato(fondos[s % 3], QColor(0xF1, 0xC7, 0xA5));
        jugadores << j;
        m->addJugador(s, j);
    }
    mesas << m;
    return m;
}

// The tile class cannot be deduced from the argument and has to be named in the call.
template <class Tile> Tile* tile(Mesa* m)
{
    auto* t = new Tile();
    t->setup(m);
    return t;
}

} // namespace

void MuestrasRumy::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Mesas de rummy"));
    // The tiles fill their badge from rummy rules; the sheet has none of its own.
    const bool propias = !MesaRules::registradas();
    // Must come before the first tile, whose setup reads the rules.
    if (propias)
        MesaRules::registerRules(std::make_unique<RumyMesaRules>());
    const QSizeF area(clipMesa::ANCHO + 16, clipMesa::ALTO + 16);
    g.celda("BuracoClipMesa/2", "BuracoClipMesa · dos asientos",
            tile<BuracoClipMesa>(mesaRumy(QStringLiteral("Buraco"), 2, QStringLiteral("0;2000;1;0;1;1"))),
            area, false);
    g.celda("BuracoClipMesa/4", "BuracoClipMesa · cuatro asientos, 0 y 2 contra 1 y 3",
            tile<BuracoClipMesa>(mesaRumy(QStringLiteral("Parejas"), 4, QStringLiteral("0;3000;0;1;0;1"))),
            area, false);
    g.celda("RumyClipMesa/2", "RumyClipMesa · dos asientos, sin insignia",
            tile<RumyClipMesa>(mesaRumy(QStringLiteral("Canasta"), 2, QStringLiteral("0;1"))), area, false);
    g.celda("RumyClipMesa/4", "RumyClipMesa · cuatro asientos",
            tile<RumyClipMesa>(mesaRumy(QStringLiteral("Vorn"), 4, QStringLiteral("0;5000"))), area, false);
    // Rules registered by someone else before the call are left in place.
    if (propias)
        MesaRules::reiniciar();
}
