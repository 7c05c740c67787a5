#pragma once

#include "platform/EventDispatcher.h"
#include "platform/PointerInput.h"
#include "platform/StageLayers.h"

#include <QGraphicsView>
#include <QImage>
#include <array>
#include <memory>

namespace platform {

class View;

// The stage: the 750 x 610 design scene shown in a window. On the normal display the design is
// scaled to fit while keeping its proportions and aligned at the top centre (bars beside or under
// it); on the installed app and in full screen it fits the window's height instead, centred
// across (the sides may be cut on a narrow screen). It holds the named depth layers, routes pointer and
// keyboard input into view events, and is itself an event dispatcher for stage-level events
// (every pointer event after it bubbled through the views, SOFT_KEYBOARD_DEACTIVATE, ...).
class Stage : public QGraphicsView, public EventDispatcher {
    Q_OBJECT
public:
    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    // The stage that shows a view (or holds a scene); null when none.
    static Stage* of(const View* view);
    static Stage* ofScene(const QGraphicsScene* scene);

    View* layer(Layer l) const;
    View* layer(const QString& name) const; // null for an unknown name
    // Adds a view on top of a layer.
    View* add(View* v, Layer l = Layer::Table);

    double stageWidth() const;
    double stageHeight() const;
    void setStageColor(const QColor& c);
    QColor stageColor() const { return color_; }

    // The view that has the keyboard focus (null for none), and moving it.
    View* focusedView() const;
    void setFocusedView(View* v); // null clears the focus

    PointerInput& pointer() { return *input_; }

    // How the design fills the window. FitHeight is used by the installed app; a full-screen
    // window fits its height whatever the mode.
    enum class Fit { Proportional, FitHeight };
    void setFit(Fit f);
    Fit fitMode() const { return fit_; }
    // The scale and position of the design in the window (in window pixels).
    QRectF designRect() const;

    // Renders the whole stage at `scale` (750 x 610 times scale logical pixels) and device pixel
    // ratio `dpr` (the image has scale * dpr times the design pixels and its dpr set).
    QImage renderToImage(double scale = 1.0, qreal dpr = 1.0) const;
    bool savePng(const QString& file, double scale = 1.0, qreal dpr = 1.0) const;
    // The window's content as shown, bars included.
    QImage renderWindow() const;
    // The stage at the window's device pixel ratio (750 x 610 logical pixels), as a high-density
    // screen shows it.
    QImage screenshot() const;
    bool saveScreenshot(const QString& file) const;
    // Renders one view alone (its subtree, without what is around or above it) over a transparent
    // background; the image covers the view's stage bounds.
    static QImage renderView(View* v, double scale = 1.0, qreal dpr = 1.0);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void drawBackground(QPainter* p, const QRectF& rect) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void fit();
    // Announces the views whose stage bounds depend on the window's pixels, before the design's
    // scale or place in the window changes.
    void prepareMappingChange();
    void updateCursor();

    QGraphicsScene* scene_ = nullptr;
    std::array<View*, LAYER_COUNT> layers_{};
    std::unique_ptr<PointerInput> input_;
    QColor color_;
    Fit fit_ = Fit::Proportional;
    qreal ratio_ = 0; // the device pixel ratio of the last paint
};

} // namespace platform
