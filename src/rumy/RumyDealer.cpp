/*
 * Translates between the rummy table and the server's messages. Requests from the table become a
 * message code with a flat list of text fields. In the other direction, one table of codes and
 * handlers is registered at set-up and removed at tear-down; each handler looks up the current
 * delegate, reads the fields by position, bounds the numbers and makes a call on that delegate. A
 * message that finds no rummy delegate is dropped by its handler, apart from the two that update
 * the user's own ranking and balance, which write to the user instead.
 */
#include "rumy/RumyDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LectorCartas.h"
#include "core/net/LecturaMensaje.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "rumy/LimitesRumy.h"
#include "rumy/RumyDelegate.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/RumyNetMsg.h"

#include <array>

namespace {

using CE = ComunicacionEventJuego;
using LimitesDealer::PUNTOS;

// Handlers pass the number of leading fields they need and return when this is true, before they
// read any of them.
bool corto(const ComunicacionEvent& e, int n)
{
    return LecturaMensaje::corto(e, n, "rummy");
}

// A cross-cast from the rummy interface to the one that knows the table. A null delegate, or one
// without that interface, gives null, so callers have to test the result.
Mesa* mesaDe(RumyDelegate* d)
{
    const auto* m = dynamic_cast<MesaNetDelegate*>(d);
    return m ? m->mesa() : nullptr;
}

// The partner of the user at a four-seat table: the seat across.
bool esCompanero(const Mesa* mesa, const Jugador* j)
{
    // Two-seat tables stop here: the seat arithmetic below holds for four seats only.
    if (!mesa || !j || mesa->maxJugadores() != 4)
        return false;
    // Seats wrap round: from seat 3 the partner is (3 + 2) % 4 = 1. The test for a negative seat
    // matters, because -1 would otherwise work out as seat 1 and make a stranger the partner.
    const int mio = mesa->posJugador(Usuario::jugador());
    return mio >= 0 && mesa->posJugador(j) == (mio + 2) % 4;
}

} // namespace

RumyDealer::RumyDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : NetDealer(std::move(enlace), parent)
{
}

// Looked up anew on each call, so a changed delegate takes effect with the next message. Null when
// there is no delegate or it is not a rummy one.
RumyDelegate* RumyDealer::rumyDelegate() const
{
    return dynamic_cast<RumyDelegate*>(mesaDelegate());
}

// In the order set-up adds them.
const std::array<RumyDealer::Escucha, RumyDealer::CANT_ESCUCHAS>& RumyDealer::escuchas()
{
    // Set-up and tear-down both walk this list, which keeps them paired: a new message needs its
    // row here and CANT_ESCUCHAS raised to match. With too many rows the array does not compile;
    // with too few, the empty entries at the end would still be registered.
    static const std::array<Escucha, CANT_ESCUCHAS> lista{{
        {CE::EVENT_REPARTO_CARTAS, &RumyDealer::cbRepartoCartas},
        {CE::EVENT_GANADOR, &RumyDealer::cbGanador},
        {CE::EVENT_REPARTIDOR, &RumyDealer::cbRepartidor},
        {CE::EVENT_GANADOR_POR_ABANDONO, &RumyDealer::cbGanadorAbandono},
        {CE::EVENT_CANTIDAD_CARTAS_JUGADOR, &RumyDealer::cbCantidadCartas},
        {CE::EVENT_RESULTADOS_MANO, &RumyDealer::cbResultadoMano},
        {CE::EVENT_CANTIDAD_CARTAS_MAZO, &RumyDealer::cbCartasRestantesMazo},
        {CE::EVENT_JUGADOR_LLEVA_MUERTO, &RumyDealer::cbLlevaMuerto},
        {CE::EVENT_HABILITAR_PETICIONES, &RumyDealer::cbHabilitarPeticiones},
        {CE::EVENT_AVISO_ACCION, &RumyDealer::cbAccionJugador},
        {CE::EVENT_POZO_MUERTO, &RumyDealer::cbPozoMuerto},
        {CE::EVENT_CANTIDAD_MUERTOS, &RumyDealer::cbCantidadMuertos},
        {CE::EVENT_PUNTAJE_ACTUAL_MANO, &RumyDealer::cbPuntajeActualMano},
        {CE::EVENT_AVISO_BAJADA_MINIMA, &RumyDealer::cbBajadaMinima},
        {CE::EVENT_ROLLBACK_JUEGOS, &RumyDealer::cbRollback},
        {CE::EVENT_COLOCAR_CARTAS_JUEGO, &RumyDealer::cbColocarCartas},
        {CE::EVENT_EXPONER_JUEGO, &RumyDealer::cbExponerJuego},
        {CE::EVENT_PUNTAJE_TOTAL_MANO, &RumyDealer::cbPuntajeTotalMano},
        {CE::EVENT_AVISO_DIFERENCIA_RANKING_PARTIDO, &RumyDealer::cbDiferenciaRanking},
        {CE::EVENT_AVISO_DIFERENCIA_SALDO_PARTIDO, &RumyDealer::cbDiferenciaSaldo},
    }};
    return lista;
}

