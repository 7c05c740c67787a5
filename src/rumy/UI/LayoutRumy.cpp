#include "rumy/UI/LayoutRumy.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "rumy/RumyMesaScene.h"

#include <QVariantList>
#include <algorithm>
#include <optional>

namespace {

// The table's facts beside the header, right of the seat across the table: the options badge (or
// Hand and Foot's requirements) and the minimum meld. The bands below stay clear of them.
constexpr QPointF SITIO_DATOS{466, -4};
constexpr QPointF SITIO_BAJADA_MINIMA{590, -4};
constexpr double ANCHO_BAJADA_MINIMA = 110;
// Seat 2's team badge, under that seat's plate: the bands leave that stretch to the plate.
constexpr QPointF SITIO_EQUIPO2{354, 110};
// The stock in the pile row, under the other side's band and clear of the left seat's plate at
// four seats; its count just right of it, the pile's count right of the pile: each beside its own
// pile, clear of the side seats' cards.
constexpr QPointF SITIO_MAZO{27.5, 34};
constexpr QPointF SITIO_GRAFICO_MAZO{214, 182};
constexpr QRectF CAJA_CANTIDAD_MAZO{210, 203, 38, 16};
constexpr QPointF SITIO_CANTIDAD_POZO{458, 184};
// Piles 3 and 4 (Hand and Foot's feet at four seats) beside piles 1 and 2, short of the right
// seat's plate.
constexpr double SEPARACION_PIES = 1.6;
// The side seats' team badges over their plates, beside the seats' cards.
constexpr QPointF SITIO_EQUIPO3{614, 182};
constexpr QPointF SITIO_EQUIPO4{10, 182};

QVariantList filas(const QList<int>& items)
{
    QVariantList r;
    r.reserve(items.size());
    for (int i : items)
        r << QString::number(i);
    return r;
}

} // namespace

// ---- the own hand ----

BazaPropiaParticularJuego* ManoRumyBaza::baza() const
{
    return area_ ? area_->bazaPropia() : nullptr;
}

void ManoRumyBaza::agregarCartasBaza(const QList<Carta>& cartas)
{
    if (auto* b = baza())
        b->agregarCartasBaza(cartas);
}

void ManoRumyBaza::jugadorRobaPozo(Jugador* jugador, const QList<Carta>& cartas)
{
    if (auto* b = baza())
        b->jugadorRobaPozo(jugador, cartas);
}

void ManoRumyBaza::jugadorTiroCarta(Jugador* jugador, const Carta& carta)
{
    if (auto* b = baza())
        b->jugadorTiroCarta(jugador, carta);
}

void ManoRumyBaza::avisoCartasPozo(const QList<Carta>& cartas)
{
    if (auto* b = baza())
        b->avisoCartasPozo(cartas);
}

void ManoRumyBaza::usuarioRobaMuerto(const QList<Carta>& cartas)
{
    if (auto* b = baza())
        b->usuarioRobaMuerto(cartas);
}

void ManoRumyBaza::avisoCantMuertos(int cantidad)
{
    if (auto* b = baza())
        b->avisoCantMuertos(cantidad);
}

void ManoRumyBaza::avisoPuntajeActualMano(int propio, int otro)
{
    if (auto* b = baza())
        b->avisoPuntajeActualMano(propio, otro);
}

void ManoRumyBaza::avisoBajadaMinima(int puntos, int minimo)
{
    if (auto* b = baza())
        b->avisoBajadaMinima(puntos, minimo);
}

void ManoRumyBaza::avisoRollback(Jugador* jugador, const QString& juego)
{
    if (auto* b = baza())
        b->avisoRollback(jugador, juego);
}

void ManoRumyBaza::colocarCartasEnJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                                        const QList<bool>& nuevas)
{
    if (auto* b = baza())
        b->colocarCartasEnJuego(jugador, juego, tipo, cartas, nuevas);
}

void ManoRumyBaza::exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas)
{
    if (auto* b = baza())
        b->exponerJuego(jugador, juego, tipo, cartas);
}

void ManoRumyBaza::habilitarTomarPozo()
{
    if (auto* b = baza())
        b->habilitarTomarPozo();
}

void ManoRumyBaza::habilitarTirarCartas()
{
    if (auto* b = baza())
        b->habilitarTirarCartas();
}

void ManoRumyBaza::habilitarPasarTurno()
{
    if (auto* b = baza())
        b->habilitarPasarTurno();
}

void ManoRumyBaza::avisoTurnoJugador(bool inicio)
{
    if (auto* b = baza())
        b->avisoTurnoJugador(inicio);
}

// The hand keeps the delay as seconds from now; the scene speaks of the moment itself.
qint64 ManoRumyBaza::pozoDelay() const
{
    const qint64 ahora = platform::Services::scheduler().now();
    auto* b = baza();
    return b ? ahora + qint64(std::lround(b->pozoDelay() * 1000)) : ahora;
}

void ManoRumyBaza::setPozoDelay(qint64 momento)
{
    auto* b = baza();
    if (!b)
        return;
    const qint64 ahora = platform::Services::scheduler().now();
    // setPozoDelay adds to what is still held.
    b->setPozoDelay(double(std::max(ahora, momento) - ahora) / 1000.0 - b->pozoDelay());
}

void ManoRumyBaza::setBotonOrdenarNumeroVisible(bool visible)
{
    if (auto* b = baza())
        if (platform::View* boton = b->botonOrdenarNumero())
            boton->setVisible(visible);
}

// ---- the requests ----

void DelegadoEscenaRumy::rumyMesa_exponerJuego(const QList<Carta>& cartas)
{
    if (escena_)
        escena_->rumyMesa_exponerJuego(cartas);
}

