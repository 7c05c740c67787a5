/*
 * Lets the pointer pass through a view and, on request, notices presses over it by listening on
 * the stage.
 */
#include "UI/mesa/VistaInformativa.h"

#include "platform/Stage.h"
#include "platform/ViewEvents.h"

namespace E = platform::ViewEvents;

VistaInformativa::VistaInformativa(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    soloInforma(this);
}

VistaInformativa::~VistaInformativa()
{
    escucharPresionesEncima(false);
}

void VistaInformativa::soloInforma(platform::View* v)
{
    if (!v)
        return;
    v->setMouseEnabled(false);
    v->setHandCursor(false);
}

void VistaInformativa::escucharPresionesEncima(bool on)
{
    // Dropping the old stage first keeps repeated calls from stacking listeners; if the view is on
    // no stage, listening stays off until another call.
    if (escenario_)
        escenario_->removeEventListener(E::MOUSE_DOWN, this, &VistaInformativa::alPresionarEscenario);
    escenario_ = on ? platform::Stage::of(this) : nullptr;
    if (escenario_)
        escenario_->addEventListener(E::MOUSE_DOWN, this, &VistaInformativa::alPresionarEscenario);
}

void VistaInformativa::alPresionarEscenario(const platform::Event& e)
{
    const auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
    // The stage reports presses from everywhere, so hidden views and points outside this one are
    // filtered out here.
    if (!p || !isVisible() || !hitsStagePoint(p->stagePos))
        return;
    alPresionarEncima();
}
