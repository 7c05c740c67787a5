/*
 * Turns the server's betting-round messages into calls on the table scene and sends the user's bet
 * the other way. setUpA2 links the handlers listed in escuchas and tearDownA2 unlinks that same
 * list, so a new message needs only its entry there and the right count. Each handler looks the
 * scene up afresh and does nothing without one. Fields are checked before the scene is called, and
 * nothing is remembered from one message to the next.
 */
#include "acedouce/AceDouceDealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "acedouce/AceDouceMesaScene.h"
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LectorCartas.h"
#include "core/net/LecturaMensaje.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "trickgame/TrickGameNetMsg.h"

#include <cmath>

namespace {

using CE = ComunicacionEventJuego;

constexpr auto PARAM_APUESTA = "B";

bool corto(const ComunicacionEvent& e, int n)
{
    return LecturaMensaje::corto(e, n, "ace-deuce");
}

} // namespace

AceDouceDealer::AceDouceDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent)
    : NetDealer(std::move(enlace), parent)
{
}

AceDouceMesaScene* AceDouceDealer::A2Delegate() const
{
    // The cast gives null both when there is no delegate and when the delegate is another family's
    // scene, so one null test in a handler covers both.
    return dynamic_cast<AceDouceMesaScene*>(mesaDelegate());
}

// In the order set-up adds them.
const std::array<AceDouceDealer::Escucha, AceDouceDealer::CANT_ESCUCHAS>& AceDouceDealer::escuchas()
{
    // Built on first use and shared by every dealer. The handlers are virtual, so a call through
    // these pointers still reaches a subclass's override.
    static const std::array<Escucha, CANT_ESCUCHAS> lista{{
        {CE::EVENT_REPARTIDOR, &AceDouceDealer::cbCleanAll},
        {CE::EVENT_REPARTO_CARTAS, &AceDouceDealer::cbAvisoAccion},
        {CE::EVENT_MUESTRA, &AceDouceDealer::cbAvisoDePozo},
        {CE::EVENT_HABILITAR_PETICIONES, &AceDouceDealer::cbHabilitarPeticiones},
        {CE::EVENT_GANADOR, &AceDouceDealer::cbTimerMano},
        {CE::EVENT_GANADOR_MANO, &AceDouceDealer::cbGanadorMano},
    }};
    return lista;
}

void AceDouceDealer::setUpA2()
{
    // The cast to the base handler type holds because the object that listens is this one, an
    // AceDouceDealer.
    for (const Escucha& x : escuchas())
        escuchar(x.codigo, static_cast<Manejador>(x.cb));
}

void AceDouceDealer::tearDownA2()
{
    for (const Escucha& x : escuchas())
        dejarDeEscuchar(x.codigo);
}

void AceDouceDealer::crearMesa(Mesa& mesa)
{
    mesa.setMaxJugadores(6);
    // The form writes the incognito flag first; a record without options still says "not
    // incognito" rather than sending nothing in its place.
    const QStringList params = mesa.params();
    // Options after the first are dropped: {"1", "x"} becomes {"1"} and an empty list becomes
    // {"0"}. The caller's own mesa is changed, before the base class reads it.
    mesa.setParams({params.isEmpty() ? QStringLiteral("0") : params.first()});
    NetDealer::crearMesa(mesa);
}

void AceDouceDealer::apostar(double monto)
{
    enviar(TrickGameNetMsg::MSG_PETICION, {QString::fromLatin1(PARAM_APUESTA), decimal(monto)});
}

int AceDouceDealer::segundosSiguienteMano(const QString& ms)
{
    bool ok = false;
    const double v = ms.trimmed().toDouble(&ok);
    // Qt reads "nan" and "inf" as numbers, so they are turned away here, ahead of the clamp and
    // the cast. For the rest, 5500 gives 4.5 and so 4, 500 gives -0.5 and so 0, and 0 gives -1.
    if (!ok || !std::isfinite(v))
        return 0;
    // Held to a day before the cast: a hostile figure never overflows.
    return int(std::trunc(std::clamp(v / 1000.0 - 1, -1.0, 86400.0)));
}

std::optional<Carta> AceDouceDealer::cartaDe(const QString& palo, const QString& valor)
{
    Carta c;
    if (!LectorCartas::leer({palo, valor}, 0, c, LectorCartas::A2))
        return std::nullopt;
    return c;
}

// ---- handlers ----

void AceDouceDealer::cbCleanAll(const ComunicacionEvent&)
{
    if (AceDouceMesaScene* s = A2Delegate())
        s->netA2_cleanAll();
}

void AceDouceDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    AceDouceMesaScene* s = A2Delegate();
    if (!s || corto(e, 3))
        return;
    const ArgumentosMensaje a(e.data);
    const QString lugar = a.texto(0);
    // An unknown place is dropped before the card is read, which lets the last branch below stand
    // for M without a test.
    if (lugar != QLatin1String("H") && lugar != QLatin1String("L") && lugar != QLatin1String("M"))
        return;
    const std::optional<Carta> carta = cartaDe(a.texto(1), a.texto(2));
    if (!carta) {
        qCDebug(lcDealer) << "ace-deuce card" << a.texto(1) << a.texto(2) << "skipped: not a French card";
        return;
    }
    if (lugar == QLatin1String("H"))
        s->netA2_setHI(*carta);
    else if (lugar == QLatin1String("L"))
        s->netA2_setLO(*carta);
    else
        s->netA2_setMID(*carta);
}

void AceDouceDealer::cbAvisoDePozo(const ComunicacionEvent& e)
{
    AceDouceMesaScene* s = A2Delegate();
    if (!s || corto(e, 1))
        return;
    s->netA2_avizoPozo(ArgumentosMensaje(e.data).numero(0));
}

void AceDouceDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    AceDouceMesaScene* s = A2Delegate();
    if (!s)
        return;
    // J and B both open the bet controls and C leads to the credits; a code that is none of these
    // hides the controls.
    const QString codigo = ArgumentosMensaje(e.data).texto(0);
    if (codigo == QLatin1String("J"))
        s->netA2_habilitarJugar();
    else if (codigo == QLatin1String("B"))
        s->netA2_habilitarApostar();
    else if (codigo == QLatin1String("C"))
        s->netA2_habilitarComprar();
    else
        s->netA2_habilitarNada();
}

void AceDouceDealer::cbTimerMano(const ComunicacionEvent& e)
{
    AceDouceMesaScene* s = A2Delegate();
    if (!s || corto(e, 1))
        return;
    s->netA2_nextMano(segundosSiguienteMano(e.data.at(0)));
}

void AceDouceDealer::cbGanadorMano(const ComunicacionEvent& e)
{
    AceDouceMesaScene* s = A2Delegate();
    if (!s || corto(e, 2))
        return;
    const ArgumentosMensaje a(e.data);
    // Results of other players are ignored. Usuario::ID is read only once a user is configured,
    // and an empty id never counts as a match.
    if (a.texto(0).isEmpty() || !Usuario::configurado() || a.texto(0) != Usuario::ID())
        return;
    // A result that cannot be read counts as 0, which the scene words as a draw.
    const int resultado = a.enteroEn(1, LimitesDealer::MARCA).value_or(0);
    const std::optional<double> monto = a.numeroPresente(2);
    // The check above asks for two fields only, so the amount may be missing. The result is still
    // shown then, without a figure.
    if (!monto || !std::isfinite(*monto))
        qCDebug(lcDealer) << "ace-deuce result: amount" << a.texto(2) << "is no number, left out";
    s->netA2_avisoSaldo(resultado, monto && std::isfinite(*monto) ? monto : std::nullopt);
}
