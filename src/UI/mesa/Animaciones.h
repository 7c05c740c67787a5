#pragma once

#include "event/EmisorEventos.h"

#include <QObject>
#include <QPointer>

namespace platform {
class View;
}

// The gift-animation player of the web build over the animations module (`clipAnimaciones`): it
// shows the module's clip named after the gift and the two slots and plays the gift's sound.
// A flower gift announces EVENT_MOSTRAR_FLOR_ANIMACION for the receiver's slot 2 seconds later.
class Animaciones : public QObject, public EmisorEventos {
    Q_OBJECT
public:
    static constexpr const char* EVENT_MOSTRAR_FLOR_ANIMACION = "Animaciones.EVENT_MOSTRAR_FLOR_ANIMACION";
    static constexpr auto FLOR = "regalarFlor";
    static constexpr int MS_FLOR = 2000;

    explicit Animaciones(platform::View* clipAnimaciones, QObject* parent = nullptr);

    platform::View* clipAnimaciones() const { return clip_; }
    void reproducirAnimacion(const QString& nombre, int desde, int hasta);

private:
    QPointer<platform::View> clip_;
};
