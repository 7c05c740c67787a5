/*
 * Turns the server's trick messages into calls on the table scene, and card plays and trump
 * choices into requests. setUpTrickGame registers a handler for each row of the escuchas table and
 * tearDownTrickGame drops the same codes. A handler looks the scene up afresh, reads its arguments
 * and makes its call, or gives up when the scene or a needed argument is not there. Winners and
 * hand scores are shown late, through the scene's diferir, so their players wait in QPointers.
 */
#include "trickgame/TrickGameDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LecturaMensaje.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "trickgame/LimitesTrick.h"
#include "trickgame/TrickGameFactory.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/TrickGameNetMsg.h"

#include <QPointer>

namespace {

using CE = ComunicacionEventJuego;

// A delayed call must not keep bare pointers: a player deleted during the wait becomes null here
// instead of dangling.
QList<QPointer<Jugador>> retener(const QList<Jugador*>& jugadores)
{
    return QList<QPointer<Jugador>>(jugadores.begin(), jugadores.end());
}

// The other half of retener, run when the delay is over. Players deleted meanwhile are left out,
// so the result can be shorter than the list captured.
QList<Jugador*> vivos(const QList<QPointer<Jugador>>& lista)
{
    QList<Jugador*> r;
    for (const QPointer<Jugador>& j : lista)
        if (j)
            r << j.data();
    return r;
}

} // namespace

TrickGameDealer::TrickGameDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : NetDealer(std::move(enlace), parent)
{
}

// None covers two cases: no delegate at all, and a delegate that is some other kind of scene.
TrickGameMesaScene* TrickGameDealer::trickGameDelegate() const
{
    return dynamic_cast<TrickGameMesaScene*>(mesaDelegate());
}

// In the order set-up adds them.
const std::array<TrickGameDealer::Escucha, TrickGameDealer::CANT_ESCUCHAS>& TrickGameDealer::escuchas()
{
    // CANT_ESCUCHAS has to match the rows. One row too many does not compile, but one too few
    // does, and leaves a blank code with a null handler at the end.
    static const std::array<Escucha, CANT_ESCUCHAS> lista{{
        {CE::EVENT_REPARTIDOR, &TrickGameDealer::cbRepartidor},
        {CE::EVENT_REPARTO_CARTAS, &TrickGameDealer::cbRepartoCartas},
        {CE::EVENT_HABILITAR_PETICIONES, &TrickGameDealer::cbHabilitarPeticiones},
        {CE::EVENT_AVISO_ACCION, &TrickGameDealer::cbAvisoAccion},
        {CE::EVENT_GANADOR_MANO, &TrickGameDealer::cbGanadorMano},
        {CE::EVENT_PUNTOS_CONTRATO, &TrickGameDealer::cbPuntosContrato},
        {CE::EVENT_RESULTADOS_MANO, &TrickGameDealer::cbResultadosMano},
        {CE::EVENT_MUESTRA, &TrickGameDealer::cbMuestra},
        {CE::EVENT_GANADOR, &TrickGameDealer::cbGanador},
        {CE::EVENT_GANADOR_POR_ABANDONO, &TrickGameDealer::cbGanadorAbandono},
        {CE::EVENT_AVISO_DIFERENCIA_RANKING_PARTIDO, &TrickGameDealer::cbDiferenciaRanking},
        {CE::EVENT_AVISO_DIFERENCIA_SALDO_PARTIDO, &TrickGameDealer::cbDiferenciaSaldo},
    }};
    return lista;
}

