#pragma once

#include "platform/View.h"

#include <functional>
#include <limits>

// A value slider: the head ("head") runs along a 200-pixel track ("bg"). Setting the value moves
// the head to value x 200 / max; updateValue() reads the value back from the head's place as
// floor(x x (max - 1) / 200) + min. The two mappings are not inverse; owners drag the head
// themselves (startDrag within limites()) and read it back with updateValue().
class OurSlider : public platform::View {
public:
    explicit OurSlider(const QString& name = {}, platform::View* parent = nullptr);

    double min() const { return min_; }
    void setMin(double v) { min_ = v; }
    double max() const { return max_; }
    void setMax(double v) { max_ = v; }
    double value() const { return value_; }
    void setValue(double v);
    void updateValue();
    // The amount the head's place reads counted from `desde` (as updateValue does from min), held
    // to [desde, max]: the far end would otherwise give desde + max - 1. A reading that is no
    // number gives desde.
    double montoDeCabeza(double desde) const;

    // Where the head may be dragged, in the slider's coordinates.
    QRectF limites() const;
    // Starts dragging the head within limites(); on the owner's stage, `mover` runs as the
    // pointer moves and `soltar` when it is let go (listeners held by the owner). Without a stage
    // only the head's drag starts. soltarCabeza() stops the drag and removes the listeners.
    void arrastrarCabeza(const platform::View* dueno, std::function<void()> mover,
                         std::function<void()> soltar);
    void soltarCabeza(const platform::View* dueno);

    platform::View* head() const { return head_; }
    platform::View* bg() const { return bg_; }

private:
    platform::View* head_ = nullptr;
    platform::View* bg_ = nullptr;
    double min_ = std::numeric_limits<double>::quiet_NaN();
    double max_ = std::numeric_limits<double>::quiet_NaN();
    double value_ = std::numeric_limits<double>::quiet_NaN();
};
