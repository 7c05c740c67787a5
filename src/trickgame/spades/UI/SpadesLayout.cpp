#include "trickgame/spades/UI/SpadesLayout.h"

#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/spades/SpadesMesaScene.h"
#include "trickgame/spades/UI/TablaResultadosSpades.h"
#include "trickgame/spades/UI/VentanaSeleccionManosSpades.h"

SpadesLayout::SpadesLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

void SpadesLayout::completarConstruccion()
{
    LayoutParticularTrickGame::completarConstruccion();
    if (seleccionMano_)
        return;
    crearSeleccionContrato();
}

void SpadesLayout::crearSeleccionContrato()
{
    seleccionMano_ = new VentanaSeleccionManosSpades(this);
    seleccionMano_->setVisible(false);
}

void SpadesLayout::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
}

void SpadesLayout::pedirContrato(int, int)
{
    if (seleccionMano_)
        seleccionMano_->mostrar();
}

void SpadesLayout::ocultarSeleccionMano()
{
    if (seleccionMano_)
        seleccionMano_->ocultar();
}

TablaResultadosSpades* SpadesLayout::tablaResultadosSpades() const
{
    return qobject_cast<TablaResultadosSpades*>(tablaPuntaje());
}

SpadesMesaScene* SpadesLayout::spadesDelegate() const
{
    return qobject_cast<SpadesMesaScene*>(trickGameDelegate.data());
}

void SpadesLayout::etiquetar()
{
    LayoutParticularTrickGame::etiquetar();
}

void SpadesLayout::elegirContrato(const TrickContratoEvent& e)
{
    if (SpadesMesaScene* d = spadesDelegate())
        d->mesaSpades_pickContrato(e.contrato);
    ocultarSeleccionMano();
}
