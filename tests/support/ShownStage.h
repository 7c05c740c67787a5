#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>

namespace platform {
class Stage;
}

namespace testkit {

// A stage shown on the offscreen screen, whose window keeps what every partial repaint left on
// it, beside a full render of the scene: a view whose bounds are wrong or not announced leaves a
// trail on screen that no full render shows.
//
//     testkit::ShownStage shown(stage);
//     card->setX(300);
//     shown.paint();
//     EXPECT_EQ(shown.difference(16), QRect());
class ShownStage : public QObject {
public:
    explicit ShownStage(platform::Stage& stage);
    ~ShownStage() override;

    // Lets the stage paint what changed since the last paint, as the event loop does.
    void paint();
    // The window's pixels as the repaints left them, and the whole scene rendered anew.
    QImage onScreen() const;
    QImage fullRender() const;
    // Where the two differ by more than `tolerance` in a channel (an empty rect: nowhere), and how
    // many pixels that is.
    QRect difference(int tolerance, int* pixels = nullptr) const;

    // The window's paints since it was shown or since the last forgetPaints(), and the area they
    // covered, in the window's coordinates.
    int paints() const { return paints_; }
    const QRegion& painted() const { return painted_; }
    void forgetPaints();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Stage& stage_;
    int paints_ = 0;
    QRegion painted_;
};

} // namespace testkit
