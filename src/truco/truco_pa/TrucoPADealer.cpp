/*
 * Listens for two more server events on top of the base dealer's and forwards them to the table's
 * delegate. Set-up and tear-down must name the same events, or a handler would outlive the game's
 * set-up.
 */
#include "truco/truco_pa/TrucoPADealer.h"

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "config/Usuario.h"
#include "model/registry/JugadoresOnline.h"
#include "truco/TrucoDelegate.h"

using CE = ComunicacionEventJuego;

// Null when the table's delegate is of another kind, so callers check it before use.
TrucoPADelegate* TrucoPADealer::trucoPaDelegate() const
{
    return dynamic_cast<TrucoPADelegate*>(mesaDelegate());
}

void TrucoPADealer::setUpTruco()
{
    TrucoDealer::setUpTruco();
    escuchar(CE::EVENT_MANO_DE_ONCE, static_cast<Manejador>(&TrucoPADealer::cbAvisoManoDeOnce));
    escuchar(CE::EVENT_RESPUESTA_MANO_DE_ONCE,
             static_cast<Manejador>(&TrucoPADealer::cbAvisoRespuestaManoDeOnce));
}

void TrucoPADealer::tearDownTruco()
{
    TrucoDealer::tearDownTruco();
    dejarDeEscuchar(CE::EVENT_MANO_DE_ONCE);
    dejarDeEscuchar(CE::EVENT_RESPUESTA_MANO_DE_ONCE);
}

void TrucoPADealer::cbAvisoManoDeOnce(const ComunicacionEvent& e)
{
    if (TrucoPADelegate* d = trucoPaDelegate())
        d->netTruco_avisoManoDeOnce(e.data);
}

void TrucoPADealer::cbAvisoRespuestaManoDeOnce(const ComunicacionEvent& e)
{
    TrucoPADelegate* d = trucoPaDelegate();
    // The handler reads fields 0 (the player) and 1 (the answer), so shorter messages are dropped
    // first.
    if (!d || corto(e, 2))
        return;
    Jugador* j = jugadorDe(e.data.at(0), e);
    if (j && !Usuario::soyYo(j))
        d->netTruco_avisoRespuestaManoDeOnce(e.data.at(1));
}
