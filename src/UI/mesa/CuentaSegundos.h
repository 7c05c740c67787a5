#pragma once

#include "platform/Scheduler.h"

#include <functional>

class QObject;

// One repeating one-second step of a panel's countdown. Starting again stops the earlier count,
// so a second opening never makes the number fall two a second. The step never outlives its
// owner.
class CuentaSegundos {
public:
    explicit CuentaSegundos(const QObject* owner) : owner_(owner) {}

    void iniciar(std::function<void()> paso);
    void detener();
    bool corriendo() const;

private:
    const QObject* owner_;
    platform::TimerId id_ = 0;
};
