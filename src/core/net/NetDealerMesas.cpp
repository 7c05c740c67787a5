// The network dealer's handlers of the tables' messages.
#include "config/Usuario.h"
#include "core/net/ArgumentosMensaje.h"
#include "core/net/LimitesDealer.h"
#include "core/net/NetDealer.h"
#include "event/Evento.h"
#include "event/JugadorEvent.h"
#include "event/JugadorPosEvent.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/LimitesModelo.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

using CE = ComunicacionEvent;

// The word crearMesa sends for a table open to spectators; any other text, such as its "sin",
// reads as no spectators.
const QString CON_ESPECTADORES = QStringLiteral("con");
// Compared for inequality in cbDatosMesa, so a missing or unknown word makes the table private
// rather than public.
const QString PUBLICA = QStringLiteral("pub");

void anunciar(Jugador* j, const char* tipo)
{
    j->dispatchEvent(JugadorEvent(QString::fromLatin1(tipo), j));
}

// The table travels in the event because Usuario may no longer hold it: cbMesaCerrada clears it
// before announcing the departure.
void anunciarUsuario(const char* tipo, Mesa* m)
{
    Usuario::dispatchEvent(MesaEvent(QString::fromLatin1(tipo), m));
}

// configurado() is evaluated first, so before there is a user the answer is false and soyYo is not
// called.
bool esElUsuario(const Jugador* j)
{
    return Usuario::configurado() && Usuario::soyYo(j);
}

// The user's own player, or none (one debug line) while the user is not configured.
Jugador* jugadorUsuario(const ComunicacionEvent& e)
{
    if (Usuario::configurado())
        return Usuario::jugador();
    qCDebug(lcDealer) << "message" << e.type << "skipped: no user";
    return nullptr;
}

// A seat number as the server writes it, when it names one of a table's possible seats: no table
// has more than six, so a seat outside 0..5 is no seat and must not reach the table views.
std::optional<int> asientoLeido(const ArgumentosMensaje& a, int i)
{
    return a.enteroEn(i, LimitesDealer::ASIENTO);
}

// One seated player of the table list or the reconnection seats: id, nickname, seat, photo from
// `base` on. The player gets nickname and photo; a seat that is no seat number seats nobody.
// Returns the player and his seat when he was given one.
std::pair<Jugador*, std::optional<int>> sentar(Mesa* m, const ArgumentosMensaje& a, int base)
{
    Jugador* j = JugadoresOnline::getById(a.texto(base));
    if (!j)
        return {nullptr, std::nullopt};
    j->setNickname(a.texto(base + 1));
    j->data().foto = a.foto(base + 3);
    const std::optional<int> asiento = asientoLeido(a, base + 2);
    if (!asiento) {
        qCDebug(lcDealer) << "a seated player without a seat number left standing";
        return {j, std::nullopt};
    }
    // The seat returned below is the one the message asked for; it does not confirm that
    // addJugador changed the table.
    m->addJugador(*asiento, j);
    return {j, asiento};
}

} // namespace

// Reads records of varying length: R fixed fields, then S fields for each seated player, whose
// number stands in field 8 of the record. Were R 12 and S 4, a table with two players would take
// 12 + 4 * 2 = 20 fields and the next record would start there. Each pass advances by at least R,
// so the loop ends.
void NetDealer::cbListaMesas(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_LISTA_DE_MESAS);
    const ArgumentosMensaje a(e.data);
    constexpr int R = LimitesDealer::CAMPOS_MESA;
    constexpr int S = LimitesDealer::CAMPOS_SENTADO;
    int i = 0;
    while (a.size() - i >= R) {
        // The seated count decides where the next record starts: it is held to what remains, so
        // a count that is negative, no number or too large can neither loop nor read past the end.
        const LimitesDealer::Rango caben{0, (a.size() - i - R) / S};
        // Again with R 12 and S 4, 30 remaining fields leave room for (30 - 12) / 4 = 4 players,
        // so the count is held to 0..4. Even at 4 the next start is 28 fields on, inside the data.
        const int n = a.entero(i + 8, caben);
        // enteroEn gives an empty optional for a value outside the range, and an empty optional
        // differs from every int, so a corrected count is always logged.
        if (a.enteroEn(i + 8, caben) != n)
            qCDebug(lcDealer) << "table list: a seated count of" << a.texto(i + 8) << "read as" << n;
        // A record without a table is not stored, but its length still has to be added to i below,
        // or the following records would be read from the wrong field.
        if (Mesa* m = MesasOnline::getById(a.texto(i))) {
            m->setEstado(a.numero(i + 1));
            m->setPrivada(a.numero(i + 2) == 1);
            m->setApuesta(a.numero(i + 5));
            m->setMaxJugadores(a.entero(i + 7, LimitesDealer::MARCA));
            m->setEspectadores(a.texto(i + 9) == CON_ESPECTADORES);
            m->setNivel(a.entero(i + 10, LimitesDealer::PUNTOS));
            m->setParamsTexto(a.texto(i + 11));
            // The results are ignored and no join events go out for these players; EVENT_READY at
            // the end announces the whole list at once.
            for (int k = 0; k < n; ++k)
                sentar(m, a, i + R + S * k);
        }
        i += R + S * n;
    }
    if (i < a.size())
        qCDebug(lcDealer) << "table list:" << a.size() - i << "fields after the last whole record skipped";
    // Creation, closing and state messages get their handlers only now, when the tables they refer
    // to have been loaded, and before EVENT_READY, so that a listener reacting to it finds them in
    // place.
    escuchar(CE::EVENT_AVISO_NUEVA_MESA_CREADA, &NetDealer::cbMesaCreada);
    escuchar(CE::EVENT_AVISO_MESA_CERRADA, &NetDealer::cbMesaCerrada);
    escuchar(CE::EVENT_ESTADO_DE_MESA, &NetDealer::cbEstadoMesa);
    MesasOnline::dispatchEvent(Evento(QString::fromLatin1(MesasOnline::EVENT_READY)));
}

