/*
 * Turns the Truco messages from the server into calls on the table scene, and the user's actions
 * into requests. setUpTruco registers one handler per message code; a handler looks up the scene,
 * checks how many fields came, reads players, cards or numbers out of them and calls the scene, or
 * gives up before the call. Requests run the other way, through enviar, with the parts of a "|"
 * text as separate arguments. Two things outlive a single message: the listener for a points reply
 * and the delayed winners call, and tearDownTruco ends both.
 */
#include "truco/TrucoDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LecturaMensaje.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "truco/LectorCartasTruco.h"
#include "truco/TrucoDelegate.h"
#include "truco/TrucoNetMsg.h"

#include <QPointer>
#include <array>

namespace {

using CE = ComunicacionEventJuego;
using LectorCartasTruco::cartaEn;

// Pairs a message code with the method that reads it, so that setUpTruco can register the handlers
// in a loop.
struct Escucha {
    QLatin1StringView codigo;
    void (TrucoDealer::*cb)(const ComunicacionEvent&);
};

// A deal never holds more than three cards; the fields past them are not read.
constexpr int MAX_CARTAS_MANO = 3;
// No trick or score the server sends comes near these.
constexpr LimitesDealer::Rango PUNTOS_TRUCO{0, 1000};
constexpr LimitesDealer::Rango RONDA{0, 100};

// Empty parts are kept, so positions hold: "a||b" gives three parts with an empty one in the
// middle, and a text without "|" gives a list of one.
QStringList partes(const QString& texto)
{
    return texto.split(QLatin1Char('|'));
}

} // namespace

TrucoDealer::TrucoDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : NetDealer(std::move(enlace), parent)
{
}

// Covers a dealer destroyed without a tear-down: the delayed winners call is filed under the
// address of diferidos_, which is about to go.
TrucoDealer::~TrucoDealer()
{
    platform::Services::scheduler().cancelOwner(&diferidos_);
}

// A cast across to an interface that the table delegate may or may not implement; it gives null
// for another kind of scene and for no delegate at all. The handlers ask again on every message
// instead of keeping the pointer, so a scene that was unlinked is not called.
TrucoDelegate* TrucoDealer::trucoDelegate() const
{
    return dynamic_cast<TrucoDelegate*>(mesaDelegate());
}

// ---- set-up, in the order the handlers are added ----

#define TRUCO_CB(codigo, metodo)                                                                             \
    Escucha                                                                                                  \
    {                                                                                                        \
        codigo, &TrucoDealer::metodo                                                                         \
    }

