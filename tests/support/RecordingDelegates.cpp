/*
 * Turns each delegate callback into one line of text in the public calls list, so a test can
 * compare a whole sequence of notifications, order included. Every override goes through log(),
 * and players pass through id() first, so the log keeps ids rather than pointers and stays
 * readable after the players are gone. Nothing here acts on a call or answers the dealer.
 */
#include "RecordingDelegates.h"

#include "model/Jugador.h"

namespace testkit {

namespace {
QString id(const Jugador* j)
{
    // Callbacks may come without a player; the dash keeps that argument's place in the line.
    return j ? j->ID() : QStringLiteral("-");
}
} // namespace

void RecordingDelegates::log(const QString& call, const QStringList& args)
{
    // Only an empty list gives the bare name. One empty argument still brings the colon, so
    // error_login with an empty text is logged as "error_login:".
    calls << (args.isEmpty() ? call : call + QLatin1Char(':') + args.join(QLatin1Char(',')));
}

void RecordingDelegates::srv_mantenimiento(bool on)
{
    log(QStringLiteral("srv_mantenimiento"), {on ? QStringLiteral("true") : QStringLiteral("false")});
}
void RecordingDelegates::gotoLogout()
{
    log(QStringLiteral("gotoLogout"));
}
void RecordingDelegates::error_invalidArgs()
{
    log(QStringLiteral("error_invalidArgs"));
}
void RecordingDelegates::net_chatSuspendido(int dias)
{
    log(QStringLiteral("net_chatSuspendido"), {QString::number(dias)});
}
void RecordingDelegates::error_problemasConexion()
{
    log(QStringLiteral("error_problemasConexion"));
}
void RecordingDelegates::conexionRestablecida()
{
    log(QStringLiteral("conexionRestablecida"));
}
void RecordingDelegates::error_willAltoNivel()
{
    log(QStringLiteral("error_willAltoNivel"));
}
void RecordingDelegates::error_cantConnect()
{
    log(QStringLiteral("error_cantConnect"));
}
void RecordingDelegates::doLogin()
{
    log(QStringLiteral("doLogin"));
}
void RecordingDelegates::esReconexion()
{
    log(QStringLiteral("esReconexion"));
}
void RecordingDelegates::error_login(const QString& errorText)
{
    log(QStringLiteral("error_login"), {errorText});
}
void RecordingDelegates::error_IntegrarMesa(const QString& errorText)
{
    log(QStringLiteral("error_IntegrarMesa"), {errorText});
}
void RecordingDelegates::error_CrearMesa(const QString& errorText)
{
    log(QStringLiteral("error_CrearMesa"), {errorText});
}
void RecordingDelegates::error_cambiarNick(const QString& errorText)
{
    log(QStringLiteral("error_cambiarNick"), {errorText});
}
void RecordingDelegates::exitoCambioNick()
{
    log(QStringLiteral("exitoCambioNick"));
}
void RecordingDelegates::habilitarCambioNick()
{
    log(QStringLiteral("habilitarCambioNick"));
}
void RecordingDelegates::net_BusquedaReady(const QList<Jugador*>& jugadores)
{
    // The ids keep the order of the result; a search that found nobody logs the bare name.
    QStringList ids;
    for (const Jugador* j : jugadores)
        ids << id(j);
    log(QStringLiteral("net_BusquedaReady"), ids);
}
void RecordingDelegates::timerDelegate_showTurno(Jugador* jugador, int flag, int segundos)
{
    // Player 100 with flag 1 and 30 seconds gives "timerDelegate_showTurno:100,1,30".
    log(QStringLiteral("timerDelegate_showTurno"),
        {id(jugador), QString::number(flag), QString::number(segundos)});
}
void RecordingDelegates::timerDelegate_showDesconexion(Jugador* jugador, int segundos)
{
    log(QStringLiteral("timerDelegate_showDesconexion"), {id(jugador), QString::number(segundos)});
}
void RecordingDelegates::timerDelegate_showReconexion(Jugador* jugador, int segundos)
{
    log(QStringLiteral("timerDelegate_showReconexion"), {id(jugador), QString::number(segundos)});
}
void RecordingDelegates::mesa_confirmarPartido(const QStringList& argumentos)
{
    log(QStringLiteral("mesa_confirmarPartido"), argumentos);
}
void RecordingDelegates::mesa_respuestaConfirmacionPartido(const QStringList& argumentos)
{
    log(QStringLiteral("mesa_respuestaConfirmacionPartido"), argumentos);
}
// The first parameter is called anim here because one called id would hide the id() helper used
// below. Sender comes before target: "flor" from 100 to nobody gives
// "mesa_mostrarAnimacion:flor,100,-".
void RecordingDelegates::mesa_mostrarAnimacion(const QString& anim, Jugador* emisor, Jugador* destino)
{
    log(QStringLiteral("mesa_mostrarAnimacion"), {anim, id(emisor), id(destino)});
}
void RecordingDelegates::actualizarCliente()
{
    log(QStringLiteral("actualizarCliente"));
}

} // namespace testkit
