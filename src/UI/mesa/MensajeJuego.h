#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
class TextField;
}

// The central game message of the table frame: two plain lines ("texto" and "detalles") that
// show for a while and hide together. A new message replaces both lines and the pending hide;
// neither line takes the pointer. The frame owns the fields and keeps its end panels above them.
class MensajeJuego : public QObject {
    Q_OBJECT
public:
    static constexpr int SEGUNDOS_POR_DEFECTO = 4;

    MensajeJuego(platform::TextField* texto, platform::TextField* detalles, QObject* parent = nullptr);

    // An empty text or details hides that line; both hide after `segundos`.
    void mostrar(const QString& texto, const QString& detalles = {}, int segundos = SEGUNDOS_POR_DEFECTO);
    void ocultar();
    bool hidePendiente() const;

private:
    QPointer<platform::TextField> texto_;
    QPointer<platform::TextField> detalles_;
    platform::TimerId hide_ = 0;
};
