/*
 * Carries conga messages between the server link and the table scene. One list pairs each incoming
 * message code with a handler, and both set-up and tear-down walk it. A handler finds the linked
 * scene, reads and checks the arguments, turns player ids into Jugador pointers where it needs
 * them, and makes the matching netConga_ call; with no conga scene linked it does nothing. In the
 * other direction, the request methods flatten words, cards and meld numbers into a string list
 * and pass it to enviar under a message code.
 */
#include "conga/CongaDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "config/Usuario.h"
#include "conga/CongaNetMsg.h"
#include "conga/CongaScene.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LecturaMensaje.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"

#include <cmath>

namespace {

using CE = ComunicacionEventJuego;
using LimitesDealer::CUENTA;
using LimitesDealer::PUNTOS;

// Binds the family's name to the shared length check. Handlers that read arguments with at()
// return when this is true, since at() on a missing index is not allowed.
bool corto(const ComunicacionEvent& e, int n)
{
    return LecturaMensaje::corto(e, n, "conga");
}

} // namespace

CongaDealer::CongaDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : NetDealer(std::move(enlace), parent)
{
}

CongaScene* CongaDealer::congaGameDelegate() const
{
    // The cast gives null both when no delegate is linked and when it is another kind of scene, so
    // callers have a single test to make.
    return dynamic_cast<CongaScene*>(mesaDelegate());
}

// In the order set-up adds them.
const std::array<CongaDealer::Escucha, CongaDealer::CANT_ESCUCHAS>& CongaDealer::escuchas()
{
    // Built once, on the first call. The size is fixed by CANT_ESCUCHAS: an extra entry does not
    // compile, but a missing one leaves a last element with an empty code and a null handler, so
    // the constant must change together with the list.
    static const std::array<Escucha, CANT_ESCUCHAS> lista{{
        {CE::EVENT_REPARTO_CARTAS, &CongaDealer::cbRepartoCartas},
        {CE::EVENT_MUESTRA, &CongaDealer::cbMuestra},
        {CE::EVENT_HABILITAR_PETICIONES, &CongaDealer::cbHabilitarPeticiones},
        {CE::EVENT_AVISO_ACCION, &CongaDealer::cbAvisoAccion},
        {CE::EVENT_PUNTOS_RONDA, &CongaDealer::cbPuntos},
        {CE::EVENT_CANTIDAD_CARTAS_MAZO, &CongaDealer::cbCantCartasMazo},
        {CE::EVENT_EXPONER_JUEGO, &CongaDealer::cbExponerJuego},
        {CE::EVENT_COLOCAR_CARTAS_JUEGO, &CongaDealer::cbColocarCartas},
        {CongaNetMsg::MSG_VALIDATE, &CongaDealer::cbValidate},
        {CE::EVENT_CANTIDAD_CARTAS_JUGADOR, &CongaDealer::cbCantidadCartas},
        {CE::EVENT_GANADOR, &CongaDealer::cbGanador},
        {CE::EVENT_GANADOR_POR_ABANDONO, &CongaDealer::cbGanadorAbandono},
        {CE::EVENT_PERDEDORES, &CongaDealer::cbPerdedores},
        {CE::EVENT_AVISO_CONGA, &CongaDealer::cbAvisoConga},
        {CE::EVENT_RESPUESTA_REENGANCHE, &CongaDealer::cbRespuestaReenganche},
        {CE::EVENT_ESPERANDO_REENGANCHE, &CongaDealer::cbEsperandoReenganche},
        {CE::EVENT_REENGANCHE, &CongaDealer::cbReenganche},
        {CE::EVENT_CANTIDAD_REENGANCHES, &CongaDealer::cbCantidadReenganches},
        {CE::EVENT_DIO_VUELTA_MAZO, &CongaDealer::cbVueltaMazo},
        {CE::EVENT_AVISO_MAZO_AGOTADO_ULTIMA_VEZ, &CongaDealer::cbMazoAgotadoUltima},
        {CE::EVENT_AVISO_BONUS_CONGA, &CongaDealer::cbAvisoBonusConga},
        {CE::EVENT_GANADORES_ORDENADOS, &CongaDealer::cbGanadoresOrdenados},
        {CE::EVENT_POZO_APUESTA, &CongaDealer::cbPozoApuesta},
    }};
    return lista;
}

