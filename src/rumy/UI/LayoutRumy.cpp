#include "rumy/UI/LayoutRumy.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "rumy/RumyMesaScene.h"

#include <QVariantList>
#include <algorithm>
#include <optional>

namespace {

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
}

LayoutRumy::~LayoutRumy() = default;

void LayoutRumy::setUp(Mesa* mesa)
{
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