// The cast turns a pointer to a member of this class into the general handler type that escuchar
// takes.
void RumyDealer::setUpRumy()
{
    for (const Escucha& x : escuchas())
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

// Listeners are removed by code alone, without naming the handler.
void RumyDealer::tearDownRumy()
{
    for (const Escucha& x : escuchas())
        dejarDeEscuchar(x.codigo);
}

// ---- requests ----

void RumyDealer::robarCarta()
{
    enviar(RumyNetMsg::MSG_PETICION, {QString(RumyNetMsg::PARAM_ROBAR_CARTA)});
}

// No list and an empty list are different requests. Without a list, only the action word is sent
// and `juego` is ignored; with one, even empty, the meld number follows the action word and then
// come the card fields.
void RumyDealer::robarDelPozo(int juego, const std::optional<QList<Carta>>& cartas)
{
    QStringList args{QString(RumyNetMsg::PARAM_ROBAR_POZO)};
    if (cartas)
        args << QString::number(juego) << LectorCartas::aTexto(*cartas);
    enviar(RumyNetMsg::MSG_PETICION, args);
}

// The single card is wrapped in a list so that it is written in the same field format as the
// longer card lists.
void RumyDealer::tirarCarta(const Carta& carta)
{
    enviar(RumyNetMsg::MSG_PETICION,
           QStringList{QString(RumyNetMsg::PARAM_TIRAR_CARTA)} << LectorCartas::aTexto({carta}));
}

void RumyDealer::pasarTurno()
{
    enviar(RumyNetMsg::MSG_PETICION, {QString(RumyNetMsg::PARAM_PASAR_TURNO)});
}

void RumyDealer::exponerJuego(const QList<Carta>& cartas)
{
    enviar(RumyNetMsg::MSG_EXPONER_JUEGO, LectorCartas::aTexto(cartas));
}

// The meld number has to come before the cards, whose fields run to the end of the message.
void RumyDealer::colocarCarta(int juego, const QList<Carta>& cartas)
{
    enviar(RumyNetMsg::MSG_COLOCAR_CARTA,
           QStringList{QString::number(juego)} << LectorCartas::aTexto(cartas));
}

// ---- errors ----

void RumyDealer::onError(const QString& errorText, const QString& parametro, const QStringList& resto)
{
    // The general handling runs first, for every error; what follows only adds the rummy reaction,
    // and channels not listed below get nothing more.
    NetDealer::onError(errorText, parametro, resto);
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    const QString canal = ErrorCode::getChannel(errorText);
    // The channel tells which request failed, not which action. Drawing, taking the pile,
    // discarding and passing all go out as MSG_PETICION, so error_tirarCartaError can be called
    // for any of them, not just for a discard.
    if (canal == CE::EVENT_AVISO_ACCION)
        d->error_accionError(errorText, parametro);
    else if (canal == RumyNetMsg::MSG_PETICION)
        d->error_tirarCartaError(errorText, parametro);
    else if (canal == RumyNetMsg::MSG_EXPONER_JUEGO)
        d->error_exponerJuego(errorText, parametro);
    else if (canal == RumyNetMsg::MSG_COLOCAR_CARTA)
        d->error_ColocarCarta(errorText, parametro);
}

// ---- handlers ----

Jugador* RumyDealer::jugadorDe(const QString& id, const ComunicacionEvent& e)
{
    return LecturaMensaje::jugador(id, e, "rummy");
}

void RumyDealer::cbRepartoCartas(const ComunicacionEvent& e)
{
    // The cards start at field 0: this message has no player or count in front of them.
    if (RumyDelegate* d = rumyDelegate())
        d->rumy_repartirCartas(LectorCartas::leerLista(e.data, 0));
}

// Both endings share this path and differ only in the `abandono` flag. `gano` is filled in by the
// call that reads the players, so it must run before the delegate is told.
void RumyDealer::ganadores(const ComunicacionEvent& e, bool abandono)
{
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    bool gano = false;
    const QList<Jugador*> lista = LecturaMensaje::jugadores(e, gano);
    d->rumy_hayGanadores(lista, gano, abandono);
}

void RumyDealer::cbGanador(const ComunicacionEvent& e)
{
    ganadores(e, false);
}

void RumyDealer::cbGanadorAbandono(const ComunicacionEvent& e)
{
    ganadores(e, true);
}

void RumyDealer::cbRepartidor(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    jugadorDe(ArgumentosMensaje(e.data).texto(0), e); // the registry learns the dealer
    d->rumy_hayRepartidor();
}

void RumyDealer::cbCantidadCartas(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 2))
        return;
    // Field 0 is the player and field 1 the count. An unresolved player means no report at all.
    const ArgumentosMensaje a(e.data);
    if (Jugador* j = jugadorDe(a.texto(0), e))
        d->rumy_numeroCartasJugador(j, a.entero(1, LimitesRumy::CARTAS_MANO));
}

