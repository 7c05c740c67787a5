#include "UI/mesa/Animaciones.h"

#include "JuegoParticular/UI/Configuracion.h"
#include "event/JugadorPosEvent.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/View.h"

Animaciones::Animaciones(platform::View* clipAnimaciones, QObject* parent)
    : QObject(parent), clip_(clipAnimaciones)
{
}

void Animaciones::reproducirAnimacion(const QString& nombre, int desde, int hasta)
{
    if (clip_)
        clip_->gotoState(QStringLiteral("%1_%2_%3").arg(nombre).arg(desde).arg(hasta));
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(nombre);
    if (nombre == QLatin1String(FLOR))
        platform::Services::scheduler().callLater(
            MS_FLOR,
            [this, hasta] {
                dispatchEvent(
                    JugadorPosEvent(QString::fromLatin1(EVENT_MOSTRAR_FLOR_ANIMACION), nullptr, hasta));
            },
            this);
}
