#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

namespace platform {
class Stage;
class View;
} // namespace platform

// A scrollbar controller over views that exist already: a thumb and a track (required), the
// visible window and the content moved behind it, and arrows (optional). It drives them by
// dragging the thumb, holding an arrow (per frame) and the mouse wheel, and reports a scroll
// fraction from 0 to 1 with the events "pressed", "scrolling" and "released". Its measures are
// taken once, at construction.
class VerticalScrollbar : public QObject, public platform::EventDispatcher {
public:
    static constexpr auto PRESSED = "pressed";
    static constexpr auto RELEASED = "released";
    static constexpr auto SCROLLING = "scrolling";

    VerticalScrollbar(platform::Stage* stage, platform::View* thumb, platform::View* track,
                      platform::View* window = nullptr, platform::View* content = nullptr,
                      platform::View* up = nullptr, platform::View* down = nullptr);
    ~VerticalScrollbar() override;

    double scrollPercent() const { return scrollPercent_; }
    // False dims the thumb, the track and the arrows and stops the thumb and the arrows from
    // taking the mouse; nothing is hidden and the wheel still works.
    void setVisible(bool on);
    // Thumb to the top, content at once to the window's top, fraction 0; no event.
    void reset();
    // The bar follows the stage's wheel while the pointer is over its window, track, thumb or
    // arrows: a wheel over another list scrolls that list alone.
    void setWheelEnabled(bool on);

    double topLimit() const { return topLimit_; }
    double bottomLimit() const { return bottomLimit_; }
    double thumbRange() const { return thumbRange_; }
    double contentRange() const { return contentRange_; }

private:
    void empezarArrastre(const platform::Event& e);
    void arrastrar(const platform::Event& e);
    void empezarFlecha(int sentido);
    void pasoFlecha();
    void alSoltar();
    void alRueda(const platform::Event& e);
    bool bajoElPuntero(const QPointF& stagePos) const;
    void fijarFraccion(double f);
    void colocarThumb();
    void moverContenido();
    void avisar(const char* tipo);

    QPointer<platform::Stage> stage_;
    QPointer<platform::View> thumb_, track_, window_, content_, up_, down_;
    double yOffset_ = 0;
    double topLimit_ = 0;
    double bottomLimit_ = 0;
    double thumbRange_ = 0;
    double contentRange_ = 0;
    double scrollPercent_ = 0;
    double speed_;
    double wheelSpeed_;
    int sentidoFlecha_ = 0;
    platform::TimerId cuadro_ = 0;
    bool presionado_ = false;
};
