/*
 * Holds the state of the logged-in user behind static operations: the own player, the current
 * table, the gains made there and a cache of preferences. All of it hangs from one pointer that
 * fromStartVars fills and reiniciar empties, and estado() throws while it is null. Requests to the
 * server go through NetDealer; with no dealer registered they are dropped with a log line, while
 * local changes still take effect. The event dispatcher lives apart from this state, so listeners
 * can be added before configuration and survive a second fromStartVars.
 */
#include "config/Usuario.h"

#include "config/DatosInicio.h"
#include "config/Opciones.h"
#include "core/net/NetDealer.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/Log.h"

#include <QHash>
#include <QPointer>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

struct Estado {
    QString id;
    // Player and table are watched, not owned, through QPointer: each becomes null when its object
    // is destroyed, so no stale pointer is followed.
    QPointer<Jugador> jugador;
    // The own player when the start id is empty: no registry entry can hold him.
    std::unique_ptr<Jugador> sinRegistro;
    QPointer<Mesa> mesa;
    double difSaldo = 0;
    double difElo = 0;
    QHash<QString, QString> cache;
    QHash<QString, Usuario::MetaCallback> pendientes;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other statics.
std::unique_ptr<Estado>& instancia()
{
    static std::unique_ptr<Estado> e;
    return e;
}

Estado& estado()
{
    if (!instancia())
        throw std::logic_error(Usuario::NO_CONFIGURADO);
    return *instancia();
}

NetDealer* dealer()
{
    if (NetDealer::hayInstancia())
        return &NetDealer::instance();
    qCDebug(lcDealer) << "user request not sent: no dealer registered";
    return nullptr;
}

// The change a new total brings while the user has a table; away from one it is cleared.
double acumular(double dif, double nuevo, double actual, bool conMesa)
{
    // Successive changes add up to the net result: from 100, totals of 130 and then 110 give 30 -
    // 20 = 10.
    const double r = conMesa ? dif + (nuevo - actual) : 0;
    // A NaN kept in the sum would make every later sum NaN too, so it counts as 0.
    return std::isnan(r) ? 0 : r;
}

void alLimpiarMesas()
{
    // reiniciar does not unregister this callback from MesasOnline, so it can run with no user
    // configured.
    if (!instancia())
        return;
    // Sent before the table is cleared, so that listeners can still read it from mesa().
    if (Mesa* m = instancia()->mesa)
        Usuario::dispatchEvent(MesaEvent(Usuario::EVENT_LEFT_MESA, m));
    // Checked again because a listener may have called reiniciar during the event.
    if (instancia())
        instancia()->mesa = nullptr;
}

} // namespace

void Usuario::fromStartVars(const QVariantMap& vars)
{
    DatosInicio::fromStartVars(vars);
    // The new state is built aside and installed at the end. If the options are not configured,
    // the exception from Opciones::idioma() leaves the previous state in place.
    auto e = std::make_unique<Estado>();
    e->id = DatosInicio::idJugador();
    e->cache.insert(QString::fromLatin1(META_MESA), QString::fromLatin1(MESA_POR_DEFECTO));
    e->cache.insert(QString::fromLatin1(META_IDIOMA), Opciones::idioma());
    e->cache.insert(QString::fromLatin1(META_DOBLE_CLICK), QString::fromLatin1(DOBLE_CLICK_POR_DEFECTO));

    JugadoresOnline::setIdUsuario(e->id);
    Jugador* j = JugadoresOnline::getById(e->id);
    if (!j) {
        qCDebug(lcDealer) << "the start parameters hold no player id: the user's player is not registered";
        e->sinRegistro = std::make_unique<Jugador>(e->id);
        j = e->sinRegistro.get();
    }
    j->setNickname(DatosInicio::nick());
    j->setPassword(DatosInicio::password());
    j->data().vidas = 0;
    j->data().tiempoProxVida = -1;
    j->data().vip = 0;
    e->jugador = j;
    // Must follow the last read of id, nickname and password, which are now held by the state and
    // the player.
    DatosInicio::reiniciar();

    instancia() = std::move(e);
    MesasOnline::setAlLimpiar(&alLimpiarMesas);
}

bool Usuario::configurado()
{
    return instancia() != nullptr;
}

void Usuario::reiniciar()
{
    instancia().reset();
    // The listeners need their own step because the dispatcher is not part of Estado.
    emisor().removeAllListeners();
}

Jugador* Usuario::jugador()
{
    Estado& e = estado();
    if (e.sinRegistro)
        return e.sinRegistro.get();
    if (!e.jugador) // the registry was reset under us (tests): take its player for the id
        e.jugador = JugadoresOnline::getById(e.id);
    return e.jugador;
}

QString Usuario::ID()
{
    return estado().id;
}

QString Usuario::nickname()
{
    return jugador()->nickname();
}

QString Usuario::password()
{
    return jugador()->password();
}

bool Usuario::soyYo(const Jugador* j)
{
    // Read before the null test, so an unconfigured user throws even for a null player. Players
    // are compared by id, so another object with the same id also counts as the user.
    const QString& id = estado().id;
    return j && j->ID() == id;
}

double Usuario::saldo()
{
    return jugador()->saldo();
}

void Usuario::setSaldo(double v)
{
    Estado& e = estado();
    Jugador* j = jugador();
    // The change has to be computed before the new balance is written, since it needs the old one.
    // A table that has been destroyed reads as null and so counts as no table.
    e.difSaldo = acumular(e.difSaldo, v, j->saldo(), e.mesa != nullptr);
    j->data().saldo = v;
}

double Usuario::elo()
{
    return jugador()->elo();
}

