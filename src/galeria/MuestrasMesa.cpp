/*
 * Draws the table frame's building blocks as three independent sections: seats, round tables and
 * decks. Seats start from one helper and are then switched into a look by turning single parts on.
 * Decks are table driven: each entry pairs a factory with the faces to show, and fila turns it
 * into a row whose width the cell must match.
 */
#include "galeria/MuestrasMesa.h"

#include "UI/mesa/CartaEspanolaA.h"
#include "UI/mesa/CartaEspanolaB.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/CartaFrancesaB.h"
#include "UI/mesa/CartaFrancesaC.h"
#include "UI/mesa/CartaFrancesaD.h"
#include "UI/mesa/FichaBurako.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "galeria/Galeria.h"
#include "platform/TextField.h"

#include <functional>

namespace {

// A seat as the frame shows it, with a name and a card count.
PuestoJugador* puesto(const QString& nombre, int cartas)
{
    // Name and card count are all that the looks share; turn marker, team label, crown and
    // incognito state are left to the caller.
    auto* p = new PuestoJugador(QStringLiteral("puesto"));
    p->campoNombre()->setText(nombre);
    p->setCantCartas(cartas);
    return p;
}

// A row of faces of one deck with its back, side by side.
platform::View* fila(const std::function<CartaJuego*()>& crear, const QList<Carta>& caras)
{
    auto* v = new platform::View(QStringLiteral("fila"));
    double x = 0;
    for (const Carta& c : caras) {
        CartaJuego* carta = crear();
        carta->valorCarta(&c);
        carta->setPos(x, 0);
        v->addChild(carta);
        x += 72;
    }
    // A card that is never given a value stays on its back, so valorCarta is left out here.
    CartaJuego* dorso = crear();
    dorso->setPos(x, 0);
    v->addChild(dorso);
    return v;
}

} // namespace

void MuestrasMesa::puestos(Galeria& g)
{
    g.seccion(QStringLiteral("Mesa: asientos"));
    g.celda("PuestoJugador/cartas", "asiento · 3 cartas", puesto(QStringLiteral("Beto"), 3), {170, 130});
    auto* turno = puesto(QStringLiteral("Carla"), 1);
    turno->turno()->setVisible(true);
    turno->turno()->contadorEtiqueta2()->setVisible(false);
    // The number is set as text and no turn clock is started, so the seat does not change while
    // the sheet is drawn.
    turno->turno()->contadorEtiqueta()->setText(QStringLiteral("18"));
    g.celda("PuestoJugador/turno", "asiento · su turno", turno, {170, 130});
    auto* equipo = puesto(QStringLiteral("Dario"), 0);
    equipo->ponerMembrete(QStringLiteral("rojo"));
    equipo->corona()->setVisible(true);
    equipo->indicadorChatOff()->setVisible(true);
    g.celda("PuestoJugador/equipo", "equipo · corona · chat apagado", equipo, {190, 130});
    // The name is left empty, leaving the look to setIncognito alone.
    auto* anonimo = puesto({}, 2);
    anonimo->setIncognito(true);
    g.celda("PuestoJugador/incognito", "mesa incógnito", anonimo, {170, 130});
}

void MuestrasMesa::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Mesa redonda"));
    // The colour is at once the state name, the caption and the end of the cell id, so a new one
    // needs a state of that name in MesaRedonda.
    for (const char* color : {"verde", "azul", "rojo", "gris", "beige"}) {
        auto* m = new MesaRedonda();
        m->gotoState(QString::fromLatin1(color));
        m->setScaleXY(0.3);
        g.celda(QStringLiteral("MesaRedonda/") + color, QString::fromLatin1(color), m, {200, 120}, false);
    }
}

void MuestrasMesa::cartas(Galeria& g)
{
    g.seccion(QStringLiteral("Barajas"));
    // The joker is put last so that mid(0, 4) can cut it off for the C and D decks, which are
    // shown without one.
    const QList<Carta> francesas{{"1", "P"}, {"10", "D"}, {"12", "C"}, {"13", "T"}, {"0", "J"}};
    const QList<Carta> espanolas{{"1", "O"}, {"7", "C"}, {"11", "E"}, {"12", "B"}};
    const QList<Carta> fichas{{"1", "C"}, {"7", "D"}, {"12", "T"}, {"13", "P"}, {"0", "J"}};
    // Each lambda has its own type and returns its own card class; std::function brings them to
    // one type so that they fit in a single array.
    const struct {
        const char* nombre;
        std::function<CartaJuego*()> crear;
        QList<Carta> caras;
    } barajas[] = {
        {"CartaFrancesa", [] { return new CartaFrancesa(); }, francesas},
        {"CartaFrancesaB", [] { return new CartaFrancesaB(); }, francesas},
        {"CartaFrancesaC", [] { return new CartaFrancesaC(); }, francesas.mid(0, 4)},
        {"CartaFrancesaD", [] { return new CartaFrancesaD(); }, francesas.mid(0, 4)},
        {"CartaEspanolaA", [] { return new CartaEspanolaA(); }, espanolas},
        {"CartaEspanolaB", [] { return new CartaEspanolaB(); }, espanolas},
        {"CartaEspanolaBComodin", [] { return new CartaEspanolaB(nullptr, true); },
         espanolas + QList<Carta>{{"0", "J"}}},
        {"FichaBurako", [] { return new FichaBurako(); }, fichas},
    };
    // The width repeats fila's step of 72: five faces and a back give 72 * 6 + 20 = 452, four
    // faces give 380. Change both together. The cast to float avoids a narrowing conversion from
    // the integer count inside the braces.
    for (const auto& b : barajas)
        g.celda(QString::fromLatin1(b.nombre), QString::fromLatin1(b.nombre), fila(b.crear, b.caras),
                {float(72 * (b.caras.size() + 1) + 20), 130});
}
