/*
 * Builds two complete table areas and one score sheet by driving the real views with fixed data
 * instead of a running game. Each area starts from areaNueva, which puts it in the state a table
 * set-up would leave; the hand is then filled, sorted, laid out and enabled or disabled, and
 * melds, pile and stock are added through the same calls on the hand and area views. Asentar ends
 * the running tweens before the area goes to its cell. The sample players are shared by both areas
 * and found by address, so melds must be given pointers from jugadores().
 */
#include "galeria/MuestrasMano.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "galeria/Galeria.h"
#include "model/Jugador.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QHash>

using platform::View;

namespace {

// An area whose sample players sit at fixed seats: the user, the partner, two rivals.
class AreaDeMuestra : public LayoutParticularJuego {
public:
    // Maps the four shared players to seats 1 to 4 in array order, so j[0] is seat 1 and j[3] is
    // seat 4.
    AreaDeMuestra()
    {
        for (int i = 0; i < 4; ++i)
            puestos_.insert(&jugadores()[i], i + 1);
    }
    // The lookup is by pointer, not by id or nick: a Jugador built elsewhere with the same id gets
    // 0, the value for a player without a seat.
    int puestoDe(Jugador* j) const override { return puestos_.value(j, 0); }
    static Jugador* jugadores()
    {
        // Function statics keep the same addresses for the whole run, which the pointer keys in
        // puestos_ depend on.
        static Jugador j[4] = {Jugador(QStringLiteral("m1"), QStringLiteral("yo")),
                               Jugador(QStringLiteral("m2"), QStringLiteral("socio")),
                               Jugador(QStringLiteral("m3"), QStringLiteral("rival1")),
                               Jugador(QStringLiteral("m4"), QStringLiteral("rival2"))};
        return j;
    }

private:
    QHash<const Jugador*, int> puestos_;
};

// Builds cards from value and suit pairs. The copy number alternates 0, 1, 0, 1 by position in the
// list, not by counting equal cards. In the meld {0 J, 2 D, 2 P, 0 J} the jokers sit at positions
// 0 and 3 and so get copies 0 and 1; two equal cards an even distance apart would share a copy
// number.
QList<Carta> cartas(std::initializer_list<std::pair<int, const char*>> lista)
{
    QList<Carta> r;
    int copia = 0;
    for (const auto& [valor, palo] : lista)
        r << Carta(QString::number(valor), QLatin1String(palo), QString::number(copia++ % 2));
    return r;
}

// Adds one card view per card, both as a child of the hand and in listaCartasMano. The two must
// stay in step: the first puts the card on screen, the second is the list that clicks below index
// into.
void enMano(BazaPropiaParticularJuego* baza, const QList<Carta>& lista)
{
    for (const Carta& c : lista) {
        CartaJuego* s = CartaJuego::deLaFamilia();
        baza->addChild(s);
        s->valorCarta(&c);
        s->setMouseChildren(false);
        baza->listaCartasMano.append(s);
    }
}

// Every tween under the sample at its end: the sheet shows the settled look.
void asentar(View* v)
{
    // Works from the parent down through all descendants, so it only reaches views that are
    // already attached; call it after the steps that add children or start tweens.
    platform::Tween::killTweensOf(v);
    for (View* hijo : v->childViews())
        asentar(hijo);
}

// Gives an area ready for a hand. The own hand's componenteCreado runs here, before the callers
// put any card in it, and team badges start out shown; a caller wanting a single rival turns them
// off again.
AreaDeMuestra* areaNueva()
{
    auto* area = new AreaDeMuestra();
    area->mesaRedonda()->gotoState(QStringLiteral("verde"));
    area->mesaRedonda()->setVisible(true);
    area->bazaPropia()->componenteCreado();
    area->mostrarEquipos(true);
    // What the table set-up does: labelled badges; the clock, the dead-hand markers and the
    // score button hidden.
    for (const char* n : {"equipo1", "equipo2_A", "equipo2_B", "equipo3", "equipo4"})
        if (auto* b = area->child<IndicadorEquipo>(QLatin1String(n)))
            b->etiqueta()->setText(QStringLiteral("Equipo ") +
                                   (QLatin1String(n) == QLatin1String("equipo1") ||
                                            QLatin1String(n) == QLatin1String("equipo2_A")
                                        ? QStringLiteral("A")
                                        : QStringLiteral("B")));
    area->child(QStringLiteral("equipo1"))->setVisible(true);
    // These lookups are used without a null check, so muerto1 to muerto6 and botonVerPuntos have
    // to exist in the area.
    for (int i = 1; i <= 6; ++i)
        area->child(QStringLiteral("muerto%1").arg(i))->setVisible(false);
    area->child(QStringLiteral("botonVerPuntos"))->setVisible(false);
    area->timer()->setVisible(false);
    return area;
}

} // namespace

