#pragma once

#include "platform/View.h"

// An on/off switch: the halves "OFF" (left) and "ON" (right) and the knob "sliderOnOff", which
// covers the half of the other state. Only the half that is not the current state takes the
// mouse; a press on it switches at once, before the owner's click handler runs. It raises no
// event: owners listen to its click and read isON().
class SwitchOnOff : public platform::View {
public:
    static constexpr double ANCHO = 80;
    static constexpr double ALTO = 32;

    explicit SwitchOnOff(const QString& name = {}, platform::View* parent = nullptr);

    bool isON() const { return isON_; }
    void setIsON(bool on);

    platform::View* on() const { return on_; }
    platform::View* off() const { return off_; }
    platform::View* sliderOnOff() const { return perilla_; }

private:
    // Gives a half the hover and press handling (or takes it away).
    void reactivo(platform::View* mitad, bool si, bool alPresionar);

    platform::View* on_ = nullptr;
    platform::View* off_ = nullptr;
    platform::View* perilla_ = nullptr;
    bool isON_ = true;
};