void NetDealer::cbMesaCreada(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    // Both ids are checked before either lookup, so a message lacking one of them creates nothing
    // and leaves the owner untouched; the code below uses both results directly.
    if (a.texto(0).isEmpty() || a.texto(2).isEmpty()) {
        qCDebug(lcDealer) << "table creation skipped: no table name or no owner";
        return;
    }
    Jugador* duenio = JugadoresOnline::getById(a.texto(2));
    duenio->data().foto = a.foto(11);
    duenio->setEstado(QString::fromLatin1(Jugador::ESTADO_DUENIO));
    anunciar(duenio, Jugador::EVENT_UPDATED);

    Mesa* m = MesasOnline::getById(a.texto(0));
    // The message carries no state that is read here: a new table starts as open.
    m->setEstado(Mesa::ESTADO_ABIERTA);
    m->setPrivada(a.numero(1) == 1);
    m->setApuesta(a.numero(4));
    m->setMaxJugadores(a.entero(6, LimitesDealer::MARCA));
    m->setEspectadores(a.numero(7) == 1);
    m->setNivel(a.entero(8, LimitesDealer::PUNTOS));
    m->setParamsTexto(a.texto(9));
    // Seated before the offset is stored, so the owner ends at seat posOffset.
    m->addJugador(0, duenio);
    m->setPosOffset(a.entero(10, LimitesDealer::MARCA));
    // When the user is the owner, his table is set and his join announced before the registry
    // reports the new table, so listeners of EVENT_MESA_CREATED already find Usuario::mesa()
    // pointing to it.
    if (esElUsuario(duenio)) {
        Usuario::setMesa(m);
        anunciarUsuario(Usuario::EVENT_JOIN_MESA, m);
    }
    MesasOnline::dispatchEvent(MesaEvent(QString::fromLatin1(MesasOnline::EVENT_MESA_CREATED), m));
}

void NetDealer::cbMesaCerrada(const ComunicacionEvent& e)
{
    const QString nombre = e.data.value(0);
    if (nombre.isEmpty()) {
        qCDebug(lcDealer) << "table closing skipped: no table name";
        return;
    }
    Mesa* m = MesasOnline::removeMesa(nombre);
    // Decided before any event goes out, so a listener cannot alter the answer. Without the test
    // of m, a user with no table would match a removal that returned none, null being equal to
    // null.
    const bool delUsuario = m && Usuario::configurado() && Usuario::mesa() == m;
    MesasOnline::dispatchEvent(MesaEvent(QString::fromLatin1(MesasOnline::EVENT_MESA_REMOVED), m));
    // The user's table is still set while EVENT_MESA_REMOVED runs, but is already cleared when
    // EVENT_LEFT_MESA runs. cbSaleMesa and cbDejaEspectador announce the departure first and clear
    // afterwards, so a listener should take the table from the event.
    if (delUsuario) {
        Usuario::setMesa(nullptr);
        anunciarUsuario(Usuario::EVENT_LEFT_MESA, m);
    }
}

// Changes the state of one table and announces it on that table, not on the registry. A message
// naming no table is dropped without a log line.
void NetDealer::cbEstadoMesa(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    Mesa* m = MesasOnline::getById(a.texto(0));
    if (!m)
        return;
    m->setEstado(a.numero(1));
    m->dispatchEvent(MesaEvent(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), m));
}

// Needs table, player and a valid seat together; if one is missing, nothing is changed. A seat of
// 6, for example, is outside 0..5 and drops the whole message, whereas sentar still updates the
// player's nickname and photo in that case.
void NetDealer::cbEntraMesa(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    const std::optional<int> asiento = asientoLeido(a, 3);
    if (a.texto(0).isEmpty() || a.texto(1).isEmpty() || !asiento) {
        qCDebug(lcDealer) << "join message skipped: no table, player or seat";
        return;
    }
    Mesa* m = MesasOnline::getById(a.texto(0));
    Jugador* j = JugadoresOnline::getById(a.texto(1));
    j->setEstado(QString::fromLatin1(Jugador::ESTADO_JUGANDO));
    anunciar(j, Jugador::EVENT_UPDATED);
    j->data().foto = a.foto(4);
    m->addJugador(*asiento, j); // a full table or a taken seat stays as it was
    m->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), j, *asiento));
    // Comes after the seating and the table's own join event, so views that open on the user's
    // EVENT_JOIN_MESA find him dealt with at the table.
    if (esElUsuario(j)) {
        Usuario::setMesa(m);
        anunciarUsuario(Usuario::EVENT_JOIN_MESA, m);
    }
}