void Usuario::setElo(double v)
{
    Estado& e = estado();
    Jugador* j = jugador();
    // Same order as in setSaldo: going from 1500 to 1512 at a table adds 12, while any update away
    // from one sets the difference to 0.
    e.difElo = acumular(e.difElo, v, j->elo(), e.mesa != nullptr);
    j->data().elo = v;
}

double Usuario::difSaldo()
{
    return estado().difSaldo;
}

double Usuario::difElo()
{
    return estado().difElo;
}

void Usuario::resetDifs()
{
    Estado& e = estado();
    e.difSaldo = 0;
    e.difElo = 0;
}

int Usuario::vidas()
{
    return jugador()->data().vidas;
}

void Usuario::setVidas(int v)
{
    jugador()->data().vidas = v;
}

double Usuario::tiempoProxVida()
{
    return jugador()->data().tiempoProxVida;
}

void Usuario::setTiempoProxVida(double v)
{
    jugador()->data().tiempoProxVida = v;
}

int Usuario::vip()
{
    return jugador()->data().vip;
}

void Usuario::setVip(int v)
{
    jugador()->data().vip = v;
}

Mesa* Usuario::mesa()
{
    return estado().mesa;
}

void Usuario::setMesa(Mesa* mesa)
{
    // Only the pointer changes: no event is sent, and difSaldo and difElo keep their values until
    // resetDifs or the next balance or rating update.
    estado().mesa = mesa;
}

void Usuario::joinMesa(const Mesa* mesa, const std::optional<QString>& password, int asiento)
{
    if (NetDealer* d = dealer())
        d->joinMesa(mesa, password, asiento);
}

void Usuario::watchMesa(const Mesa* mesa, const std::optional<QString>& password)
{
    if (NetDealer* d = dealer())
        d->watchMesa(mesa, password);
}

bool Usuario::chatEnabled()
{
    return jugador()->chatEnabled();
}

void Usuario::setChatEnabled(bool on)
{
    jugador()->data().chatEnabled = on;
    if (NetDealer* d = dealer())
        d->enableChatMesa(on);
}

bool Usuario::mostrarPerfil()
{
    return jugador()->mostrarPerfil();
}

void Usuario::setMostrarPerfil(bool on)
{
    jugador()->data().mostrarPerfil = on;
    if (NetDealer* d = dealer())
        d->showPerfil(on);
}

std::optional<QString> Usuario::getMeta(const QString& key, MetaCallback callback, bool force)
{
    Estado& e = estado();
    std::optional<QString> actual;
    if (auto it = e.cache.constFind(key); it != e.cache.constEnd())
        actual = it.value();
    // "mesa" is cached from the start, so a plain call answers "verde" at once. With force the
    // call still returns "verde", but the callback waits for the server's answer.
    if (actual && !force) {
        if (callback)
            callback(actual);
        return actual;
    }
    // Stored before the query goes out, so the callback is in place whenever the answer comes. A
    // call without a callback leaves an earlier waiting one untouched.
    if (callback)
        e.pendientes.insert(key, std::move(callback));
    if (NetDealer* d = dealer())
        d->queryMeta(key);
    return actual;
}

void Usuario::setMeta(const QString& key, const QString& value, bool send)
{
    Estado& e = estado();
    // An empty value is neither cached nor sent, but it still releases the waiting callback, which
    // then gets the older cached value or nullopt.
    if (!value.isEmpty()) {
        e.cache.insert(key, value);
        if (send)
            if (NetDealer* d = dealer())
                d->setMeta(key, value);
    }
    const auto it = e.pendientes.find(key);
    if (it == e.pendientes.end())
        return;
    // Taken out and erased before it runs, because the callback may call getMeta for the same key
    // and register a new one, which must not be erased afterwards.
    const MetaCallback callback = std::move(it.value());
    e.pendientes.erase(it);
    std::optional<QString> cacheado;
    if (auto c = e.cache.constFind(key); c != e.cache.constEnd())
        cacheado = c.value();
    if (callback)
        callback(cacheado);
}

QString Usuario::parametrosCrearMesa(const Mesa& mesa, const std::optional<QStringList>& opciones)
{
    // params[0] has a field of its own, so the rest starts at the second entry. An empty list
    // passed in is not the same as none: it leaves the last field empty.
    const QStringList resto = opciones ? *opciones : mesa.params().mid(1);
    // The fields are known by position, so empty ones must stay. A public table "A" with 4 seats,
    // stake text "10", level 1 and params x, y, z gives "A;;4;;10;;1;;x;;Pub;;;;y;z". value(0)
    // yields an empty text when there are no params, which keeps the count at eight.
    const QStringList campos{mesa.nombre(),
                             QString::number(mesa.maxJugadores()),
                             NetDealer::decimal(mesa.apuesta()),
                             QString::number(mesa.nivel()),
                             mesa.params().value(0),
                             mesa.esPrivada() ? QStringLiteral("Priv") : QStringLiteral("Pub"),
                             QString(), // the table password is never stored
                             resto.join(QLatin1Char(';'))};
    return campos.join(QLatin1StringView(SEPARADOR_PARAMETROS));
}

bool Usuario::addEventListener(const QString& type, const QObject* owner, EmisorEventos::Handler fn,
                               const QByteArray& key)
{
    return emisor().addEventListener(type, owner, std::move(fn), key);
}

void Usuario::removeEventListener(const QString& type, const QObject* owner, const QByteArray& key)
{
    emisor().removeEventListener(type, owner, key);
}

void Usuario::removeListenersOf(const QObject* owner)
{
    emisor().removeListenersOf(owner);
}

bool Usuario::dispatchEvent(const platform::Event& e)
{
    return emisor().dispatchEvent(e);
}

EmisorEventos& Usuario::emisor()
{
    static EmisorEventos e{platform::Hold::Strong};
    return e;
}
