/*
 * Hosts the Egyptian bid window and links it with the scene. A request fills and shows the window,
 * and the event for the player's choice is unpacked and handed to the scene. The window pointer is
 * null until crearSeleccionContrato has run, so requests and table clearing test it first.
 */
#include "trickgame/tarneeb/egypt/UI/EgyptLayout.h"

#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/tarneeb/egypt/EgyptContratoEvent.h"
#include "trickgame/tarneeb/egypt/EgyptMesaScene.h"
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"

EgyptLayout::EgyptLayout(platform::View* parent) : TarneebLayout(parent) {}

EgyptMesaScene* EgyptLayout::egyptDelegate() const
{
    return qobject_cast<EgyptMesaScene*>(trickGameDelegate.data());
}

void EgyptLayout::crearSeleccionContrato()
{
    contratoEgypt_ = new VentanaSeleccionTriunfoTarneebEgypt(this);
    contratoEgypt_->addEventListener(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), this,
                                     &EgyptLayout::cbPickContrato);
    // Until the first set-up's clearing of the table, nothing asks for it.
    contratoEgypt_->setVisible(false);
}

void EgyptLayout::egypt_PedirContrato(int numero, const QString& palo, bool doblar)
{
    if (!contratoEgypt_)
        return;
    // Filled before it is shown, so the bids of an earlier request do not appear.
    contratoEgypt_->setup(numero, palo, doblar);
    contratoEgypt_->mostrar();
}

void EgyptLayout::cbPickContrato(const TrickContratoEvent& e)
{
    // The listener receives the base event type; the cast gives access to the suit, and an event
    // of another type is ignored.
    const auto* egipcio = dynamic_cast<const EgyptContratoEvent*>(&e);
    if (EgyptMesaScene* d = egyptDelegate(); d && egipcio)
        d->mesaEgypt_pickContrato(egipcio->contrato, egipcio->palo);
}

void EgyptLayout::limpiarMesa()
{
    TarneebLayout::limpiarMesa();
    if (contratoEgypt_)
        contratoEgypt_->ocultar();
}