void RumyDealer::cbResultadoMano(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    const Mesa* mesa = mesaDe(d);
    // The table is needed as well as the delegate, because its seat count decides where the items
    // begin.
    if (!d || !mesa) {
        qCDebug(lcDealer) << "hand results skipped: no table shown";
        return;
    }
    const ArgumentosMensaje a(e.data);
    const bool dosAsientos = mesa->maxJugadores() == 2;
    const int desde = dosAsientos ? 2 : 3; // countdown, then one or two player ids
    const QStringList lado = e.data.mid(1, desde - 1);
    // Column 2 when the user's id is among those listed, column 1 in every other case.
    const int columna = lado.contains(Usuario::ID()) ? 2 : 1;
    const int countdown = a.entero(0, LimitesDealer::CUENTA);
    // Exactly ten items: a missing one is a row that does not apply, extras are dropped.
    QList<int> items;
    items.reserve(LimitesRumy::ITEMS_RESULTADO);
    // The -1 filler keeps each item at its own row. A two-seat message of 9 fields has items in
    // fields 2 to 8, so seven values are followed by three times -1.
    for (int i = 0; i < LimitesRumy::ITEMS_RESULTADO; ++i)
        items << (a.tiene(desde + i) ? a.entero(desde + i, PUNTOS) : -1);
    // The smallest size that includes a match total. With two seats it is 2 + 10 + 1 = 13 and the
    // total is field 12; with four seats it is 14 and the total is field 13.
    const int conTotal = desde + LimitesRumy::ITEMS_RESULTADO + 1;
    if (a.size() < conTotal)
        d->rumy_resultadoMano(countdown, columna, items);
    else
        d->rumy_resultadoManoTotalPartido(countdown, columna, items, a.entero(conTotal - 1, PUNTOS));
}

