/*
 * Translates the Indian Rummy messages into calls on the scene, and the user's leave and
 * declaration into messages. Field parsing and checking are left to MensajesIndian, and a message
 * that fails there does not reach the scene. Each handler looks the scene up again and does
 * nothing if the linked one is of another type.
 */
#include "conga/indianrummy/IndianRummyDealer.h"

#include "conga/CongaNetMsg.h"
#include "conga/indianrummy/IndianRummyScene.h"
#include "conga/indianrummy/MensajesIndian.h"
#include "platform/Log.h"

namespace {

// A new hand's dealer: the indicator card goes.
constexpr QLatin1StringView MSG_NUEVA_MANO{"1004"};

} // namespace

IndianRummyScene* IndianRummyDealer::indianGameDelegate() const
{
    return dynamic_cast<IndianRummyScene*>(congaGameDelegate());
}

void IndianRummyDealer::setUpConga()
{
    CongaDealer::setUpConga();
    escuchar(CongaNetMsg::MSG_INDIAN_MUESTRA, static_cast<Manejador>(&IndianRummyDealer::cbIndianMuestra));
    escuchar(CongaNetMsg::MSG_INDIAN_PUNTOS, static_cast<Manejador>(&IndianRummyDealer::cbIndianPuntos));
    escuchar(CongaNetMsg::MSG_FIN_PARTIDO, static_cast<Manejador>(&IndianRummyDealer::cbFinPartido));
    escuchar(CongaNetMsg::MSG_ABANDONAR_MANO, static_cast<Manejador>(&IndianRummyDealer::cbAbandonarMano));
    escuchar(MSG_NUEVA_MANO, static_cast<Manejador>(&IndianRummyDealer::cbCleanMuestra));
}

// The list must match the codes registered in setUpConga; a code added there has to be added here
// too.
void IndianRummyDealer::tearDownCongaGame()
{
    CongaDealer::tearDownCongaGame();
    for (QLatin1StringView c :
         {CongaNetMsg::MSG_INDIAN_MUESTRA, CongaNetMsg::MSG_INDIAN_PUNTOS, CongaNetMsg::MSG_FIN_PARTIDO,
          CongaNetMsg::MSG_ABANDONAR_MANO, MSG_NUEVA_MANO})
        dejarDeEscuchar(c);
}

void IndianRummyDealer::enviarAbandonoMano(bool ahora, bool proxima)
{
    // Leaving now goes out as "1", "0"; leaving after this hand as "0", "1"; taking that back as
    // "0", "0".
    enviar(CongaNetMsg::MSG_ABANDONAR_MANO, {ahora ? QStringLiteral("1") : QStringLiteral("0"),
                                             proxima ? QStringLiteral("1") : QStringLiteral("0")});
}

void IndianRummyDealer::enviarDeclaracion(const QStringList& campos)
{
    if (!MensajesIndian::declaracionValida(campos)) {
        qCDebug(lcDealer) << "declaration not sent: not a declaration";
        return;
    }
    // The fields follow the cut parameter whole, with their own leading "C" included.
    enviar(CongaNetMsg::MSG_PETICION, QStringList{QString(CongaNetMsg::PARAM_CORTAR)} << campos);
}

void IndianRummyDealer::cbIndianMuestra(const ComunicacionEvent& e)
{
    IndianRummyScene* d = indianGameDelegate();
    std::optional<Carta> muestra;
    // Empty fields parse well and yield no card, which clears the indicator. An unreadable card
    // fails, and the one on show stays.
    if (d && MensajesIndian::leerMuestra(e.data, muestra))
        d->netConga_setIndianMuestra(muestra);
}

void IndianRummyDealer::cbCleanMuestra(const ComunicacionEvent&)
{
    if (IndianRummyScene* d = indianGameDelegate())
        d->netConga_setIndianMuestra(std::nullopt);
}

void IndianRummyDealer::cbIndianPuntos(const ComunicacionEvent& e)
{
    IndianRummyScene* d = indianGameDelegate();
    MensajesIndian::Puntajes p;
    if (!d || !MensajesIndian::leerPuntajes(e.data, p))
        return;
    QList<Jugador*> jugadores;
    // The player is added without a check, so that the same index means the same player in the
    // lists of players, points and balance changes.
    for (const QString& id : p.ids)
        jugadores << jugadorDe(id, e);
    d->netIndian_avisoPuntaje(p.segundos, jugadores, p.puntos, p.difSaldos);
}

void IndianRummyDealer::cbFinPartido(const ComunicacionEvent&)
{
    if (IndianRummyScene* d = indianGameDelegate())
        d->net_finPartido();
}

void IndianRummyDealer::cbAbandonarMano(const ComunicacionEvent& e)
{
    IndianRummyScene* d = indianGameDelegate();
    if (!d || e.data.isEmpty())
        return;
    if (Jugador* j = jugadorDe(e.data.at(0), e))
        d->netIndian_jugadorAbandonoMano(j);
}