// The handlers are virtual, so a pointer taken from TrucoDealer still runs the override of a
// subclass. A new message needs its code here and in tearDownTruco, or its handler stays
// registered after the table closes. The points reply is not in the table because calcularPuntos
// registers it on demand.
void TrucoDealer::setUpTruco()
{
    static const std::array<Escucha, 18> lista{{
        TRUCO_CB(CE::EVENT_REPARTIDOR, cbRepartidor),
        TRUCO_CB(CE::EVENT_REPARTO_CARTAS, cbRepartoCartas),
        TRUCO_CB(CE::EVENT_HABILITAR_PETICIONES, cbHabilitarPeticiones),
        TRUCO_CB(CE::EVENT_AVISO_ACCION, cbAvisoAccion),
        TRUCO_CB(CE::EVENT_GANADOR_MANO, cbGanadorMano),
        TRUCO_CB(CE::EVENT_MUESTRA, cbMuestra),
        TRUCO_CB(CE::EVENT_GANADOR, cbGanador),
        TRUCO_CB(CE::EVENT_GANADOR_POR_ABANDONO, cbGanadorAbandono),
        TRUCO_CB(CE::EVENT_PUNTOS_RONDA, cbPuntajeRonda),
        TRUCO_CB(CE::EVENT_NUEVA_RONDA, cbNuevaRonda),
        TRUCO_CB(CE::EVENT_CARTAS_FLOR_ENVIDO, cbCartasFlorEnvido),
        TRUCO_CB(CE::EVENT_MOSTRAR_PUNTOS_TRUCO, cbMostrarPuntosJugador),
        TRUCO_CB(CE::EVENT_AVISO_FLOR_NO_CANTADA, cbAvisoFlorNoCantada),
        TRUCO_CB(CE::EVENT_AVISO_PICO_A_PICO, cbAvisoPicoAPico),
        TRUCO_CB(CE::EVENT_TIRAR_PIEZA_PICO_A_PICO, cbAvisoCartaTiradaPicoPico),
        TRUCO_CB(CE::EVENT_AVISO_ECHAR_PERROS, cbAvisoPerrosEchados),
        TRUCO_CB(CE::EVENT_AVISO_OPCIONES_PERROS_ECHADOS, cbAvisoOpcionesPerrosEchados),
        TRUCO_CB(CE::EVENT_AVISO_RESPUESTA_PERROS_ECHADOS, cbAvisoRespuestaPerrosEchados),
    }};
    for (const Escucha& x : lista)
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

#undef TRUCO_CB

// Must name every code that setUpTruco registers. The two lists are kept by hand.
void TrucoDealer::tearDownTruco()
{
    for (QLatin1StringView codigo :
         {CE::EVENT_REPARTIDOR, CE::EVENT_REPARTO_CARTAS, CE::EVENT_HABILITAR_PETICIONES,
          CE::EVENT_AVISO_ACCION, CE::EVENT_GANADOR_MANO, CE::EVENT_MUESTRA, CE::EVENT_GANADOR,
          CE::EVENT_GANADOR_POR_ABANDONO, CE::EVENT_PUNTOS_RONDA, CE::EVENT_NUEVA_RONDA,
          CE::EVENT_CARTAS_FLOR_ENVIDO, CE::EVENT_MOSTRAR_PUNTOS_TRUCO, CE::EVENT_AVISO_FLOR_NO_CANTADA,
          CE::EVENT_AVISO_PICO_A_PICO, CE::EVENT_TIRAR_PIEZA_PICO_A_PICO, CE::EVENT_AVISO_ECHAR_PERROS,
          CE::EVENT_AVISO_OPCIONES_PERROS_ECHADOS, CE::EVENT_AVISO_RESPUESTA_PERROS_ECHADOS})
        dejarDeEscuchar(codigo);
    // A points reply still awaited and the winners still to show end with the table.
    dejarDeEscuchar(CE::EVENT_CALCULAR_PUNTOS_TRUCO);
    platform::Services::scheduler().cancelOwner(&diferidos_);
}

// ---- requests ----

void TrucoDealer::enviarPeticion(const QString& texto)
{
    // The common send strips "|" from each argument, so the parts go as arguments of their own.
    enviar(TrucoNetMsg::MSG_PETICION, partes(texto));
}

// The reply handler is registered per request and removes itself on the first reply, so a points
// message that was not asked for finds no listener.
void TrucoDealer::calcularPuntos()
{
    enviar(TrucoNetMsg::MSG_CALCULAR_PUNTOS);
    escuchar(CE::EVENT_CALCULAR_PUNTOS_TRUCO, static_cast<Manejador>(&TrucoDealer::cbCalcularPuntos));
}

// Shares its message code with cancelarPerros; the first argument tells them apart, "1" here and
// "0" there, and the second goes out empty in both.
void TrucoDealer::echarPerros()
{
    enviar(TrucoNetMsg::MSG_ECHAR_PERROS, {QStringLiteral("1"), QString()});
}

void TrucoDealer::cancelarPerros()
{
    enviar(TrucoNetMsg::MSG_ECHAR_PERROS, {QStringLiteral("0"), QString()});
}

void TrucoDealer::enviarRespuestaPerrosEchados(const QString& respuesta)
{
    enviar(TrucoNetMsg::MSG_RESPUESTA_PERROS, partes(respuesta));
}

void TrucoDealer::enviarRespuestaManoDeOnce(const QString& respuesta)
{
    enviar(TrucoNetMsg::MSG_RESPUESTA_MANO_DE_ONCE, {respuesta});
}

// ---- reading ----

bool TrucoDealer::corto(const ComunicacionEvent& e, int n)
{
    return LecturaMensaje::corto(e, n, "truco");
}

Jugador* TrucoDealer::jugadorDe(const QString& id, const ComunicacionEvent& e)
{
    return LecturaMensaje::jugador(id, e, "truco");
}

// Gives both pointers or neither, which is why callers test only the first. The scene is checked
// before the fields, so without a table nothing is logged. n must be at least 1, since field 0 is
// read as the player's id once the length has passed.
std::pair<TrucoDelegate*, Jugador*> TrucoDealer::conJugador(const ComunicacionEvent& e, int n) const
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, n))
        return {};
    Jugador* j = jugadorDe(e.data.at(0), e);
    return j ? std::pair{d, j} : std::pair<TrucoDelegate*, Jugador*>{};
}

// Reads every field as a player id and keeps message order. An id that gives no player is left out
// without dropping the rest, so the list can be shorter than the message, or empty.
QList<Jugador*> TrucoDealer::jugadoresDe(const ComunicacionEvent& e) const
{
    QList<Jugador*> r;
    for (const QString& id : e.data)
        if (Jugador* j = jugadorDe(id, e))
            r.append(j);
    return r;
}

