#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

class View;

using TweenId = quint64;

// Easing curves of the tweens (QEasingCurve underneath).
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};
QEasingCurve easingCurve(Ease e);

// What a view tween moves; unset fields stay as they are. Start values are read when the tween
// starts (after its delay).
struct ViewTween {
    std::optional<double> x{}, y{};
    std::optional<double> scaleX{}, scaleY{};
    std::optional<double> alpha{};
    std::optional<double> rotation{};  // degrees, in the plane
    std::optional<double> rotationY{}; // degrees, the 3D turn
    std::optional<double> width{}, height{};
    std::optional<double> saturation{};
    std::optional<QColor> tintColor{};    // the tint moves toward this colour...
    std::optional<double> tintStrength{}; // ...and this strength
    ViewTween& scale(double s)
    {
        scaleX = s;
        scaleY = s;
        return *this;
    }
};

// How a tween that is stopped before its end ends.
enum class TweenStop {
    // It jumps to its end values and runs its onComplete, once: what a stopped move does, so that
    // no view is left between two places.
    AtEnd,
    // It stays where it stands and never completes. Only for a caller that moves it on from there
    // at once by hand, a loop that completing would start again, or a still picture of a moment.
    Here,
};

struct TweenOptions {
    int delayMs = 0;
    Ease ease = Ease::QuadOut;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    // Property key for replacing running tweens; empty: never replaces and is never replaced.
    QString property;
};

// Value animation driven by the Scheduler's frames and clock. Every frame sets the eased value;
// at the end time the end value is set exactly and onComplete runs. A tween never touches an
// owner that has been destroyed, and the owner's destruction ends its tweens.
//
// An interrupted move never leaves its view between two places: it is either re-aimed or
// completed. A tween that starts on the same (owner, property) as a running one takes that
// property over from where it stands (delayed tweens that have not started yet are not touched);
// a running tween left with none of its properties ends there, and its onComplete does not run,
// for the newer tween's end is the view's end now. Stopping a tween (cancel, killTweensOf)
// completes it unless the caller asks for TweenStop::Here.
class Tween {
public:
    using Options = TweenOptions;

    // Animates a value from `from` to `to` over `durationMs`, calling setter(value). `owner` (may
    // be null) ties the tween's life to an object.
    static TweenId run(const QObject* owner, int durationMs, double from, double to,
                       std::function<void(double)> setter, Options options = {});
    // Like run(), with the start value read by `getter` when the tween starts.
    static TweenId to(const QObject* owner, int durationMs, std::function<double()> getter, double to,
                      std::function<void(double)> setter, Options options = {});
    // Animates the given properties of a view (each one replaces a running tween of the same
    // property of that view).
    static TweenId to(View* view, int durationMs, const ViewTween& target, Options options = {});
    // Sets these properties of a view at once, taking them over from any running tween; the
    // view's other tweens go on.
    static void set(View* view, const ViewTween& values);
    // A call after `delayMs` through the same clock (a tween of nothing).
    static TweenId delayedCall(const QObject* owner, int delayMs, std::function<void()> fn);

    static void cancel(TweenId id, TweenStop how = TweenStop::AtEnd);
    // Stops every tween of the owner. AtEnd completes them, and the tweens that their onComplete
    // starts on the same owner too, so a chain of moves also ends at its last place.
    static void killTweensOf(const QObject* owner, TweenStop how = TweenStop::AtEnd);
    static bool isRunning(TweenId id); // pending or running
    static bool isTweening(const QObject* owner);
    static int count();
    // Drops every tween (tests, shutdown; the scheduler may be about to go).
    static void cancelAll();
};

} // namespace platform
