#include "UI/mesa/LayoutJuegoGral.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "core/Factory.h"
#include "model/Mesa.h"

LayoutJuegoGral::LayoutJuegoGral(platform::View* parent)
    : platform::View(QStringLiteral("mesaLayout"), parent)
{
    setVisible(false);
}

LayoutJuegoGral::~LayoutJuegoGral() = default;

void LayoutJuegoGral::setupLayout()
{
    // A second set-up replaces the earlier area.
    delete layoutParticular_.data();
    platform::View* area = Factory::crearLayoutParticular();
    layoutParticular_ = qobject_cast<LayoutParticularJuego*>(area);
    if (!layoutParticular_)
        delete area;
    if (layoutParticular_) {
        layoutParticular_->setName(QStringLiteral("juegoParticular"));
        addChild(layoutParticular_);
        layoutParticular_->setPos(0, 50);
    }
}

void LayoutJuegoGral::setUp(Mesa* mesa)
{
    mesa_ = mesa;
    setVisible(true);
}

void LayoutJuegoGral::tearDown()
{
    mesa_ = nullptr;
    isPlaying_ = false;
    setVisible(false);
}

int LayoutJuegoGral::getPuesto(Jugador*) const
{
    return 1;
}

void LayoutJuegoGral::mostrarFlor(int) {}

void LayoutJuegoGral::esconderFlores() {}

void LayoutJuegoGral::mensajeError(const QString&) {}