void RumyDealer::cbCartasRestantesMazo(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 1))
        return;
    d->rumy_cartasRestantesMazo(ArgumentosMensaje(e.data).entero(0, LimitesRumy::CARTAS_MANO));
}

void RumyDealer::cbLlevaMuerto(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    if (Jugador* j = jugadorDe(ArgumentosMensaje(e.data).texto(0), e))
        d->rumy_llevaMuerto(j);
}

void RumyDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // The fields are handed over as they came; their meaning is left to the delegate.
    if (RumyDelegate* d = rumyDelegate())
        d->rumy_habilitarPeticiones(e.data);
}

void RumyDealer::cbAccionJugador(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a.texto(0), e);
    if (!j)
        return;
    // Field 0 is the player, field 1 the action, and what starts at field 2 depends on both: cards
    // for the user's own draw, at most a number for someone else's.
    const bool yo = Usuario::soyYo(j);
    const QString accion = a.texto(1);
    if (accion == RumyNetMsg::PARAM_ROBAR_CARTA) {
        if (yo) {
            d->rumy_robarCartas(LectorCartas::leerLista(e.data, 2));
            return;
        }
        // The number in the message wins, then the table's own cards per turn, and one card when
        // neither is available.
        int cantidad = 1;
        if (a.hay(3)) {
            cantidad = a.entero(2, LimitesRumy::CARTAS_ROBADAS);
        } else if (const Mesa* m = mesaDe(d)) {
            cantidad = RumyMesaRules::cartasPorTurno(*m);
        }
        d->rumy_otroRobaCartas(j, cantidad);
    } else if (accion == RumyNetMsg::PARAM_ROBAR_POZO) {
        // For another player the list is left empty, even if the message had cards in it.
        d->rumy_robarPozo(j, yo ? LectorCartas::leerLista(e.data, 2) : QList<Carta>{});
    } else if (accion == RumyNetMsg::PARAM_TIRAR_CARTA) {
        Carta c;
        // A discard that cannot be read in full is not reported, so the delegate never gets the
        // default card `c`.
        if (LectorCartas::leer(e.data, 2, c))
            d->rumy_tirarCarta(j, c);
        else
            qCDebug(lcDealer) << "discard notice skipped: no whole card";
    }
}

void RumyDealer::cbPozoMuerto(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    // The letter in field 0 picks the call, and the cards start at field 2 for both. Any other
    // letter is ignored.
    const QString tipo = ArgumentosMensaje(e.data).texto(0);
    if (tipo == u"M")
        d->rumy_muertoRobado(LectorCartas::leerLista(e.data, 2));
    else if (tipo == u"P")
        d->rumy_cartasPozo(LectorCartas::leerLista(e.data, 2));
}

void RumyDealer::cbCantidadMuertos(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 1))
        return;
    d->rumy_cantidadMuertos(ArgumentosMensaje(e.data).entero(0, LimitesRumy::MUERTOS));
}

void RumyDealer::cbPuntajeActualMano(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    d->rumy_puntajeActualMano(a.entero(0, PUNTOS), a.entero(1, PUNTOS));
}

void RumyDealer::cbBajadaMinima(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 1))
        return;
    const ArgumentosMensaje a(e.data);
    // The order is swapped, and a lone field is the second argument: "50" gives (0, 50), while
    // "50", "30" gives (30, 50).
    const int puntos = a.size() == 1 ? 0 : a.entero(1, PUNTOS);
    d->rumy_bajadaMinima(puntos, a.entero(0, PUNTOS));
}

void RumyDealer::cbRollback(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    if (Jugador* j = jugadorDe(a.texto(0), e))
        d->rumy_rollback(j, a.texto(1));
}

