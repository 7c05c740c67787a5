/*
 * Fills the trick-game section of the gallery. Each block builds a view, drives it through its own
 * setters into one fixed state and hands it over as a cell. The dealt table is the longest: an
 * area and its trick view are joined first, then the hand is filled, ordered and spread, then four
 * cards are played. The lobby tiles come last, inside a stretch where game rules are registered
 * and afterwards reset.
 */
#include "galeria/MuestrasTrick.h"

#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "core/mesa/MesaRules.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "trickgame/TrickGameRules.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/UI/DosPasos.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/UI/TrickClipMesa.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"
#include "trickgame/spades/UI/VentanaSeleccionManosSpades.h"

#include <QHash>

using platform::View;

namespace {

// An area whose sample players sit at seats 1 to 4: the user at the bottom, the partner on top.
class AreaTrickDeMuestra : public LayoutParticularTrickGame {
public:
    // The seat is the array index plus one, because puestoDe() answers 0 for a player it does not
    // find.
    AreaTrickDeMuestra()
    {
        for (int i = 0; i < 4; ++i)
            puestos_.insert(&jugadores()[i], i + 1);
    }
    int puestoDe(Jugador* j) const override { return puestos_.value(j, 0); }
    static Jugador* jugadores()
    {
        // One static array for all callers: the map is keyed by address, so the dealer set later
        // is found only because the same four objects come back each time.
        static Jugador j[4] = {Jugador(QStringLiteral("t1"), QStringLiteral("yo")),
                               Jugador(QStringLiteral("t2"), QStringLiteral("socio")),
                               Jugador(QStringLiteral("t3"), QStringLiteral("derecha")),
                               Jugador(QStringLiteral("t4"), QStringLiteral("izquierda"))};
        return j;
    }

private:
    QHash<const Jugador*, int> puestos_;
};

// Kills the tweens of the view, then does the same for its children, so one call on the root
// settles the whole subtree.
void asentar(View* v)
{
    platform::Tween::killTweensOf(v);
    for (View* hijo : v->childViews())
        asentar(hijo);
}

// Sample tables and players, kept for the life of the sheet.
Mesa* mesaTrick(const QString& nombre, int asientos)
{
    // Besides keeping the objects reachable, the player list numbers them: a table of two takes
    // ids 970 and 971, and a table of four made after it takes 972 to 975.
    static QList<Mesa*> mesas;
    static QList<Jugador*> jugadores;
    auto* m = new Mesa(nombre);
    m->setMaxJugadores(asientos);
    m->setApuesta(500);
    m->setParamsTexto(QStringLiteral("0;1"));
    m->setNivel(1);
    m->setEstado(1);
    const QColor fondos[] = {QColor(0x3F, 0x7C, 0xC8), QColor(0xC8, 0x5A, 0x3F), QColor(0x4C, 0xA0, 0x5A)};
    for (int s = 0; s < asientos; ++s) {
        auto* j = new Jugador(QString::number(970 + jugadores.size()), QStringLiteral("Seat %1").arg(s));
        // The three backgrounds repeat, so seat 3 has the colour of seat 0.
        j->cachedImage = MuestrasGaleria::retrato(fondos[s % 3], QColor(0xF1, 0xC7, 0xA5));
        jugadores << j;
        m->addJugador(s, j);
    }
    mesas << m;
    return m;
}

// A dealt hand of 13 with the ace of spades as trump, the playable cards lit, and a trick of
// four cards in the middle.
View* mesaRepartida()
{
    auto* area = crearEnDosPasos<AreaTrickDeMuestra>();
    TrickBaza* baza = crearEnDosPasos<TrickBaza>();
    area->addChild(baza); // the area puts it in the place of the common hand
    area->mesaRedonda()->gotoState(QStringLiteral("verde"));
    area->mesaRedonda()->setVisible(true);
    baza->componenteCreado();
    // These positions count from 1, not from 0.
    for (int i = 1; i <= 6; ++i)
        area->getMuertoAt(i)->setVisible(false);
    area->timer()->setVisible(false);
    // Index 3 is the player at seat 4.
    area->setRepartidor(&AreaTrickDeMuestra::jugadores()[3]);
    // Each pair is suit first, value second, while Carta takes the value first; the loop therefore
    // swaps them, and {"P", "12"} becomes Carta("12", "P"). The rows add up to 3 P, 3 C, 3 T and 4
    // D, which is 13.
    const char* mano[][2] = {{"P", "1"}, {"P", "12"}, {"P", "7"}, {"C", "13"}, {"C", "9"},
                             {"C", "4"}, {"T", "11"}, {"T", "8"}, {"T", "2"},  {"D", "10"},
                             {"D", "6"}, {"D", "5"},  {"D", "3"}};
    for (const auto& c : mano) {
        const Carta carta{QString::fromLatin1(c[1]), QString::fromLatin1(c[0])};
        CartaJuego* s = CartaJuego::deLaFamilia();
        baza->addChild(s);
        s->valorCarta(&carta);
        s->setMouseChildren(false);
        // Being a child only puts the card in the view; this list is what makes it part of the
        // hand, so it must be complete before the hand is ordered and spread below.
        baza->listaCartasMano.append(s);
    }
    baza->ordenarCartas({}, false);
    baza->desplegarCartas();
    baza->setMuestra(Carta("1", "P"));
    // The first argument is the seat. Seats 3, 2 and 4 play cards from outside the sample hand,
    // and seat 1, the user, plays the 13 of C out of it. That leaves 9 and 4 as the hand's only C
    // cards, the two enabled next.
    baza->tiroCarta(3, Carta("2", "C"));
    baza->tiroCarta(2, Carta("10", "C"));
    baza->tiroCarta(4, Carta("7", "C"));
    baza->tiroCarta(1, Carta("13", "C"));
    // A play disables the hand; the next permission lights the two hearts.
    baza->habilitarCartas({Carta("9", "C"), Carta("4", "C")});
    // Has to stay last: it stops tweens started by the calls above, so the table does not go on
    // moving in its cell.
    asentar(area);
    return area;
}

} // namespace

