#pragma once

#include "platform/View.h"

class BotonPresionable;

// The two leave buttons of an Indian Rummy hand: leave now, and leave after this hand. The
// second one shows the leaving flag as its pressed state; the hand says what a press does.
class ControlesIndianRummy : public platform::View {
public:
    static constexpr double ANCHO = 150;
    static constexpr double ALTO = 30;
    static constexpr double SEPARACION = 6;

    explicit ControlesIndianRummy(platform::View* parent = nullptr);

    void setLeaving(bool leaving);
    void toggleState() { setLeaving(!leaving_); }
    bool isLeaving() const { return leaving_; }

    BotonPresionable* botonIrse() const { return botonIrse_; }
    BotonPresionable* botonIrseProxima() const { return botonIrseProxima_; }

    void etiquetar();

private:
    BotonPresionable* botonIrse_ = nullptr;
    BotonPresionable* botonIrseProxima_ = nullptr;
    bool leaving_ = false;
};