void NetDealer::cbSaleMesa(const ComunicacionEvent& e)
{
    const ArgumentosMensaje a(e.data);
    if (a.texto(0).isEmpty() || a.texto(1).isEmpty()) {
        qCDebug(lcDealer) << "leave message skipped: no table or player";
        return;
    }
    Mesa* m = MesasOnline::getById(a.texto(0));
    Jugador* j = JugadoresOnline::getById(a.texto(1));
    // Looked up before the removal, since the event needs the seat he is leaving. A negative
    // result means he was not seated: nothing is removed, but the leave event still goes out with
    // that negative seat.
    const int asiento = m->posJugador(j);
    if (asiento >= 0)
        m->removeJugadorAt(asiento);
    m->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), j, asiento));
    if (esElUsuario(j)) {
        // Announced while Usuario::mesa() still gives the table. The lobby state follows after the
        // clearing, so listeners of the player's EVENT_UPDATED see a user without a table.
        anunciarUsuario(Usuario::EVENT_LEFT_MESA, m);
        Usuario::setMesa(nullptr);
    }
    j->setEstado(QString::fromLatin1(Jugador::ESTADO_LOBBY));
    anunciar(j, Jugador::EVENT_UPDATED);
}

// The message names only the table; the player is understood to be the user. He gets the table as
// his own but no seat, since addJugador is not called. Without a user the registry is not even
// asked.
void NetDealer::cbEspectador(const ComunicacionEvent& e)
{
    Jugador* yo = jugadorUsuario(e);
    Mesa* m = yo ? MesasOnline::getById(e.data.value(0)) : nullptr;
    if (!m)
        return;
    yo->setEstado(QString::fromLatin1(Jugador::ESTADO_ESPECTADOR));
    anunciar(yo, Jugador::EVENT_UPDATED);
    Usuario::setMesa(m);
    anunciarUsuario(Usuario::EVENT_JOIN_MESA, m);
}

// Undoes cbEspectador in reverse order: departure, clearing of the table, then the lobby state.
// There is no seat to free.
void NetDealer::cbDejaEspectador(const ComunicacionEvent& e)
{
    Jugador* yo = jugadorUsuario(e);
    Mesa* m = yo ? MesasOnline::getById(e.data.value(0)) : nullptr;
    if (!m)
        return;
    anunciarUsuario(Usuario::EVENT_LEFT_MESA, m);
    Usuario::setMesa(nullptr);
    yo->setEstado(QString::fromLatin1(Jugador::ESTADO_LOBBY));
    anunciar(yo, Jugador::EVENT_UPDATED);
}

// First half of a reconnection: restores the table's settings and makes it the user's, which
// cbJugadoresMesa depends on. No join is announced yet, because the seats are still to come.
// Listening ends before the checks, so a skipped message also uses up the handler.
void NetDealer::cbDatosMesa(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_DATOS_DE_MESA);
    const ArgumentosMensaje a(e.data);
    Mesa* m = MesasOnline::getById(a.texto(0));
    if (!m || !Usuario::configurado()) {
        qCDebug(lcDealer) << "table data skipped: no table name or no user";
        return;
    }
    m->setEstado(Mesa::ESTADO_ABIERTA);
    m->setApuesta(a.numero(4));
    m->setMaxJugadores(a.entero(5, LimitesDealer::MARCA));
    m->setPrivada(a.texto(7) != PUBLICA);
    m->setEspectadores(a.texto(8) == CON_ESPECTADORES);
    m->setNivel(a.entero(9, LimitesDealer::PUNTOS));
    m->setParamsTexto(a.texto(10));
    Usuario::setMesa(m);
}

// Second half of a reconnection. The message does not name its table, so the players are seated at
// the one Usuario holds, normally set by cbDatosMesa just before; with none set, the answer is
// dropped.
void NetDealer::cbJugadoresMesa(const ComunicacionEvent& e)
{
    dejarDeEscuchar(CE::EVENT_LISTA_DE_JUGADORES_DE_MESA);
    Mesa* m = Usuario::configurado() ? Usuario::mesa() : nullptr;
    if (!m) {
        qCDebug(lcDealer) << "table players skipped: the user has no table";
        return;
    }
    const ArgumentosMensaje a(e.data);
    constexpr int S = LimitesDealer::CAMPOS_SENTADO;
    for (int i = 0; i + S <= a.size(); i += S) {
        const auto [j, asiento] = sentar(m, a, i);
        if (j && asiento)
            m->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), j, *asiento));
    }
    if (a.size() % S != 0)
        qCDebug(lcDealer) << "table players: an incomplete last group skipped";
    // Sent last, when the seats are filled, and also when the list held no player, so the user's
    // return to the table is reported in either case.
    anunciarUsuario(Usuario::EVENT_JOIN_MESA, m);
}
