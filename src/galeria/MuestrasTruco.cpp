/*
 * Shows two Truco lobby tiles and the dealer's deck in the gallery. Tables and players are made up
 * by a helper, and each tile is set up from its table while Truco rules are registered. Those
 * rules are reset at the end if they were registered here.
 */
#include "galeria/MuestrasTruco.h"

#include "UI/mesa/CartaEspanolaA.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "truco/TrucoRules.h"
#include "truco/UI/MazoMuestra.h"
#include "truco/UI/TrucoClipMesa.h"

#include <QColor>

namespace {

// Sample tables and players, kept for the life of the sheet.
Mesa* mesaTruco(const QString& nombre, int asientos, const QString& params)
{
    static QList<Mesa*> mesas;
    static QList<Jugador*> jugadores;
    auto* m = new Mesa(nombre);
    m->setMaxJugadores(asientos);
    m->setApuesta(1000);
    m->setParamsTexto(params);
    m->setNivel(2);
    m->setEstado(1);
    const QColor fondos[] = {QColor(0x6A, 0x4C, 0xC8), QColor(0xC8, 0x9A, 0x3F), QColor(0x3F, 0xA0, 0xA0)};
    // Stops one short of the table size so that the last seat stays empty: a table of two gets a
    // player at seat 0 only, a table of four at seats 0, 1 and 2.
    for (int s = 0; s < asientos - 1; ++s) {
        auto* j =
            new Jugador(QString::number(970 + jugadores.size()), QStringLiteral("Jugador %1").arg(s + 1));
        j->cachedImage = MuestrasGaleria::retrato(fondos[s % 3], QColor(0xE8, 0xB8, 0x90));
        jugadores << j;
        m->addJugador(s, j);
    }
    mesas << m;
    return m;
}

TrucoClipMesa* tile(Mesa* m)
{
    auto* t = new TrucoClipMesa();
    t->setup(m);
    return t;
}

} // namespace

void MuestrasTruco::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Mesas de truco"));
    // Must come before the first tile is built; rules that are already registered are used as they
    // are and survive this function.
    const bool propias = !MesaRules::registradas();
    if (propias)
        MesaRules::registerRules(std::make_unique<TrucoRules>());
    const QSizeF area(clipMesa::ANCHO + 16, clipMesa::ALTO + 16);
    // The parameter texts of the two tables differ in the second field, 30 against 15, and in the
    // last, where 1 goes with the flower and 0 without it.
    g.celda("TrucoClipMesa/2", "TrucoClipMesa · dos asientos, con flor",
            tile(mesaTruco(QStringLiteral("Truco"), 2, QStringLiteral("0;30;1;1"))), area, false);
    g.celda("TrucoClipMesa/4", "TrucoClipMesa · cuatro asientos, 0 y 2 contra 1 y 3, sin flor",
            tile(mesaTruco(QStringLiteral("Parejas"), 4, QStringLiteral("0;15;1;0"))), area, false);

    auto* mazo = new MazoMuestra();
    const Carta muestra(QStringLiteral("4"), QStringLiteral("C"));
    auto* carta = new CartaEspanolaA();
    carta->valorCarta(&muestra);
    mazo->setMuestra(carta);
    mazo->setScaleXY(1.5);
    g.celda("MazoMuestra", "MazoMuestra · el mazo del repartidor con la muestra", mazo, QSizeF(140, 130));
    if (propias)
        MesaRules::reiniciar();
}
