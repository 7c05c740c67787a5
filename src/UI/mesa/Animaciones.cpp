/*
 * Plays an announced gift as separate effects: an animation clip, a delayed event for a flower and
 * a sound for other gifts. The clip needs the module view set beforehand, while the flower event
 * and the sound go ahead without it.
 */
#include "UI/mesa/Animaciones.h"

#include "UI/mesa/ClipAnimacion.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/DibujoRegalos.h"
#include "config/Configuracion.h"
#include "event/JugadorPosEvent.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/View.h"

namespace C = ConstantesPaneles;

Animaciones::Animaciones(QObject* parent) : QObject(parent) {}

void Animaciones::reproducirAnimacion(const QString& regalo, int desde, int hasta)
{
    const bool flor = regalo == QLatin1String(DibujoRegalos::FLOR);
    if (clip_) {
        clip_->setVisible(true);
        QString nombre;
        // Clip names join the gift and its slots. A gift "x" from slot 2 to slot 3 looks up "x23",
        // the PERRO gift leaves out the sender and looks up "x3", and with no recipient the name
        // is "x2".
        if (hasta != SIN_SLOT)
            nombre = regalo == QLatin1String(DibujoRegalos::PERRO)
                         ? regalo + QString::number(hasta)
                         : regalo + QString::number(desde) + QString::number(hasta);
        else
            nombre = regalo + QString::number(desde);
        if (auto* c = dynamic_cast<ClipAnimacion*>(clip_->child(nombre)))
            c->gotoAndPlay(C::CUADRO_INICIO_ANIMACION);
        else
            qCDebug(lcMesa) << "gift without a clip:" << nombre.left(40);
    }
    if (flor && hasta != SIN_SLOT) {
        // Each flower reports its own recipient, even when another flower follows within 2 s.
        if (hasta >= 0 && hasta < C::SLOTS_ANIMACION)
            platform::Services::scheduler().callLater(
                C::DEMORA_FLOR_MS,
                [this, hasta] {
                    dispatchEvent(
                        JugadorPosEvent(QString::fromLatin1(EVENT_MOSTRAR_FLOR_ANIMACION), nullptr, hasta));
                },
                this);
        else
            qCDebug(lcMesa) << "flower to an unknown slot" << hasta;
    }
    // Asking has() first keeps a gift without a sound silent.
    if (!flor && Configuracion::SONIDO_ON() && platform::Services::sound().has(regalo))
        platform::Services::sound().play(regalo);
}
