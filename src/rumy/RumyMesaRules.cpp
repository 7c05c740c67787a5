/*
 * Gives the answers the rummy games share about table types, sounds, pile layout and turn options,
 * which a game's own rules override where they differ. Scene and views reach them through
 * rumyRules(), while the static readers take their options from the table's parameters. The pile
 * layout is computed here as plain positions and draws nothing itself. The protected helpers act
 * on a table area by name or by cast and do nothing when the target is absent.
 */
#include "rumy/RumyMesaRules.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "core/net/ArgumentosMensaje.h"
#include "rumy/LimitesRumy.h"
#include "rumy/VistaRumy.h"

void RumyMesaRules::populateTipoMesa()
{
    agregarTipoMesa(QStringLiteral("Quick"), 1);
    agregarTiposMesa({1000, 1500, 2000, 3000, 4000, 5000});
}

// ---- the rummy switches of each game: rummy table rules ----

namespace {
// Indices of the hand's sound list: "reparteCarta1" to "reparteCarta6" at 0 to 5.
enum Sonido {
    REPARTE_CARTA2 = 1,
    REPARTE_CARTA3 = 2,
    REPARTE_CARTA4 = 3,
    REPARTE_CARTA5 = 4,
    REPARTE_CARTA6 = 5
};
} // namespace

RumyMesaRules* RumyMesaRules::rumyRules()
{
    // Registration is tested before instance() is called, and rules of another family give null
    // through the cast, so callers must test the result.
    return MesaRules::registradas() ? dynamic_cast<RumyMesaRules*>(&MesaRules::instance()) : nullptr;
}

bool RumyMesaRules::aplicaRegla3Rojo(const Carta&) const
{
    return false;
}

// Plain rummy does nothing at either end of a turn; a game that needs it overrides these two and
// can call avisoTurnoMano.
void RumyMesaRules::iniciarTurno(LayoutParticularJuego*) {}
void RumyMesaRules::terminarTurno(LayoutParticularJuego*) {}

// The common sound answers ignore their flag; the parameter is there for games that choose by it.
int RumyMesaRules::getSonidoRobarMuerto(bool) const
{
    return REPARTE_CARTA4;
}
int RumyMesaRules::getSonidoRobarCarta(bool) const
{
    return REPARTE_CARTA3;
}
int RumyMesaRules::getSonidoOrdenarCartas(bool) const
{
    return REPARTE_CARTA3;
}
int RumyMesaRules::getSonidoRepartirCartas(bool) const
{
    return REPARTE_CARTA4;
}
int RumyMesaRules::getSonidoRobarPozo(bool) const
{
    return REPARTE_CARTA6;
}
int RumyMesaRules::getSonidoColocarCarta(bool) const
{
    return REPARTE_CARTA5;
}
int RumyMesaRules::getSonidoExponerJuego(bool) const
{
    return REPARTE_CARTA2;
}

bool RumyMesaRules::desplieguePozoEspecial(const Carta&) const
{
    return false;
}

QString RumyMesaRules::getEtiquetaPuntosEspecial() const
{
    // idioma: etiquetas canastasSemiReales
    return QStringLiteral("canastasSemiReales");
}

void RumyMesaRules::setUp(LayoutParticularJuego*) {}

bool RumyMesaRules::pozoAbierto(const Mesa& mesa)
{
    return mesa.params().value(LimitesRumy::OPCION_POZO_ABIERTO) == u"1";
}

int RumyMesaRules::cartasPorTurno(const Mesa& mesa)
{
    const ArgumentosMensaje opciones(mesa.params());
    // Both a missing option and one that does not read as a count within the limit give no value,
    // and so end as 1.
    return opciones.enteroEn(LimitesRumy::OPCION_CARTAS_POR_TURNO, LimitesRumy::CARTAS_ROBADAS).value_or(1);
}

// With a step of 15 and a size of 10, an open pile of 13 cards gives indices 3 to 12 at x 0 to
// 135. Closed, the same pile gives indices 11 and 12, both at x 0. A game that forces the full
// display gets all 13 cards at x 0 to 180, open or closed.
QList<RumyMesaRules::CartaDesplegada> RumyMesaRules::desplieguePozo(const QList<Carta>& pozo,
                                                                    bool pozoAbierto) const
{
    qsizetype desde = 0;
    int paso = distanciaEntreCartasPozo();
    if (!forzarDesplegarPozoCompleto()) {
        if (!pozoAbierto) {
            // The lower bound of 0 covers piles of no cards or one, where size minus 2 would be a
            // negative index.
            desde = std::max<qsizetype>(0, pozo.size() - 2);
            paso = 0;
        } else if (pozo.size() > pozoSize()) {
            desde = pozo.size() - pozoSize();
        }
    }
    QList<CartaDesplegada> r;
    r.reserve(pozo.size() - desde);
    // The index stays that of the whole pile, but x counts from the first card shown, so the row
    // starts at the pile's place however many cards are left out.
    for (qsizetype i = desde; i < pozo.size(); ++i)
        r.append({int(i), int(i - desde) * paso, desplieguePozoEspecial(pozo.at(i))});
    return r;
}

void RumyMesaRules::mostrarEnArea(LayoutParticularJuego* area, const char* nombre, bool mostrar)
{
    if (!area)
        return;
    if (platform::View* v = area->findDescendant(QString::fromLatin1(nombre)))
        v->setVisible(mostrar);
}

void RumyMesaRules::avisoTurnoMano(LayoutParticularJuego* area, bool inicio)
{
    // A null area needs no test of its own, since dynamic_cast turns null into null.
    if (auto* vista = dynamic_cast<VistaRumy*>(area))
        if (ManoRumy* mano = vista->manoRumy())
            mano->avisoTurnoJugador(inicio);
}

bool RumyMesaRules::esTresRojo(const Carta& carta)
{
    return carta.valor == u"3" && Carta::esRoja(carta);
}

bool RumyMesaRules::esEspecialCanasta(const Carta& carta)
{
    // Jokers are recognised by suit, the others by value: a 2 counts in every suit, a 3 only when
    // red.
    return carta.palo == QLatin1StringView(Carta::COMODIN) || carta.valor == u"2" || esTresRojo(carta);
}