void TrickGameDealer::setUpTrickGame()
{
    // The rows point to virtual members, so a game's override runs without a row of its own.
    for (const Escucha& x : escuchas())
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

void TrickGameDealer::tearDownTrickGame()
{
    for (const Escucha& x : escuchas())
        dejarDeEscuchar(x.codigo);
}

// ---- requests ----

void TrickGameDealer::tirarCarta(const Carta& carta)
{
    // Suit before value, the same order in which leerCartas reads its pairs.
    enviar(TrickGameNetMsg::MSG_PETICION, {carta.palo, carta.valor});
}

void TrickGameDealer::enviarNuevaMuestra(const QString& palo)
{
    enviar(TrickGameNetMsg::MSG_NUEVA_MUESTRA, {palo});
}

// ---- readers ----

LectorCartas::Baraja TrickGameDealer::baraja()
{
    // registrada() is asked first because registrado() yields a reference and so cannot answer
    // "none". The deck is looked up on each call, never stored.
    const auto* f =
        Factory::registrada() ? dynamic_cast<const TrickGameFactory*>(&Factory::registrado()) : nullptr;
    return f ? f->barajaCartas() : LectorCartas::Baraja::PokerYEspanola;
}

QList<Carta> TrickGameDealer::leerCartas(const QStringList& args, int desde)
{
    // Never more pairs are read than a list may keep.
    const qsizetype hasta = qMin<qsizetype>(args.size(), desde + qsizetype(LimitesTrick::MAX_CARTAS) *
                                                                     LimitesTrick::CAMPOS_CARTA);
    // With `desde` 1 the limit is 1 + 54 * 2 = 109, so a message of 120 arguments keeps indexes 1
    // to 108, which is 54 pairs. A shorter message keeps its own size and is not cut.
    if (hasta < args.size())
        qCDebug(lcDealer) << "trick card list cut at" << LimitesTrick::MAX_CARTAS << "cards";
    // The cut keeps the front of the list, so `desde` still points at the same argument.
    return LectorCartas::leerLista(args.mid(0, hasta), desde, LectorCartas::trick(baraja()));
}

Jugador* TrickGameDealer::jugadorDe(const QString& id, const ComunicacionEvent& e)
{
    return LecturaMensaje::jugador(id, e, "trick");
}

// Only the start counts: "-3" and "7x" pass, while "", "+" and "x7" do not.
bool TrickGameDealer::esNumero(const QString& texto)
{
    qsizetype i = 0;
    if (i < texto.size() && (texto.at(i) == u'-' || texto.at(i) == u'+'))
        ++i;
    return i < texto.size() && texto.at(i).isDigit();
}

// ---- handlers ----

void TrickGameDealer::cbDiferenciaRanking(const ComunicacionEvent&) {}

void TrickGameDealer::cbDiferenciaSaldo(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    const std::optional<double> diferencia = a.numeroPresente(0);
    const std::optional<double> saldo = a.numeroPresente(1);
    // This runs before the new balance is stored, so a missing balance shows as the one the user
    // already had.
    if (TrickGameMesaScene* d = trickGameDelegate())
        d->netTrick_diferenciaSaldo(diferencia.value_or(0), saldo.value_or(Usuario::saldo()));
    // A balance that is no number must not read as 0.
    if (!saldo) {
        qCDebug(lcDealer) << "balance change" << e.type << "leaves the balance: no number";
        return;
    }
    // The user's player is used below without a null test, so this check has to come first.
    if (!Usuario::configurado())
        return;
    // Both copies of the balance are written before the event goes out, so its listeners read the
    // new figure.
    Usuario::setSaldo(*saldo);
    Jugador* yo = Usuario::jugador();
    yo->data().saldo = *saldo;
    yo->dispatchEvent(JugadorEvent(QString::fromLatin1(Jugador::EVENT_UPDATED), yo));
}

void TrickGameDealer::cbGanadorAbandono(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    if (!d)
        return;
    // Shown at once, unlike cbGanador, so plain pointers are enough here.
    bool gano = false;
    const QList<Jugador*> lista = LecturaMensaje::jugadores(e, gano);
    d->netTrick_ganadoresAbandono(lista, gano);
}

void TrickGameDealer::cbGanador(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    if (!d)
        return;
    bool gano = false;
    const QList<QPointer<Jugador>> lista = retener(LecturaMensaje::jugadores(e, gano));
    QPointer<TrickGameMesaScene> escena = d;
    // Everything is captured by value because the message is out of reach by the time this runs.
    // The scene cancels the call at its tear-down.
    d->diferir(LimitesTrick::DEMORA_GANADORES_MS, [escena, lista, gano] {
        if (escena)
            escena->netTrick_ganadores(vivos(lista), gano);
    });
}

void TrickGameDealer::cbMuestra(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    // Bids and trump choices share code 1007, and a leading number marks a bid: "3" is skipped
    // here, a suit goes on to be read.
    if (!a.hay(1) || esNumero(a.texto(0))) {
        qCDebug(lcDealer) << "trump message skipped: bid data or no suit";
        return;
    }
    if (const std::optional<Carta> c =
            LectorCartas::cartaEn(e.data, 0, LectorCartas::triunfo(baraja()), "1007"))
        d->netTrick_setMuestra(*c);
}

// The first argument is a time in milliseconds. Each later one is either the replay mark or an
// entry such as "7:10+5=15": player id, the parts of the score, and a total that is dropped.
void TrickGameDealer::cbPuntosContrato(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    if (!d || e.data.isEmpty())
        return;
    const ArgumentosMensaje a(e.data);
    // The division drops part seconds: 12500 gives 12, less the margin of 3, so the countdown
    // starts at 9.
    const int segundos = a.entero(0, LimitesDealer::CUENTA) / 1000 - LimitesTrick::MARGEN_SEGUNDOS_PUNTOS;
    bool reconexion = false;
    QList<QPointer<Jugador>> jugadores;
    QList<QStringList> valores;
    for (int i = 1; i < a.size(); ++i) {
        const QString entrada = a.texto(i);
        // The mark is accepted at any position after the time, so it must be tested before the
        // search for ':', which it does not contain.
        if (entrada == TrickGameNetMsg::PARAM_RECONEXION) {
            reconexion = true;
            continue;
        }
        const qsizetype dosPuntos = entrada.indexOf(u':');
        if (dosPuntos < 0) {
            // An entry without ':' discards the whole message, whereas an entry without a player,
            // below, loses only itself.
            qCDebug(lcDealer) << "hand scores skipped: an entry without ':'";
            return;
        }
        Jugador* j = jugadorDe(entrada.left(dosPuntos), e);
        if (!j)
            continue;
        const qsizetype igual = entrada.indexOf(u'=', dosPuntos + 1);
        // In "7:10+5=15" the ':' is at 1 and the '=' at 6, so 6 - 1 - 1 = 4 characters are taken,
        // "10+5". Without '=' the length is -1, which takes all the rest.
        const QString cuerpo = entrada.mid(dosPuntos + 1, igual < 0 ? -1 : igual - dosPuntos - 1);
        // The two lists run in parallel: entry i of one belongs to entry i of the other, so they
        // must grow together.
        jugadores << j;
        valores << cuerpo.split(u'+');
    }
    QPointer<TrickGameMesaScene> escena = d;
    d->diferir(LimitesTrick::DEMORA_PUNTOS_MS, [escena, segundos, jugadores, valores, reconexion] {
        if (!escena)
            return;
        // A player deleted during the wait is dropped together with his scores. Using vivos on the
        // players alone would shift the scores onto the wrong names.
        QList<Jugador*> quedan;
        QList<QStringList> suyos;
        for (qsizetype i = 0; i < jugadores.size(); ++i)
            if (jugadores.at(i)) {
                quedan << jugadores.at(i).data();
                suyos << valores.at(i);
            }
        escena->netTrick_puntosContrato(segundos, quedan, suyos, reconexion);
    });
}

void TrickGameDealer::cbResultadosMano(const ComunicacionEvent&) {}

// A player and a count (1004, 1028): an empty id is no player, a count that is no number 0.
void TrickGameDealer::jugadorYCuenta(const ComunicacionEvent& e,
                                     void (TrickGameMesaScene::*llamar)(Jugador*, int))
{
    // Both messages carry the same two fields, so the caller only names the scene method. Those
    // methods are virtual, so a game scene's override is the one called.
    TrickGameMesaScene* d = trickGameDelegate();
    if (!d)
        return;
    const ArgumentosMensaje a(e.data);
    Jugador* j = a.texto(0).isEmpty() ? nullptr : JugadoresOnline::getById(a.texto(0));
    (d->*llamar)(j, a.entero(1, LimitesTrick::CUENTA));
}

void TrickGameDealer::cbGanadorMano(const ComunicacionEvent& e)
{
    // No winner is a trick swept to the middle.
    jugadorYCuenta(e, &TrickGameMesaScene::netTrick_ganadorMano);
}

void TrickGameDealer::cbRepartidor(const ComunicacionEvent& e)
{
    jugadorYCuenta(e, &TrickGameMesaScene::netTrick_setRepartidor);
}

void TrickGameDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    // Other kinds of request are ignored here. A card permission whose list reads as empty still
    // reaches the scene and opens the play.
    if (!d || e.data.isEmpty() || e.data.first() != TrickGameNetMsg::PARAM_TIRAR_CARTA)
        return;
    d->netTrick_habilitarCartas(leerCartas(e.data, 1));
}

void TrickGameDealer::cbRepartoCartas(const ComunicacionEvent& e)
{
    // Argument 0 is not read; the cards start at 1, as in the permission message.
    if (TrickGameMesaScene* d = trickGameDelegate())
        d->netTrick_repartirCartas(leerCartas(e.data, 1));
}

void TrickGameDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    TrickGameMesaScene* d = trickGameDelegate();
    const ArgumentosMensaje a(e.data);
    if (!d)
        return;
    // Player id, suit and value are all needed.
    if (!a.hay(3)) {
        qCDebug(lcDealer) << "card played skipped: too few arguments";
        return;
    }
    // The card is read before the player is looked up, so an unreadable card ends the handler
    // without touching the registry.
    const std::optional<Carta> c = LectorCartas::cartaEn(e.data, 1, LectorCartas::trick(baraja()), "1011");
    if (!c)
        return;
    if (Jugador* j = jugadorDe(a.texto(0), e))
        d->netTrick_tirarCarta(j, *c);
}