void DelegadoEscenaRumy::rumyMesa_colocarCartas(int numeroJuego, const QList<Carta>& cartas)
{
    if (escena_)
        escena_->rumyMesa_colocarCartas(numeroJuego, cartas);
}

void DelegadoEscenaRumy::rumyMesa_robarPozo(int numeroJuego, const QList<Carta>& cartas)
{
    if (escena_)
        escena_->rumyMesa_robarPozo(numeroJuego, cartas);
}

void DelegadoEscenaRumy::rumyMesa_tirarCarta(const Carta* carta)
{
    if (escena_)
        escena_->rumyMesa_tirarCarta(carta ? std::optional<Carta>(*carta) : std::nullopt);
}

void DelegadoEscenaRumy::rumyMesa_pasarTurno()
{
    if (escena_)
        escena_->rumyMesa_pasarTurno();
}

void DelegadoEscenaRumy::rumyMesa_robarCarta()
{
    if (escena_)
        escena_->rumyMesa_robarCarta();
}

// ---- the table area ----

LayoutRumy::LayoutRumy(platform::View* parent)
    : LayoutParticularJuego(parent), mano_(std::make_unique<ManoRumyBaza>(this))
{
    if (MazoCamaleon* m = mazoCamaleon())
        m->setPos(SITIO_MAZO);
    const auto ubicar = [this](const char* nombre, const QPointF& sitio) {
        if (platform::View* v = child(QLatin1String(nombre)))
            v->setPos(sitio);
    };
    ubicar("graficoMazo", SITIO_GRAFICO_MAZO);
    if (auto* cantidad = child<platform::TextField>(QStringLiteral("txtCantidadMazo"))) {
        cantidad->setPos(CAJA_CANTIDAD_MAZO.topLeft());
        cantidad->setSize(CAJA_CANTIDAD_MAZO.width(), CAJA_CANTIDAD_MAZO.height());
        cantidad->setAlign(Qt::AlignHCenter);
    }
    ubicar("equipo3", SITIO_EQUIPO3);
    ubicar("equipo4", SITIO_EQUIPO4);
    ubicar("datosBuraco", SITIO_DATOS);
    ubicar("requisitosHandAndFoot", SITIO_DATOS);
    ubicar("equipo2_A", SITIO_EQUIPO2);
    ubicar("equipo2_B", SITIO_EQUIPO2);
    bajarFranjas();
}

QPointF LayoutRumy::sitioDatos()
{
    return SITIO_DATOS;
}

LayoutRumy::~LayoutRumy() = default;

void LayoutRumy::bajarFranjas()
{
    // The hand may be replaced by a family's after construction; the hand keeps the value.
    BazaPropiaParticularJuego* b = bazaPropia();
    if (!b)
        return;
    b->setBajadaFranjas(BAJADA_FRANJAS);
    b->setSeparacionPies(SEPARACION_PIES);
    if (platform::TextField* pozo = b->campoPozo()) {
        pozo->setPos(b->mapFromItem(this, SITIO_CANTIDAD_POZO));
        pozo->setAlign(Qt::AlignLeft);
    }
    if (platform::TextField* bajada = b->etiquetaBajadaMinima()) {
        bajada->setPos(b->mapFromItem(this, SITIO_BAJADA_MINIMA));
        bajada->setWordWrap(true);
        bajada->setMultiline(true);
        bajada->setSize(ANCHO_BAJADA_MINIMA, 32);
        bajada->setFontSize(11);
    }
}

void LayoutRumy::setUp(Mesa* mesa)
{
    bajarFranjas();
    LayoutParticularJuego::setUp(mesa);
    bajarChat();
}

ManoRumy* LayoutRumy::manoRumy() const
{
    return bazaPropia() ? mano_.get() : nullptr;
}

void LayoutRumy::setRumyDelegate(RumyMesaScene* escena)
{
    delegado_.setEscena(escena);
    LayoutParticularJuego::setRumyDelegate(escena ? &delegado_ : nullptr);
}

void LayoutRumy::ocultarResultadosMano()
{
    LayoutParticularJuego::ocultarResultadosMano();
}

void LayoutRumy::avisoCantidadCartasJugador(Jugador* jugador, int cantidad)
{
    LayoutParticularJuego::avisoCantidadCartasJugador(jugador, cantidad);
}

void LayoutRumy::avisoResultadosMano(int countdown, int columna, const QList<int>& items)
{
    LayoutParticularJuego::avisoResultadosMano(countdown, columna, filas(items));
}

void LayoutRumy::avisoResultadosManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                                 int total)
{
    LayoutParticularJuego::avisoResultadosManoTotalPartido(countdown, columna, filas(items), total);
}

void LayoutRumy::cartasRestantesMazo(int cantidad)
{
    LayoutParticularJuego::cartasRestantesMazo(cantidad);
}

void LayoutRumy::jugadorRobaMuerto(Jugador* jugador)
{
    LayoutParticularJuego::jugadorRobaMuerto(jugador);
}

void LayoutRumy::habilitarRobarCarta()
{
    if (MazoCamaleon* m = mazoCamaleon())
        m->habilitarRobarCarta();
}

void LayoutRumy::quitarFlecha()
{
    if (MazoCamaleon* m = mazoCamaleon())
        m->quitarFlecha();
}

void LayoutRumy::jugadorRobaCartas(Jugador* jugador, int cantidad)
{
    if (MazoCamaleon* m = mazoCamaleon())
        m->jugadorRobaCartas(jugador, cantidad);
}

void LayoutRumy::mostrarPuntosTotal(int otro, int propio)
{
    // The marker takes the user's side first.
    if (MarcadorPuntosBuraco* m = marcadorPuntos())
        m->mostrarPuntosTotal(propio, otro);
}