void MuestrasTrick::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Juegos de bazas"));
    g.celda(QStringLiteral("Trick/mesa"),
            QStringLiteral("13 cartas, triunfo as de picas · dos jugables · una baza en la mesa"),
            mesaRepartida(), {760, 640});

    auto* spades = new VentanaSeleccionManosSpades();
    spades->etiquetar();
    // Follows the general labelling, so that a text set there cannot replace this one.
    spades->botonPasar()->etiquetar(QStringLiteral("Nil"));
    spades->setVisible(true);
    // The state is set by hand to show the hover look with no pointer over the button.
    spades->boton(5)->gotoState(QStringLiteral("rollOver"));
    g.celda(QStringLiteral("VentanaSeleccionManosSpades"),
            QStringLiteral("VentanaSeleccionManosSpades · 1 a 13 y nil, el 5 bajo el puntero"), spades,
            {420, 230});

    // The 0 is the pass entry, which disable(0) addresses by value and not by position. With a
    // minimum of 8, the listed 7 falls below the limit.
    auto* siete = new VentanaSeleccionManos(QStringLiteral("seleccionMano"), {0, 7, 8, 9, 10, 11, 12, 13});
    siete->setMinimum(8);
    siete->disable(0);
    siete->setVisible(true);
    g.celda(QStringLiteral("VentanaSeleccionManos/7a13"),
            QStringLiteral("VentanaSeleccionManos · 7 a 13, mínimo 8, pasar deshabilitado"), siete,
            {420, 230});

    auto* triunfo = new VentanaSeleccionTriunfoTarneeb();
    triunfo->etiquetar();
    triunfo->fondo()->gotoState(QStringLiteral("azul"));
    triunfo->setVisible(true);
    // The cast is needed to reach seleccionar(), which belongs to the suit button type. Number 2
    // is hearts, as the caption says.
    qobject_cast<BotonSeleccionTriunfo*>(triunfo->boton(2))->seleccionar();
    g.celda(QStringLiteral("VentanaSeleccionTriunfoTarneeb"),
            QStringLiteral("VentanaSeleccionTriunfoTarneeb · mesa azul, corazones marcado"), triunfo,
            {300, 160});

    auto* hoja = new TablaResultadosSpades();
    hoja->setMode(4);
    hoja->limpiar();
    // Two hands go in: the first with a count of 0, its figures repeated through setPuntos, and
    // the second with the count of 8 named in the caption.
    hoja->setPuntosTimer(0, {"50", "-40"}, {"1", "0"});
    hoja->setPuntos({"50", "-40"}, {"1", "0"});
    hoja->setPuntosTimer(8, {"30", "60"}, {"2", "1"});
    hoja->setVisible(true);
    hoja->setPos(0, 0);
    g.celda(QStringLiteral("TablaResultadosSpades"),
            QStringLiteral("TablaResultadosSpades · dos manos, cuenta 8"), hoja, {340, 230});

    // The tiles read the table type from rules; the sheet has none of its own.
    const bool propias = !MesaRules::registradas();
    // Registers rules only if there are none, and propias remembers it, so that rules set by a
    // caller are neither replaced here nor reset below.
    if (propias)
        MesaRules::registerRules(std::make_unique<TrickGameRules>());
    const QSizeF area(clipMesa::ANCHO + 16, clipMesa::ALTO + 16);
    for (int asientos : {2, 4}) {
        auto* t = new TrickClipMesa();
        t->setup(mesaTrick(QStringLiteral("Bazas %1").arg(asientos), asientos));
        g.celda(QStringLiteral("TrickClipMesa/%1").arg(asientos),
                asientos == 2 ? QStringLiteral("TrickClipMesa · dos asientos")
                              : QStringLiteral("TrickClipMesa · cuatro, 0 y 2 contra 1 y 3"),
                t, area, false);
    }
    // Waits until both tiles are set up, since they need the rules. Leaving these registered would
    // also make the Truco samples, which do the same check, skip their own rules and build their
    // tiles with these.
    if (propias)
        MesaRules::reiniciar();
}