// ---- handlers ----

void TrucoDealer::cbRepartidor(const ComunicacionEvent& e)
{
    if (auto [d, j] = conJugador(e, 1); d)
        d->netTruco_setRepartidor(j);
}

// Field 0 is the player and the pairs start at field 1, so three cards need 1 + 2 * 3 = 7 fields.
// With nine fields, mid keeps the first seven and the fourth pair is dropped with a debug line.
void TrucoDealer::cbRepartoCartas(const ComunicacionEvent& e)
{
    auto [d, j] = conJugador(e, 1);
    if (!d)
        return;
    // An empty slot keeps its place; a pair that is no card of the deck is skipped.
    QList<Carta> cartas = LectorCartas::leerLista(e.data.mid(0, 1 + 2 * qsizetype(MAX_CARTAS_MANO)), 1,
                                                  LectorCartas::TRUCO_REPARTO);
    if (e.data.size() > 1 + 2 * MAX_CARTAS_MANO)
        qCDebug(lcDealer) << "1006: cards past the third dropped";
    // The new hand comes first because the scene clears the table and resets its controls there;
    // after the cards it would act on the hand just dealt.
    d->netTruco_nuevaMano();
    if (Usuario::soyYo(j))
        d->netTruco_repartirCartas(cartas);
    else
        d->netTruco_repartirCartasJugadorEquipo(j, cartas);
}

void TrucoDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d)
        return;
    for (const QString& codigo : e.data)
        d->netTruco_habilitarPeticion(codigo);
}

// Field 0 is the player, field 1 the call code and, for the two card codes, the card starts at
// field 2. A thrown card goes to tirarCarta and does not reach avisoAccion, which would disable
// the user's controls.
void TrucoDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    auto [d, j] = conJugador(e, 2);
    if (!d)
        return;
    const QString& codigo = e.data.at(1);
    const bool tapada = codigo == TrucoNetMsg::PARAM_TIRAR_CARTA_CERRADA;
    if (codigo == TrucoNetMsg::PARAM_TIRAR_CARTA || tapada) {
        // A card, even without its fields: then a fresh sprite shows its back.
        std::optional<Carta> carta;
        if (LectorCartas::leerODorso(e.data, 2, carta, LectorCartas::TRUCO, "1011"))
            d->netTruco_tirarCarta(j, carta, tapada);
        return;
    }
    d->netTruco_avisoAccion(j, codigo);
}

// The message is read for the player only; the second argument of the scene call is a fixed 0.
void TrucoDealer::cbGanadorMano(const ComunicacionEvent& e)
{
    if (auto [d, j] = conJugador(e, 1); d)
        d->netTruco_ganadorMano(j, 0);
}

void TrucoDealer::cbMuestra(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 2))
        return;
    if (const std::optional<Carta> c = cartaEn(e.data, 0))
        d->netTruco_setMuestra(*c);
}

void TrucoDealer::cbGanador(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d)
        return;
    // Players are held through QPointer because one may be deleted during the delay. Whether the
    // user won is settled now, so it does not depend on who is still there later.
    QList<QPointer<Jugador>> lista;
    bool gano = false;
    for (Jugador* j : jugadoresDe(e)) {
        lista.append(j);
        gano = gano || Usuario::soyYo(j);
    }
    // The scene linked now gets the call, unless it is gone by then.
    QPointer<QObject> escena = dynamic_cast<QObject*>(d);
    // Everything is captured by value, since the message and this dealer's locals are gone when
    // the call runs. Filing it under diferidos_ lets the tear-down cancel it.
    platform::Services::scheduler().callLater(
        DEMORA_GANADORES_MS,
        [escena, lista, gano] {
            auto* destino = dynamic_cast<TrucoDelegate*>(escena.data());
            if (!destino)
                return;
            // Players deleted in the meantime are dropped; the scene is still called if none is
            // left.
            QList<Jugador*> vivos;
            for (const QPointer<Jugador>& j : lista)
                if (j)
                    vivos.append(j.data());
            destino->netTruco_ganadores(vivos, gano);
        },
        &diferidos_);
}

// Unlike cbGanador this calls the scene at once, so the player pointers need no guarding.
void TrucoDealer::cbGanadorAbandono(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d)
        return;
    const QList<Jugador*> lista = jugadoresDe(e);
    bool gano = false;
    for (Jugador* j : lista)
        gano = gano || Usuario::soyYo(j);
    d->netTruco_ganadoresAbandono(lista, gano);
}

