#pragma once

#include "platform/EventDispatcher.h"

#include <QObject>
#include <QPointer>

namespace platform {
class View;
}

// The player of announced gifts (message 45): it shows the gift module and plays the clip of
// the gift and its slots, with the gift's sound. A flower reports its arrival at the recipient's
// slot 2 s later. Listeners on it are held weakly.
class Animaciones : public QObject, public platform::EventDispatcher {
    Q_OBJECT
public:
    static constexpr auto EVENT_MOSTRAR_FLOR_ANIMACION = "Animaciones.EVENT_MOSTRAR_FLOR_ANIMACION";
    static constexpr int SIN_SLOT = -1;
    static constexpr auto FLOR = "regalarFlor";

    explicit Animaciones(QObject* parent = nullptr);

    platform::View* clipAnimaciones() const { return clip_; }
    void setClipAnimaciones(platform::View* clip) { clip_ = clip; }

    // from and to are the module's slots, SIN_SLOT for none.
    void reproducirAnimacion(const QString& regalo, int desde, int hasta);

private:
    QPointer<platform::View> clip_;
};
