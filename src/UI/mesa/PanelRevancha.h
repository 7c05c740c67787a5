#pragma once

#include "UI/mesa/EnlacePaneles.h"
#include "platform/View.h"

#include <QPointer>

class BotonComun;

// The small two-button panel (leave or rematch) that the frame puts up after an end panel is
// closed. It answers by itself and then takes itself off the frame.
class PanelRevancha : public platform::View {
    Q_OBJECT
public:
    static constexpr double X = 254;
    static constexpr double Y = 494;

    explicit PanelRevancha(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }

    // Puts a new panel on `marco` at its place; the one held before is taken off first, so only
    // one can answer.
    static PanelRevancha* poner(platform::View* marco, QPointer<PanelRevancha>& actual, EnlacePaneles enlace);
    // Takes the held panel off wherever it is shown and drops it.
    static void quitar(QPointer<PanelRevancha>& actual);

    BotonComun* botonAbandonar() const { return botonAbandonar_; }
    BotonComun* botonRevancha() const { return botonRevancha_; }

private:
    void responder(bool si);

    EnlacePaneles enlace_;
    BotonComun* botonAbandonar_ = nullptr;
    BotonComun* botonRevancha_ = nullptr;
};