void CongaDealer::setUpConga()
{
    // The list names the base methods, yet a call through a pointer to a virtual method still
    // reaches the override. A subclass that replaces a handler therefore needs no new
    // registration.
    for (const Escucha& x : escuchas())
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

void CongaDealer::tearDownCongaGame()
{
    // Removal goes by code alone. Walking the same list as set-up ensures that no code registered
    // there is left behind.
    for (const Escucha& x : escuchas())
        dejarDeEscuchar(x.codigo);
}

// ---- requests ----

void CongaDealer::enviarPeticion(QLatin1StringView palabra, const std::optional<Carta>& carta)
{
    // Turns the constant's view into a QString so that the call picks the other overload, where
    // the arguments are built.
    enviarPeticion(QString(palabra), carta);
}

void CongaDealer::enviarPeticion(const QString& palabra, const std::optional<Carta>& carta)
{
    // The word comes first, then the card's suit, value and deck. A discard with its card gives
    // four arguments, while a pass gives just one.
    QStringList args{palabra};
    if (carta)
        args << CongaNetMsg::aCampos({*carta});
    enviar(CongaNetMsg::MSG_PETICION, args);
}

void CongaDealer::enviarCortar(const QString& texto)
{
    // An empty result means the text was refused, and the whole request is dropped rather than
    // sent in part. A good text keeps its closing empty field: one card written as suit|7|0| gives
    // four fields, so the request has five arguments with the word.
    const QStringList campos = CongaNetMsg::camposCorte(texto);
    if (campos.isEmpty()) {
        qCDebug(lcDealer) << "cut request not sent: malformed cut text";
        return;
    }
    enviar(CongaNetMsg::MSG_PETICION, QStringList{QString(CongaNetMsg::PARAM_CORTAR)} << campos);
}

void CongaDealer::enviarBajar(const QString& texto)
{
    // The text travels as a single argument after the word; unlike the cut, it is not split into
    // fields here.
    enviar(CongaNetMsg::MSG_PETICION, {QString(CongaNetMsg::PARAM_BAJAR_JUEGO), texto});
}

void CongaDealer::bajarJuego(const QStringList& lista)
{
    enviar(CongaNetMsg::MSG_BAJAR_JUEGO, lista);
}

void CongaDealer::colocarCartas(int juego, const QStringList& lista)
{
    // The meld number goes first here. In the incoming message of the same code it is the third
    // argument, after the two players, so the two layouts must not be mixed.
    enviar(CongaNetMsg::MSG_COLOCAR_CARTAS, QStringList{QString::number(juego)} << lista);
}

void CongaDealer::enviarJuegoAValidarV2(const QList<Carta>& cartas, int juego)
{
    // Each card adds three fields, so two cards for meld 4 make seven arguments, and the same two
    // cards with -1 make six.
    QStringList args;
    if (juego != -1)
        args << QString::number(juego);
    args << CongaNetMsg::aCampos(cartas);
    enviar(CongaNetMsg::MSG_VALIDATE, args);
}

void CongaDealer::enviarCartasValidar(const QString& texto)
{
    // Shares its code with enviarJuegoAValidarV2, but the cards go as one ready-made text in one
    // argument instead of one argument per field.
    enviar(CongaNetMsg::MSG_VALIDATE, {texto});
}

void CongaDealer::enviarLevantarJuego(int juego)
{
    enviar(CongaNetMsg::MSG_INVALIDATE, {QString::number(juego)});
}

void CongaDealer::enviarRespuestaReenganche(const QString& respuesta)
{
    enviar(CongaNetMsg::MSG_RESPUESTA_REENGANCHE, {respuesta});
}

// ---- errors ----

void CongaDealer::onError(const QString& errorText, const QString& parametro, const QStringList& resto)
{
    // The scene is looked up only after the base call, so a scene unlinked during the common
    // routing gets no error call.
    NetDealer::onError(errorText, parametro, resto);
    if (CongaScene* d = congaGameDelegate())
        d->error_accionError(errorText);
}

// ---- handlers ----

Jugador* CongaDealer::jugadorDe(const QString& id, const ComunicacionEvent& e)
{
    return LecturaMensaje::jugador(id, e, "conga");
}

void CongaDealer::cbRepartoCartas(const ComunicacionEvent& e)
{
    // The result is not tested: if no card could be read, the scene still gets the deal, with an
    // empty list.
    if (CongaScene* d = congaGameDelegate())
        d->netConga_repartirCartas(CongaNetMsg::leerReparto(e.data));
}

void CongaDealer::cbMuestra(const ComunicacionEvent& e)
{
    // Three forms share this code. No arguments empty the pile, a card alone sets the shown card,
    // and a card followed by a player id adds it on behalf of that player.
    CongaScene* d = congaGameDelegate();
    if (!d)
        return;
    // A message without arguments may arrive as one empty argument.
    if (e.data.isEmpty() || (e.data.size() == 1 && e.data.first().isEmpty())) {
        d->netConga_limpiarPozo();
        return;
    }
    // Only the first three arguments are looked at, with a fixed step of three. A card sent
    // without its deck is thus incomplete, and the message is skipped.
    const QList<Carta> cartas = CongaNetMsg::leerCartas(e.data.mid(0, 3), 0, 3);
    if (cartas.isEmpty()) {
        qCDebug(lcDealer) << "1007 skipped: no card" << e.data;
        return;
    }
    if (e.data.size() >= 4) {
        // When the id gives no player, the card is dropped instead of being passed on without one.
        // The scene treats a card without a player as a fresh start and clears the hand view
        // first.
        if (Jugador* j = jugadorDe(e.data.at(3), e))
            d->netConga_setMuestra(cartas.first(), j);
        return;
    }
    d->netConga_setMuestra(cartas.first());
}

void CongaDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    // Each argument is a word that enables one action, so the words CM and RC together allow
    // drawing from the deck and from the pile. Words that match none of the branches are ignored.
    CongaScene* d = congaGameDelegate();
    for (const QString& p : e.data) {
        if (!d)
            return;
        if (p == CongaNetMsg::PARAM_TIRAR_CARTA)
            d->netConga_habilitarTirarCarta();
        else if (p == CongaNetMsg::PARAM_CARTA_MAZO)
            d->netConga_habilitarRobarMazo();
        else if (p == CongaNetMsg::PARAM_ROBAR_CARTA)
            d->netConga_habilitarRobarMuestra();
        else if (p == CongaNetMsg::PARAM_CORTAR)
            d->netConga_habilitarCortar();
        else if (p == CongaNetMsg::PARAM_BAJAR_JUEGO)
            d->netConga_habilitarBajarJuegos();
        else if (p == CongaNetMsg::PARAM_COLOCAR)
            d->netConga_habilitarColocar();
        else if (p == CongaNetMsg::PARAM_PASAR)
            d->netConga_habilitarPasar();
        // The call just made may have unlinked or destroyed the scene. Looking it up again before
        // the next word keeps the loop from using an old pointer.
        d = congaGameDelegate();
    }
}

void CongaDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    // Argument 0 is the player and argument 1 the action word; a card, when there is one, starts
    // at argument 2. Unknown words fall through all branches and do nothing.
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    Jugador* j = jugadorDe(e.data.at(0), e);
    if (!j)
        return;
    const QString& accion = e.data.at(1);
    const bool usuario = Usuario::soyYo(j);
    // The card of arguments 3 and 4, deck "0" unless a fifth argument gives one.
    auto carta = [&e]() -> std::optional<Carta> {
        // mid() takes what exists, so missing fields make the list shorter. With suit and 7
        // present, the fields become suit, 7, 0; with no card at all only the added 0 remains,
        // which is no whole card, and the result is empty.
        QStringList campos = e.data.mid(2, 2);
        campos << (e.data.size() > 4 ? e.data.at(4) : QStringLiteral("0"));
        const QList<Carta> c = CongaNetMsg::leerCartas(campos, 0, 3);
        if (c.isEmpty()) {
            qCDebug(lcDealer) << "1011 skipped: no card" << e.data;
            return std::nullopt;
        }
        return c.first();
    };
    if (accion == CongaNetMsg::PARAM_ROBAR_CARTA) {
        if (const auto c = carta())
            d->netConga_avisoRobaCarta(*c, j);
    } else if (accion == CongaNetMsg::PARAM_CARTA_MAZO) {
        // The drawn card is looked at only for the user and only when suit and value are present.
        // In the other cases, including a user's card that cannot be read, the draw is still shown
        // as one without a face, so the table does not miss it.
        const std::optional<Carta> c = usuario && e.data.size() > 3 ? carta() : std::nullopt;
        if (c)
            d->netConga_avisoCartaMazoUsuario(*c);
        else
            d->netConga_avisoCartaMazoJugador(j);
    } else if (accion == CongaNetMsg::PARAM_TIRAR_CARTA) {
        // A discard has no faceless form, so without a readable card nothing is shown for either
        // kind of player.
        const auto c = carta();
        if (!c)
            return;
        if (usuario)
            d->netConga_avisoTiraCartaUsuario(*c);
        else
            d->netConga_avisoTiraCartaJugador(*c, j);
    } else if (accion == CongaNetMsg::PARAM_CORTAR) {
        // A cut carries no card in this message; only who made it decides the call.
        if (usuario)
            d->netConga_avisoCortaUsuario();
        else
            d->netConga_avisoCortaJugador(j);
    }
}