void MuestrasMano::mano(Galeria& g)
{
    g.seccion(QStringLiteral("Mesa: mano propia, juegos, pozo y mazo"));
    Jugador* j = AreaDeMuestra::jugadores();

    // A dealt hand of 15 sorted by suit with two cards picked, both teams' melds, an open pile,
    // and backs flying from the stock to the seat on the right.
    AreaDeMuestra* area = areaNueva();
    BazaPropiaParticularJuego* baza = area->bazaPropia();
    baza->pozoAbierto = true;
    enMano(baza, cartas({{7, "P"},
                         {3, "C"},
                         {12, "T"},
                         {1, "D"},
                         {9, "C"},
                         {5, "P"},
                         {13, "D"},
                         {2, "T"},
                         {11, "C"},
                         {4, "D"},
                         {10, "P"},
                         {6, "T"},
                         {8, "D"},
                         {1, "C"},
                         {0, "J"}}));
    // The cards were added unsorted on purpose; sorting has to come before desplegarCartas, which
    // lays the hand out, and before the two picks by index further down.
    baza->ordenarCartas(QStringLiteral("COLOR"), false);
    baza->desplegarCartas();
    baza->habilitarCartas();
    // Melds alternate between the sides through the shared players: j[0] and j[1] are the user and
    // partner, j[2] and j[3] the rivals. The second argument numbers the melds 1 to 5 in the order
    // they are exposed.
    baza->exponerJuego(&j[0], 1, 0,
                       cartas({{4, "P"}, {5, "P"}, {6, "P"}, {7, "P"}, {8, "P"}, {9, "P"}, {10, "P"}}));
    baza->exponerJuego(&j[1], 2, 2, cartas({{9, "D"}, {9, "T"}, {2, "C"}, {9, "C"}}));
    baza->exponerJuego(&j[0], 3, 4, cartas({{1, "T"}, {2, "T"}, {3, "T"}, {4, "T"}, {5, "T"}}));
    baza->exponerJuego(&j[2], 4, 3, cartas({{0, "J"}, {2, "D"}, {2, "P"}, {0, "J"}}));
    baza->exponerJuego(&j[3], 5, 1, cartas({{12, "C"}, {12, "D"}, {12, "T"}, {12, "P"}, {2, "T"}}));
    baza->avisoPuntajeActualMano(240, 185);
    baza->avisoCartasPozo(cartas({{5, "T"}, {9, "D"}, {11, "P"}, {3, "T"}, {6, "C"}, {13, "P"}}));
    baza->avisoCantMuertos(2);
    baza->avisoBajadaMinima(30, 90);
    baza->habilitarTomarPozo();
    area->cartasRestantesMazo(48);
    area->marcadorPuntos()->mostrarPuntosTotal(1320, 985);
    MazoCamaleon* mazo = area->mazoCamaleon();
    mazo->habilitarRobarCarta();
    CartaJuego* plantilla = mazo->cartaAbajo();
    for (int i = 0; i < 3; ++i) {
        CartaJuego* dorso = CartaJuego::deLaFamilia();
        mazo->addChild(dorso);
        // Freezes three backs along one flight from the stock to the point (741, 106), with t at
        // 0.25, 0.55 and 0.85. Height moves linearly while x follows t cubed, about 0.02, 0.17 and
        // 0.61 of the way, so the path drops first and then sweeps sideways. The rotation goes
        // 14.5, 47.5 and 80.5 degrees.
        const double t = 0.25 + 0.3 * i;
        dorso->setPos(plantilla->x() + (741 - plantilla->x()) * t * t * t,
                      plantilla->y() + (106 - plantilla->y()) * t);
        dorso->setRotationDeg(-13 + 110 * t);
        dorso->setScaleXY(plantilla->scaleX());
    }
    // Settled before the picks, so that ending the deal's tweens cannot touch whatever the clicks
    // do to the two cards.
    asentar(area);
    baza->clickCarta(baza->listaCartasMano[3]);
    baza->clickCarta(baza->listaCartasMano[4]);
    g.celda(QStringLiteral("Area/mano15"),
            QStringLiteral("15 cartas por palo, dos elegidas · juegos · pozo abierto"), area, {760, 640});

    // A disabled hand of 20 in two rows, a closed pile and a single rival.
    AreaDeMuestra* otra = areaNueva();
    // Overrides the team display that areaNueva switched on.
    otra->mostrarEquipos(false);
    BazaPropiaParticularJuego* larga = otra->bazaPropia();
    QList<Carta> veinte;
    const char* palos[] = {"C", "P", "D", "T"};
    // Value and suit step together, with cycles of 13 and 4, so no card repeats before 52. Card 0
    // is 1 C and card 13 is 1 P, which is why no copy number is passed.
    for (int i = 0; i < 20; ++i)
        veinte << Carta(QString::number(i % 13 + 1), QLatin1String(palos[i % 4]));
    enMano(larga, veinte);
    larga->ordenarCartas(QStringLiteral("NUMERICO"), false);
    larga->desplegarCartas();
    larga->deshabilitarTirarCarta();
    larga->avisoCartasPozo(cartas({{5, "T"}, {9, "D"}, {11, "P"}, {3, "T"}, {6, "C"}}));
    larga->avisoCantMuertos(1);
    otra->cartasRestantesMazo(7);
    asentar(otra);
    g.celda(QStringLiteral("Area/mano20"), QStringLiteral("20 cartas deshabilitadas · pozo cerrado"), otra,
            {760, 640});

    // The score sheet after a hand, with its countdown.
    auto* hoja = new TablaResultadosBuraco();
    hoja->limpiar();
    // The caption's totals leave out the -1 entry: 100 + 50 + 30 + 100 - 25 is 255 here, and 100 +
    // 45 - 10 is 135 in the next row.
    hoja->cargarDatos(0, 2, {"100", "-1", "0", "50", "0", "0", "30", "0", "100", "-25"});
    hoja->cargarDatos(0, 1, {"0", "-1", "100", "0", "0", "0", "45", "0", "0", "-10"});
    hoja->mostrar();
    hoja->SiguienteMano()->setVisible(true);
    hoja->SiguienteMano()->titulo()->setText(QStringLiteral("La siguiente mano comenzará en"));
    // The seconds are plain text and no countdown is started here, so the sheet shows the same 8
    // on each run.
    hoja->SiguienteMano()->displayReloj()->setText(QStringLiteral("8"));
    hoja->setPos(0, 0);
    g.celda(QStringLiteral("TablaResultadosBuraco"), QStringLiteral("TablaResultadosBuraco · 255 y 135"),
            hoja, {340, 420});
}
