#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// The countdown to the next hand that score tables and panels place inside themselves: a
// caption and the seconds left, counting down to 0 and then hiding. One step is pending at most.
class CountdownSiguienteMano : public platform::View {
    Q_OBJECT
public:
    // The drawing is centred on the view's origin.
    static QRectF caja() { return QRectF(-120, -30, 240, 60); }

    explicit CountdownSiguienteMano(platform::View* parent = nullptr);

    void etiquetar();
    // Starts again from secs (0 or less hides it).
    void setTimer(int segundos);

    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* displayReloj() const { return displayReloj_; }

private:
    void paso(int n);

    platform::TimerId pendiente_ = 0;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* displayReloj_ = nullptr;
};
