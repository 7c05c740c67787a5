#pragma once

#include <QImage>
#include <QRect>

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
class ShownStage {
public:
    explicit ShownStage(platform::Stage& stage);

    // Lets the stage paint what changed since the last paint, as the event loop does.
    void paint();
    // The window's pixels as the repaints left them, and the whole scene rendered anew.
    QImage onScreen() const;
    QImage fullRender() const;
    // Where the two differ by more than `tolerance` in a channel (an empty rect: nowhere), and how
    // many pixels that is.
    QRect difference(int tolerance, int* pixels = nullptr) const;

private:
    platform::Stage& stage_;
};

} // namespace testkit
