/*
 * Adds a pulsing glow and a press sound to the simple button's faces. Roll-over starts a repeating
 * timer whose steps move the blur up and down between two limits and write it into the view's
 * filter list; roll-out cancels the timer and restores the fixed filters. Leaving the stage does
 * the same and then drops the listeners.
 */
#include "UI/botones/BotonGrafico1.h"

#include "UI/ConstantesControles.h"
#include "config/Configuracion.h"
#include "platform/Services.h"
#include "platform/Sound.h"

namespace E = platform::ViewEvents;
using platform::Event;

BotonGrafico1::BotonGrafico1(const QString& name, const QRectF& caja, Icono icono,
                             platform::FilterList filtros, platform::View* parent)
    : BotonSimple(
          name, caja, QStringLiteral("grafico/%1").arg(int(icono)),
          [icono](QPainter& p, const QRectF& r, VisualBoton v) {
              DibujoUI::botonIcono(p, r, icono, v, FormaBoton::Circulo);
          },
          parent),
      filtrosFijos_(filtros), color_(QColor::fromRgb(Configuracion::COLOR_BRILLO_BOTONES)),
      alpha_(Configuracion::ALPHA_BRILLO_BOTONES), paso_(Configuracion::PASO_BRILLO_BOTONES),
      maximo_(Configuracion::GLOW_MAX_BRILLO_BOTONES), minimo_(Configuracion::GLOW_MIN_BRILLO_BOTONES)
{
    // filtrosFijos_ took its own copy in the initialiser list, so the parameter can be moved away
    // here.
    setFilters(std::move(filtros));
    addEventListener(
        E::ROLL_OVER, this, [this](const Event&) { empezarBrillo(); }, platform::Hold::Weak, "brillo");
    addEventListener(
        E::ROLL_OUT, this, [this](const Event&) { terminarBrillo(); }, platform::Hold::Weak, "brillo");
    addEventListener(
        E::MOUSE_DOWN, this, [this](const Event&) { sonar(); }, platform::Hold::Weak, "sonido");
    addEventListener(E::REMOVED_FROM_STAGE, this, [this](const Event&) { retirar(); });
}

void BotonGrafico1::empezarBrillo()
{
    glowing_ = true;
    sentido_ = 1;
    filtroGlow_ = platform::GlowFilter{};
    filtroGlow_.color = color_;
    filtroGlow_.alpha = alpha_;
    filtroGlow_.blurX = minimo_;
    filtroGlow_.blurY = minimo_;
    filtroGlow_.strength = 2;
    filtroGlow_.inner = true;
    filtroGlow_.knockout = false;
    // A second roll-over without a roll-out between them would otherwise leave two timers stepping
    // the same blur.
    if (intervaloGlower_)
        platform::Services::scheduler().cancel(intervaloGlower_);
    intervaloGlower_ = platform::Services::scheduler().every(
        ConstantesControles::PERIODO_BRILLO_MS, [this] { pasoBrillo(); }, this);
}

void BotonGrafico1::pasoBrillo()
{
    // The limits are tested before the step, so the blur overshoots before turning. With limits 2
    // and 10 and step 3 it goes 2, 5, 8, 11, 8, 5, 2, -1, 2.
    if (filtroGlow_.blurX < minimo_ || filtroGlow_.blurX > maximo_)
        sentido_ = -sentido_;
    filtroGlow_.blurX += paso_ * sentido_;
    filtroGlow_.blurY += paso_ * sentido_;
    // The blur can step below zero before it turns back up; it is drawn as no blur then.
    platform::GlowFilter dibujado = filtroGlow_;
    // Only the drawn copy is clamped. With a lower limit of 0, a clamped stored value would never
    // fall below it and the direction would never turn.
    dibujado.blurX = std::max(0.0, dibujado.blurX);
    dibujado.blurY = std::max(0.0, dibujado.blurY);
    // The glow takes the first slot, standing in for a fixed filter there until terminarBrillo()
    // puts the fixed list back; later filters stay.
    platform::FilterList lista = filters();
    if (lista.empty())
        lista.push_back(dibujado);
    else
        lista[0] = dibujado;
    setFilters(std::move(lista));
}

void BotonGrafico1::terminarBrillo()
{
    if (intervaloGlower_) {
        platform::Services::scheduler().cancel(intervaloGlower_);
        intervaloGlower_ = 0;
    }
    setFilters(filtrosFijos_);
    glowing_ = false;
}

void BotonGrafico1::sonar()
{
    // Read at each press, so the switch takes effect at once, unlike the glow settings copied at
    // creation.
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(SONIDO_CLICK));
}

void BotonGrafico1::retirar()
{
    // The glow is ended first, because without listeners no roll-out could stop its timer.
    terminarBrillo();
    removeListenersOf(this);
}
