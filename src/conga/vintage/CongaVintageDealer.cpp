/*
 * Stands between the vintage scene and the server link. Outgoing field lists are sent only if
 * GruposVintage accepts their shape; a refused one leaves a debug line and the caller is not told.
 * Incoming data is parsed by GruposVintage and handed to the scene. Without a vintage scene the
 * group replies and verdicts are dropped, while action notices fall back to the Conga handling.
 * tearDownCongaGame removes the two listeners that setUpConga adds.
 */
#include "conga/vintage/CongaVintageDealer.h"

#include "config/Usuario.h"
#include "conga/CongaNetMsg.h"
#include "conga/vintage/CongaVintageScene.h"
#include "conga/vintage/GruposVintage.h"
#include "model/Jugador.h"
#include "platform/Log.h"

namespace {

// A cut notice about the user names the cut card with more than this many arguments.
constexpr int ARGS_CORTE_SIN_CARTA = 3;

} // namespace

CongaVintageScene* CongaVintageDealer::congaVintageGameDelegate() const
{
    return dynamic_cast<CongaVintageScene*>(mesaDelegate());
}

void CongaVintageDealer::setUpConga()
{
    CongaDealer::setUpConga();
    // Both handlers are virtual, so a call through these member pointers still reaches an override
    // in a subclass.
    escuchar(CongaNetMsg::MSG_VALIDATE_KNOCK, static_cast<Manejador>(&CongaVintageDealer::cbValidateKnock));
    escuchar(CongaNetMsg::MSG_VALIDATE_BAJADA, static_cast<Manejador>(&CongaVintageDealer::cbValidateBajada));
}

void CongaVintageDealer::tearDownCongaGame()
{
    dejarDeEscuchar(CongaNetMsg::MSG_VALIDATE_KNOCK);
    dejarDeEscuchar(CongaNetMsg::MSG_VALIDATE_BAJADA);
    CongaDealer::tearDownCongaGame();
}

// ---- requests ----

void CongaVintageDealer::enviarValidarCorte(const QStringList& arreglo)
{
    if (!GruposVintage::arregloValido(arreglo)) {
        qCDebug(lcDealer) << "1046 not sent: not an arrangement";
        return;
    }
    enviar(CongaNetMsg::MSG_VALIDATE_KNOCK, arreglo);
}

void CongaVintageDealer::enviarValidarBajada(const QStringList& cadenaMano)
{
    // A hand is three fields per card plus one empty field at the end: two cards make 7 fields,
    // and 7 % 3 = 1. A single empty field is an empty hand and passes too.
    if (!GruposVintage::manoValida(cadenaMano)) {
        qCDebug(lcDealer) << "1050 not sent: not a hand";
        return;
    }
    enviar(CongaNetMsg::MSG_VALIDATE_BAJADA, cadenaMano);
}

void CongaVintageDealer::enviarCartasValidarCampos(const QStringList& cadenaMano)
{
    if (!GruposVintage::manoValida(cadenaMano)) {
        qCDebug(lcDealer) << "1016 not sent: not a hand";
        return;
    }
    enviar(CongaNetMsg::MSG_VALIDATE, cadenaMano);
}

void CongaVintageDealer::enviarCortarArreglo(const QStringList& arreglo)
{
    if (!GruposVintage::arregloValido(arreglo)) {
        qCDebug(lcDealer) << "cut not sent: not an arrangement";
        return;
    }
    enviar(CongaNetMsg::MSG_PETICION, QStringList{QString(CongaNetMsg::PARAM_CORTAR)} << arreglo);
}

void CongaVintageDealer::enviarBajarArreglo(const QStringList& arreglo)
{
    if (!GruposVintage::arregloValido(arreglo)) {
        qCDebug(lcDealer) << "lay-down not sent: not an arrangement";
        return;
    }
    enviar(CongaNetMsg::MSG_PETICION, QStringList{QString(CongaNetMsg::PARAM_BAJAR_JUEGO)} << arreglo);
}

void CongaVintageDealer::enviarCortarAuto(const QStringList& campos)
{
    // The check looks at the text after the tag, but the whole list is sent, tag included. For
    // auto and one card, the three remaining fields are checked and four go out. An empty list
    // fails the tag test, as value(0) is then an empty string.
    const QStringList corte = campos.mid(1);
    if (campos.value(0) != QLatin1StringView("auto") || !GruposVintage::corteValido(corte)) {
        qCDebug(lcDealer) << "cut not sent: not a cut text";
        return;
    }
    enviar(CongaNetMsg::MSG_PETICION, QStringList{QString(CongaNetMsg::PARAM_CORTAR)} << campos);
}

// ---- handlers ----

void CongaVintageDealer::cbAvisoAccion(const ComunicacionEvent& e)
{
    // The user's cut naming its card goes to the vintage hand; every other notice as in Conga.
    CongaVintageScene* d = congaVintageGameDelegate();
    // The size test also guards the at() calls; a notice of three arguments or fewer goes to the
    // base.
    if (d && e.data.size() > ARGS_CORTE_SIN_CARTA && e.data.at(1) == CongaNetMsg::PARAM_CORTAR) {
        Jugador* j = jugadorDe(e.data.at(0), e);
        // With no player found the notice ends here and does not reach the base.
        if (!j)
            return;
        if (Usuario::soyYo(j)) {
            // The card starts at index 2. Four arguments give only suit and value, so deck "0" is
            // added; five give all three fields, and later ones are ignored.
            QStringList campos = e.data.mid(2, 3);
            if (campos.size() < 3)
                campos << QStringLiteral("0");
            Carta c;
            if (!GruposVintage::leerCarta(campos, 0, c)) {
                qCDebug(lcDealer) << "1011 skipped: no cut card" << e.data;
                return;
            }
            // The base is not called after this, so the cut is handled once, by the vintage hand.
            d->netCongaVintage_avisoCortaUsuario(c);
            return;
        }
    }
    CongaDealer::cbAvisoAccion(e);
}

void CongaVintageDealer::cbValidate(const ComunicacionEvent& e)
{
    if (CongaVintageScene* d = congaVintageGameDelegate()) {
        const GruposVintage::Respuesta r = GruposVintage::leerSolicitudCorte(e.data);
        d->netCongaVintage_avisoSolicitudCortar(r.juego1, r.juego2, r.sueltas, r.corte);
    }
}

void CongaVintageDealer::cbValidateKnock(const ComunicacionEvent& e)
{
    if (CongaVintageScene* d = congaVintageGameDelegate()) {
        // The flags are read at indexes 1, 3 and 5, and a missing one counts as false. The fourth
        // is false for every reply, as the parser sets it so.
        const GruposVintage::Veredicto v = GruposVintage::leerValidoCorte(e.data);
        d->netCongaVintage_avisoValidoCortar(v.ok1, v.ok2, v.ok3, v.ok4);
    }
}

void CongaVintageDealer::cbValidateBajada(const ComunicacionEvent& e)
{
    if (CongaVintageScene* d = congaVintageGameDelegate()) {
        // A lay-down reply has no cut card: the parser leaves r.corte empty, so it is not passed
        // on.
        const GruposVintage::Respuesta r = GruposVintage::leerSolicitudBajada(e.data);
        d->netCongaVintage_avisoSolicitudBajada(r.juego1, r.juego2, r.sueltas);
    }
}
