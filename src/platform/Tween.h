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
// owner that has been destroyed. A tween that starts on the same (owner, property) as a running
// one stops the running one (delayed tweens that have not started yet are not touched), so a
// new movement replaces the one under way.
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
    // A call after `delayMs` through the same clock (a tween of nothing).
    static TweenId delayedCall(const QObject* owner, int delayMs, std::function<void()> fn);

    static void cancel(TweenId id);
    // Stops every tween of the owner where it is (no end value, no onComplete). With complete,
    // each first jumps to its end value and runs its onComplete.
    static void killTweensOf(const QObject* owner, bool complete = false);
    static bool isRunning(TweenId id); // pending or running
    static bool isTweening(const QObject* owner);
    static int count();
    // Drops every tween (tests, shutdown; the scheduler may be about to go).
    static void cancelAll();
};

} // namespace platform