void CongaDealer::cbPuntos(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_setPuntaje(j, ArgumentosMensaje(e.data).entero(1, PUNTOS));
}

void CongaDealer::cbCantCartasMazo(const ComunicacionEvent& e)
{
    if (CongaScene* d = congaGameDelegate())
        d->netConga_cantCartasMazo(ArgumentosMensaje(e.data).entero(0, CUENTA));
}

void CongaDealer::cbExponerJuego(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    // A meld number that is no number would read as 0 and merge melds (needed by conga2).
    const std::optional<int> numero = ArgumentosMensaje(e.data).enteroEn(1, PUNTOS);
    // Tested before the player is looked up, so a bad number ends the message whatever its id
    // says.
    if (!numero) {
        qCDebug(lcDealer) << "1014 skipped: the meld number is no number";
        return;
    }
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_avisoExponerJuego(j, *numero, CongaNetMsg::leerJuegoExpuesto(e.data));
}

void CongaDealer::cbColocarCartas(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || e.data.size() <= 2) {
        qCDebug(lcDealer) << "1015 skipped: too few arguments";
        return;
    }
    // The arguments are the player who places, the owner of the meld, the meld number, and then
    // the cards. Exactly three arguments pass the length check and give an empty card list.
    const std::optional<int> numero = ArgumentosMensaje(e.data).enteroEn(2, PUNTOS);
    if (!numero) {
        qCDebug(lcDealer) << "1015 skipped: the meld number is no number";
        return;
    }
    Jugador* coloca = jugadorDe(e.data.at(0), e);
    Jugador* dueno = jugadorDe(e.data.at(1), e);
    // Both players are needed, since one may place cards on another's meld. If either is missing
    // the whole message is dropped.
    if (!coloca || !dueno)
        return;
    const QList<Carta> cartas = CongaNetMsg::leerColocadas(e.data);
    // Runs parallel to the card list: entry i tells whether card i was just placed. It is built
    // from the cards that were read, not from the raw arguments, so a dropped card cannot shift
    // the two lists against each other.
    QList<bool> nuevas;
    nuevas.reserve(cartas.size());
    for (const Carta& c : cartas)
        nuevas << c.nueva;
    d->netConga_avisoColocar(coloca, dueno, *numero, cartas, nuevas);
}

void CongaDealer::cbValidate(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    const std::optional<int> numero = a.enteroEn(0, PUNTOS);
    if (!numero) {
        qCDebug(lcDealer) << "1016 skipped: the meld number is no number";
        return;
    }
    // Only the number 1 in the second argument counts as valid. The cards follow in fixed triples:
    // 2, 1, suit, 7, 0 means that meld 2 is valid and holds one card. No step is worked out here,
    // unlike for exposed melds.
    d->netConga_avisoValidarJuego(*numero, a.entero(1, PUNTOS) == 1, CongaNetMsg::leerCartas(e.data, 2, 3));
}

void CongaDealer::cbCantidadCartas(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_numeroCartasJugador(j, ArgumentosMensaje(e.data).entero(1, CUENTA));
}