// Fields 1 and 2 belong to one side, 4 and 5 to the other; 0 and 3 are not read. The highest index
// is 5, hence the minimum of six fields.
void TrucoDealer::cbPuntajeRonda(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 6))
        return;
    const ArgumentosMensaje a(e.data);
    d->netTruco_puntajeRonda(a.entero(1, PUNTOS_TRUCO), a.entero(2, PUNTOS_TRUCO), a.entero(4, PUNTOS_TRUCO),
                             a.entero(5, PUNTOS_TRUCO));
}

void TrucoDealer::cbNuevaRonda(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 1))
        return;
    // An optional is used here so that a missing number can be told from trick 0, which is within
    // the range.
    const std::optional<int> n = ArgumentosMensaje(e.data).enteroEn(0, RONDA);
    if (!n) {
        qCDebug(lcDealer) << "1017: no trick number";
        return;
    }
    d->netTruco_nuevaRonda(*n);
}

// The pairs start at fields 1, 3 and 5. With five fields the first two cards are read and the
// third is none. A pair that cannot be read is passed on as none, and the scene is called all the
// same.
void TrucoDealer::cbCartasFlorEnvido(const ComunicacionEvent& e)
{
    auto [d, j] = conJugador(e, 3);
    if (!d)
        return;
    const qsizetype n = e.data.size();
    d->netTruco_cartasFlorEnvido(j, cartaEn(e.data, 1), n > 3 ? cartaEn(e.data, 3) : std::nullopt,
                                 n > 5 ? cartaEn(e.data, 5) : std::nullopt);
}

void TrucoDealer::cbMostrarPuntosJugador(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 2))
        return;
    // The number is only checked, not converted: the scene receives the text as it came, so that
    // "SB" and figures travel the same way.
    const QString& valor = e.data.at(1);
    if (valor != QLatin1String("SB") && !ArgumentosMensaje(e.data).enteroEn(1, PUNTOS_TRUCO)) {
        qCDebug(lcDealer) << "1016: points neither \"SB\" nor a number";
        return;
    }
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netTruco_mostrarPuntosJugador(j, valor);
}

void TrucoDealer::cbAvisoFlorNoCantada(const ComunicacionEvent& e)
{
    if (auto [d, j] = conJugador(e, 1); d)
        d->netTruco_avisoFlorNoCantada(j);
}

// Both ids are looked up before the test, so each bad one leaves its own debug line; the scene is
// called only with two players.
void TrucoDealer::cbAvisoPicoAPico(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 2))
        return;
    Jugador* a = jugadorDe(e.data.at(0), e);
    Jugador* b = jugadorDe(e.data.at(1), e);
    if (a && b)
        d->netTruco_avisoPicoAPico(a, b);
}

// The card sits in fields 2 and 3, and field 1 is not read. With four fields and an unreadable
// card nothing is shown, whereas a different length shows a throw without a card.
void TrucoDealer::cbAvisoCartaTiradaPicoPico(const ComunicacionEvent& e)
{
    auto [d, j] = conJugador(e, 1);
    if (!d)
        return;
    // Four fields carry the card; any other length is a card the server does not show.
    if (e.data.size() != 4) {
        d->netTruco_tirarCarta(j, std::nullopt, false);
        return;
    }
    if (const std::optional<Carta> c = cartaEn(e.data, 2))
        d->netTruco_tirarCarta(j, c, false);
}

// Only "1" means the dogs were set; any other value is taken as a cancellation.
void TrucoDealer::cbAvisoPerrosEchados(const ComunicacionEvent& e)
{
    auto [d, j] = conJugador(e, 2);
    if (!d)
        return;
    if (e.data.at(1) == QLatin1String("1"))
        d->netTruco_avisoPerrosEchados(j);
    else
        d->netTruco_avisoPerrosCancelados(j);
}

void TrucoDealer::cbAvisoOpcionesPerrosEchados(const ComunicacionEvent& e)
{
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 1))
        return;
    d->netTruco_avisoOpcionPerros(e.data.at(0));
}

void TrucoDealer::cbAvisoRespuestaPerrosEchados(const ComunicacionEvent&) {}

// Stops listening before the checks, so the request is over even when there is no scene or the
// reply is too short.
void TrucoDealer::cbCalcularPuntos(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_CALCULAR_PUNTOS_TRUCO);
    TrucoDelegate* d = trucoDelegate();
    if (!d || corto(e, 1))
        return;
    if (e.data.at(0) != TrucoNetMsg::RESPUESTA_SIN_PUNTOS)
        d->netTruco_mostrarPuntos(e.data.at(0));
}
