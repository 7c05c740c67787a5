#include "trickgame/spades/SpadesDealer.h"

#include "trickgame/TrickGameNetMsg.h"
#include "trickgame/spades/SpadesMesaScene.h"

SpadesMesaScene* SpadesDealer::spadesDelegate() const
{
    return qobject_cast<SpadesMesaScene*>(trickGameDelegate());
}

void SpadesDealer::enviarContrato(int n)
{
    enviar(TrickGameNetMsg::MSG_CONTRATO, {QString::number(n)});
}

void SpadesDealer::cbHabilitarPeticiones(const ComunicacionEvent& e)
{
    TrickGameDealer::cbHabilitarPeticiones(e);
}

void SpadesDealer::cbMuestra(const ComunicacionEvent&) {}

void SpadesDealer::cbPuntosContrato(const ComunicacionEvent&) {}

void SpadesDealer::cbResultadosMano(const ComunicacionEvent&) {}