void RumyDealer::cbColocarCartas(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    // Three fields are enough: a message without any cards is still reported, with two empty
    // lists.
    if (!d || e.data.size() <= 2)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a.texto(0), e);
    if (!j)
        return;
    QList<Carta> cartas;
    QList<bool> nuevas;
    // Cards start at field 3 in groups of four, and an incomplete group at the end is left out.
    // With 12 fields, the groups at 3 and 7 are read and field 11 is ignored.
    for (qsizetype i = 3; i + LimitesRumy::CAMPOS_CARTA_COLOCADA <= e.data.size();
         i += LimitesRumy::CAMPOS_CARTA_COLOCADA) {
        Carta c;
        if (!LectorCartas::leer(e.data, i, c)) {
            // Skipping before either append keeps `cartas` and `nuevas` the same length, so that
            // index n means the same card in both.
            qCDebug(lcDealer) << "added card at" << i << "dropped: not a whole, known card";
            continue;
        }
        cartas << c;
        // The fourth field of the group is the new flag, and only the value 1 counts as new.
        nuevas << (a.entero(int(i) + 3, LimitesDealer::MARCA) == 1);
    }
    d->rumy_colocarCartas(j, a.entero(1, LimitesDealer::MARCA), a.entero(2, LimitesDealer::MARCA), cartas,
                          nuevas);
}

void RumyDealer::cbExponerJuego(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d)
        return;
    if (e.data.size() <= 2) { // the user's meld was refused
        // The null player is the sign of the refusal, so a delegate has to test it before using
        // it.
        d->rumy_exponerJuego(nullptr, 0, 0, {});
        return;
    }
    const ArgumentosMensaje a(e.data);
    if (Jugador* j = jugadorDe(a.texto(0), e))
        d->rumy_exponerJuego(j, a.entero(1, LimitesDealer::MARCA), a.entero(2, LimitesDealer::MARCA),
                             LectorCartas::leerLista(e.data, 3));
}

void RumyDealer::cbPuntajeTotalMano(const ComunicacionEvent& e)
{
    RumyDelegate* d = rumyDelegate();
    if (!d || corto(e, 4))
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = jugadorDe(a.texto(0), e);
    if (!j)
        return;
    // Field 1 belongs to the named player's side and field 3 to the other. The delegate expects
    // the user's side first: with 120 and 80 it gets (120, 80) if the named player is the user or
    // the partner, otherwise (80, 120).
    const int suyo = a.entero(1, PUNTOS);
    const int otro = a.entero(3, PUNTOS);
    // The partner's total is the user's side's total too.
    if (Usuario::soyYo(j) || esCompanero(mesaDe(d), j))
        d->rumy_puntajeTotalMano(suyo, otro);
    else
        d->rumy_puntajeTotalMano(otro, suyo);
}

void RumyDealer::cbNuevoValorUsuario(const ComunicacionEvent& e, void (*escribir)(double))
{
    // The user must be configured before anything is written, since the player object is used
    // below without a null test.
    if (corto(e, 2) || !Usuario::configurado())
        return;
    // An optional keeps a missing value apart from a real zero, which is written like any other
    // number.
    const std::optional<double> valor = ArgumentosMensaje(e.data).numeroPresente(1);
    if (!valor) {
        qCDebug(lcDealer) << "message" << e.type << "skipped: no new value";
        return;
    }
    // The value is stored before the event goes out, so that listeners reading the user see the
    // new one.
    escribir(*valor);
    Jugador* yo = Usuario::jugador();
    yo->dispatchEvent(JugadorEvent(QString::fromLatin1(Jugador::EVENT_UPDATED), yo));
}

void RumyDealer::cbDiferenciaRanking(const ComunicacionEvent& e)
{
    cbNuevoValorUsuario(e, &Usuario::setElo);
}

void RumyDealer::cbDiferenciaSaldo(const ComunicacionEvent& e)
{
    cbNuevoValorUsuario(e, &Usuario::setSaldo);
}