void CongaDealer::cbGanador(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d)
        return;
    bool gano = false;
    // The message is read now, because the event is only borrowed for this call, and just the
    // scene call waits. Messages handled during the 2000 ms therefore reach the scene before the
    // winners do. The flag is filled in by reference.
    const QList<Jugador*> lista = LecturaMensaje::jugadores(e, gano);
    // The call belongs to the scene: a scene destroyed meanwhile gets nothing; a torn-down one
    // ignores it.
    QPointer<CongaScene> escena = d;
    platform::Services::scheduler().callLater(
        DEMORA_GANADORES_MS,
        [escena, lista, gano] {
            if (escena)
                escena->netConga_ganadores(lista, gano);
        },
        d);
}

void CongaDealer::cbGanadorAbandono(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d)
        return;
    bool gano = false;
    const QList<Jugador*> lista = LecturaMensaje::jugadores(e, gano);
    // Unlike a normal win, this goes to the scene at once, with no delay.
    d->netConga_ganadoresAbandono(lista, gano);
}

void CongaDealer::cbPerdedores(const ComunicacionEvent& e)
{
    for (const QString& id : e.data) {
        // Looked up again for each loser, because handling the previous one may have unlinked the
        // scene.
        CongaScene* d = congaGameDelegate();
        if (!d)
            return;
        // An empty id is passed over and the rest of the list still counts; elsewhere an empty id
        // ends the handler.
        if (id.isEmpty())
            continue;
        d->netConga_avisoPerdedor(JugadoresOnline::getById(id));
    }
}

void CongaDealer::cbAvisoConga(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 1))
        return;
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_avisoConga(j);
}

void CongaDealer::cbRespuestaReenganche(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 1))
        return;
    // value() gives an empty string when the second argument is missing, so a message with only
    // the player reads as a refusal instead of failing.
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_avisoRespuestaReenganche(j, e.data.value(1) == u"1");
}

void CongaDealer::cbEsperandoReenganche(const ComunicacionEvent&)
{
    if (CongaScene* d = congaGameDelegate())
        d->netConga_avisoEsperandoReenganche();
}

void CongaDealer::cbReenganche(const ComunicacionEvent& e)
{
    if (CongaScene* d = congaGameDelegate()) {
        const ArgumentosMensaje a(e.data);
        // The first argument is a points value, the second the number of re-entries left; each is
        // read within its own limit.
        d->netConga_avisoReenganche(a.entero(0, PUNTOS), a.entero(1, CUENTA));
    }
}

void CongaDealer::cbCantidadReenganches(const ComunicacionEvent& e)
{
    if (CongaScene* d = congaGameDelegate())
        d->netConga_avisoCantidadReenganches(ArgumentosMensaje(e.data).entero(0, CUENTA));
}

void CongaDealer::cbVueltaMazo(const ComunicacionEvent&)
{
    if (CongaScene* d = congaGameDelegate())
        d->netConga_avisoVueltaMazo();
}

void CongaDealer::cbMazoAgotadoUltima(const ComunicacionEvent&)
{
    if (CongaScene* d = congaGameDelegate())
        d->netConga_avisoMazoAgotadoUltimaVez();
}

void CongaDealer::cbAvisoBonusConga(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d || corto(e, 2))
        return;
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netConga_avisoBonus(j, ArgumentosMensaje(e.data).entero(1, PUNTOS));
}

void CongaDealer::cbGanadoresOrdenados(const ComunicacionEvent& e)
{
    // The arguments go on unread; neither this class nor the scene interprets them before they
    // reach the table frame.
    if (CongaScene* d = congaGameDelegate())
        d->netConga_ganadoresOrdenados(e.data);
}

void CongaDealer::cbPozoApuesta(const ComunicacionEvent& e)
{
    CongaScene* d = congaGameDelegate();
    if (!d)
        return;
    const std::optional<double> v = ArgumentosMensaje(e.data).numeroPresente(0);
    // The amount is a floating-point number, so besides a missing value, infinity and not-a-number
    // must be kept from the display.
    if (!v || !std::isfinite(*v)) {
        qCDebug(lcDealer) << "1041 skipped: no finite amount";
        return;
    }
    d->netConga_avisoPozoApuesta(*v);
}
