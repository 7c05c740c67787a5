/*
 * Moves values over time and calls back when they arrive. Tween::to packs the reading and writing
 * of values into a Runner, launch enters it in a shared table under a new id, and start, at once
 * or after a delay, reads the start values and asks the scheduler for a step on each frame and a
 * finish at the end. Scheduled calls carry the id and look it up again, so a call for a tween that
 * has ended does nothing. The table and its index by owner must change together.
 */
#include "platform/Tween.h"

#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/View.h"

#include <QPointer>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace platform {

QEasingCurve easingCurve(Ease e)
{
    switch (e) {
    case Ease::Linear:
        return QEasingCurve::Linear;
    case Ease::QuadIn:
        return QEasingCurve::InQuad;
    case Ease::QuadOut:
        return QEasingCurve::OutQuad;
    case Ease::QuadInOut:
        return QEasingCurve::InOutQuad;
    case Ease::CubicIn:
        return QEasingCurve::InCubic;
    case Ease::CubicOut:
        return QEasingCurve::OutCubic;
    case Ease::CubicInOut:
        return QEasingCurve::InOutCubic;
    case Ease::QuartIn:
        return QEasingCurve::InQuart;
    case Ease::QuartOut:
        return QEasingCurve::OutQuart;
    case Ease::QuartInOut:
        return QEasingCurve::InOutQuart;
    case Ease::SineIn:
        return QEasingCurve::InSine;
    case Ease::SineOut:
        return QEasingCurve::OutSine;
    case Ease::SineInOut:
        return QEasingCurve::InOutSine;
    case Ease::CircIn:
        return QEasingCurve::InCirc;
    case Ease::CircOut:
        return QEasingCurve::OutCirc;
    case Ease::CircInOut:
        return QEasingCurve::InOutCirc;
    case Ease::BackIn:
        return QEasingCurve::InBack;
    case Ease::BackOut:
        return QEasingCurve::OutBack;
    case Ease::BackInOut:
        return QEasingCurve::InOutBack;
    case Ease::ElasticIn:
        return QEasingCurve::InElastic;
    case Ease::ElasticOut:
        return QEasingCurve::OutElastic;
    case Ease::ElasticInOut:
        return QEasingCurve::InOutElastic;
    }
    // Reached only by a value that is none of the enumerators.
    return QEasingCurve::Linear;
}

namespace {

// One running tween. It is the owner of its own scheduled calls, so dropping it stops them.
class Runner : public QObject {
public:
    TweenId id = 0;
    // The bare address is the key in the index and stays usable as a key when the owner is
    // destroyed; the QPointer beside it turns null at that moment.
    const QObject* ownerAddress = nullptr;
    QPointer<QObject> owner;
    int duration = 0;
    qint64 startAt = 0;
    bool started = false;
    QEasingCurve curve;
    std::vector<QString> properties;
    // Reads the start values (at the start) and sets the value of progress 0..1.
    std::function<void()> begin;
    std::function<void(double)> apply;
    // Stops moving one property (a newer tween took it over).
    std::function<void(const QString&)> release;
    Tween::Options options;

    // A null address means that the tween was started without an owner, and such a tween does not
    // count as orphaned.
    bool ownerGone() const { return ownerAddress && owner.isNull(); }
};

// Each runner in the table has its id under its owner's address in the index, with ownerless
// tweens under null. Ids start at 1, so 0 can mean that no tween was made.
struct Registry {
    std::map<TweenId, std::unique_ptr<Runner>> runners;
    // The running tweens of each owner, so starting, killing and asking after an owner's tweens
    // does not walk every tween of the table.
    std::unordered_map<const QObject*, std::set<TweenId>> porDuenio;
    TweenId next = 1;
};

Registry& reg()
{
    static Registry r;
    return r;
}

// Removes the owner's entry along with its last id, so the index holds only owners that have
// tweens.
void desindexar(const Runner& r)
{
    auto& indice = reg().porDuenio;
    auto it = indice.find(r.ownerAddress);
    if (it == indice.end())
        return;
    it->second.erase(r.id);
    if (it->second.empty())
        indice.erase(it);
}

// The ids of an owner's tweens, copied: the caller may drop them as it goes.
std::vector<TweenId> tweensDe(const QObject* owner)
{
    const auto& indice = reg().porDuenio;
    auto it = indice.find(owner);
    return it == indice.end() ? std::vector<TweenId>{}
                              : std::vector<TweenId>(it->second.begin(), it->second.end());
}

void finish(TweenId id, bool complete);

// Ends a tween where it stands, with no end value and no callback. The runner leaves the table
// first but lives until the function returns, as desindexar still reads its id and owner.
void drop(TweenId id)
{
    auto& rs = reg().runners;
    auto it = rs.find(id);
    if (it == rs.end())
        return;
    std::unique_ptr<Runner> r = std::move(it->second);
    rs.erase(it); // its scheduled calls die with it (it is their owner)
    desindexar(*r);
}

// A tween that starts on a property takes it over from the running tweens of the same owner; a
// tween left with no property of its own is dropped.
void replaceRunning(const Runner& fresh)
{
    std::vector<TweenId> emptied;
    for (TweenId id : tweensDe(fresh.ownerAddress)) {
        auto found = reg().runners.find(id);
        if (found == reg().runners.end())
            continue;
        Runner* r = found->second.get();
        if (id == fresh.id || !r->started)
            continue;
        for (const QString& p : fresh.properties) {
            auto it = std::find(r->properties.begin(), r->properties.end(), p);
            if (it == r->properties.end())
                continue;
            r->properties.erase(it);
            if (r->release)
                r->release(p);
        }
        if (r->properties.empty() && !fresh.properties.empty())
            emptied.push_back(id);
    }
    for (TweenId id : emptied)
        drop(id);
}

// One frame of a tween. Started at 1000 with a duration of 400, it is a quarter done at 1100, and
// the easing curve turns that 0.25 into the progress applied.
void step(TweenId id)
{
    auto it = reg().runners.find(id);
    if (it == reg().runners.end())
        return;
    Runner* r = it->second.get();
    if (r->ownerGone()) {
        drop(id);
        return;
    }
    const qint64 now = Services::scheduler().now();
    if (!r->started || now < r->startAt)
        return;
    // The call that start scheduled for the end may come before or after this frame. Whichever is
    // first finishes the tween, and the other no longer finds the id.
    if (r->duration <= 0 || now >= r->startAt + r->duration) {
        finish(id, true);
        return;
    }
    const double t = double(now - r->startAt) / r->duration;
    r->apply(r->curve.valueForProgress(t));
    // The setter may have stopped this very tween.
    it = reg().runners.find(id);
    if (it != reg().runners.end() && it->second->options.onUpdate) {
        // A copy, because the callback may cancel this tween and so destroy the options that hold
        // the original.
        auto onUpdate = it->second->options.onUpdate;
        onUpdate();
    }
}

// Runs when the delay is over, or directly from launch when there is none.
void start(TweenId id)
{
    auto it = reg().runners.find(id);
    if (it == reg().runners.end())
        return;
    Runner* r = it->second.get();
    if (r->ownerGone()) {
        drop(id);
        return;
    }
    r->started = true;
    r->startAt = Services::scheduler().now();
    // Taking over happens here and not in launch, so during a delay the older tweens go on moving
    // these properties. The start values are read afterwards, from wherever those tweens had
    // brought them.
    replaceRunning(*r);
    if (r->begin)
        r->begin();
    if (r->options.onStart)
        r->options.onStart();
    // onStart may have cancelled this tween, and then r points to a deleted runner.
    if (!reg().runners.count(id))
        return;
    if (r->duration <= 0) {
        finish(id, true);
        return;
    }
    Scheduler& s = Services::scheduler();
    // Both calls are owned by the runner, which is what stops them when it is dropped or finished.
    s.onFrame([id] { step(id); }, r);
    s.callLater(
        r->duration, [id] { finish(id, true); }, r);
}

void finish(TweenId id, bool complete)
{
    auto it = reg().runners.find(id);
    if (it == reg().runners.end())
        return;
    // Out of the table before any callback runs: onComplete may start another tween of the same
    // owner or cancel this id again without meeting this one. The local pointer keeps the
    // functions alive while they are called.
    std::unique_ptr<Runner> r = std::move(it->second);
    reg().runners.erase(it);
    desindexar(*r);
    if (!complete || r->ownerGone())
        return;
    // A tween finished during its delay has not read its start values yet. The apply of a view
    // tween does nothing without them, so its end values would be lost.
    if (!r->started && r->begin)
        r->begin();
    r->apply(1.0);
    if (r->options.onUpdate)
        r->options.onUpdate();
    if (r->options.onComplete)
        r->options.onComplete();
}

// With no delay the tween starts before this returns, and with no duration it also finishes,
// callbacks included, so the id handed back may already be over.
TweenId launch(std::unique_ptr<Runner> r)
{
    const TweenId id = reg().next++;
    r->id = id;
    // The owner's end is the tween's end at once, not at its next frame.
    if (r->owner)
        QObject::connect(r->owner, &QObject::destroyed, r.get(), [id] { drop(id); });
    r->curve = easingCurve(r->options.ease);
    if (!r->options.property.isEmpty())
        r->properties.push_back(r->options.property);
    const int delay = r->options.delayMs;
    Runner* raw = r.get();
    // Both entries are made before start is called, because start finds the runner by its id. The
    // raw pointer stays valid after the move, since the table now owns the same object.
    reg().porDuenio[raw->ownerAddress].insert(id);
    reg().runners.emplace(id, std::move(r));
    if (delay > 0)
        Services::scheduler().callLater(
            delay, [id] { start(id); }, raw);
    else
        start(id);
    return id;
}

} // namespace

TweenId Tween::run(const QObject* owner, int durationMs, double from, double to,
                   std::function<void(double)> setter, Options options)
{
    // A fixed start value is a getter that returns the same number each time.
    return Tween::to(
        owner, durationMs, [from] { return from; }, to, std::move(setter), std::move(options));
}

TweenId Tween::to(const QObject* owner, int durationMs, std::function<double()> getter, double to,
                  std::function<void(double)> setter, Options options)
{
    if (!setter)
        return 0;
    auto r = std::make_unique<Runner>();
    r->ownerAddress = owner;
    r->owner = const_cast<QObject*>(owner);
    r->duration = durationMs;
    r->options = std::move(options);
    // Shared because begin writes the start value and apply reads it, each through its own copy of
    // the pointer.
    auto from = std::make_shared<double>(0.0);
    r->begin = [from, getter] { *from = getter ? getter() : 0.0; };
    // The captured pointer is to the runner that holds this very function. Progress 1 gives the
    // end value itself, free of rounding; from 10 to 20, progress 0.25 gives 12.5.
    r->apply = [from, to, setter, raw = r.get()](double k) {
        if (!raw->ownerGone())
            setter(k >= 1.0 ? to : *from + (to - *from) * k);
    };
    return launch(std::move(r));
}

// Makes one channel for each value set in the target, all moved by a single runner. Fields left
// empty are not read or written, so other tweens can move them at the same time.
TweenId Tween::to(View* view, int durationMs, const ViewTween& target, Options options)
{
    if (!view)
        return 0;
    struct Channel {
        QString name;
        std::function<double(View&)> get;
        std::function<void(View&, double)> set;
        double end;
        bool active = true;
    };
    // On the heap and shared, because begin, apply and release use the channels long after this
    // function has returned.
    auto chansPtr = std::make_shared<std::vector<Channel>>();
    std::vector<Channel>& chans = *chansPtr;
    auto add = [&](const std::optional<double>& v, const char* name, std::function<double(View&)> get,
                   std::function<void(View&, double)> set) {
        if (v)
            chans.push_back({QString::fromLatin1(name), std::move(get), std::move(set), *v, true});
    };
    add(
        target.x, "x", [](View& v) { return v.x(); }, [](View& v, double d) { v.setX(d); });
    add(
        target.y, "y", [](View& v) { return v.y(); }, [](View& v, double d) { v.setY(d); });
    add(
        target.scaleX, "scaleX", [](View& v) { return v.scaleX(); },
        [](View& v, double d) { v.setScaleX(d); });
    add(
        target.scaleY, "scaleY", [](View& v) { return v.scaleY(); },
        [](View& v, double d) { v.setScaleY(d); });
    add(
        target.alpha, "alpha", [](View& v) { return v.alpha(); }, [](View& v, double d) { v.setAlpha(d); });
    add(
        target.rotation, "rotation", [](View& v) { return v.rotationDeg(); },
        [](View& v, double d) { v.setRotationDeg(d); });
    add(
        target.rotationY, "rotationY", [](View& v) { return v.rotationY(); },
        [](View& v, double d) { v.setRotationY(d); });
    // Width goes under the name "scaleX" and height under "scaleY", so a newer tween of the size
    // takes over from one of the scale, and the other way round.
    add(
        target.width, "scaleX", [](View& v) { return v.width(); }, [](View& v, double d) { v.setWidth(d); });
    add(
        target.height, "scaleY", [](View& v) { return v.height(); },
        [](View& v, double d) { v.setHeight(d); });
    add(
        target.saturation, "saturation", [](View& v) { return v.saturation(); },
        [](View& v, double d) { v.setSaturation(d); });
    add(
        target.tintStrength, "tint", [](View& v) { return v.tintStrength(); },
        [](View& v, double d) { v.setTintStrength(d); });

    auto r = std::make_unique<Runner>();
    r->ownerAddress = view;
    r->owner = view;
    r->duration = durationMs;
    r->options = std::move(options);
    for (const Channel& c : chans)
        r->properties.push_back(c.name);
    // A colour without a strength has no channel, so its name is added by hand; otherwise a newer
    // tint tween could not take it over.
    if (target.tintColor && !target.tintStrength)
        r->properties.push_back(QStringLiteral("tint"));
    auto tintActive = std::make_shared<bool>(true);
    r->release = [chansPtr, tintActive](const QString& p) {
        // Channels are switched off and not erased, since the start values are matched to them by
        // index.
        for (Channel& c : *chansPtr)
            if (c.name == p)
                c.active = false;
        if (p == QLatin1String("tint"))
            *tintActive = false;
    };
    auto starts = std::make_shared<std::vector<double>>();
    auto fromColor = std::make_shared<QColor>();
    QPointer<View> pv = view;
    r->begin = [pv, chansPtr, starts, fromColor] {
        if (!pv)
            return;
        starts->clear();
        for (const Channel& c : *chansPtr)
            starts->push_back(c.get(*pv));
        *fromColor = pv->tintColor();
        // A tint that starts from none starts from the target colour, so only the strength moves.
        if (pv->tintStrength() <= 0.0)
            *fromColor = QColor();
    };
    const std::optional<QColor> toColor = target.tintColor;
    const bool colourOnly = target.tintColor && !target.tintStrength;
    r->apply = [pv, chansPtr, starts, fromColor, toColor, colourOnly, tintActive](double k) {
        const std::vector<Channel>& cs = *chansPtr;
        // The counts differ when the start values have not been read, and indexing them would then
        // run past the end.
        if (!pv || starts->size() != cs.size())
            return;
        for (size_t i = 0; i < cs.size(); ++i) {
            if (!cs[i].active)
                continue;
            const double a = (*starts)[i], b = cs[i].end;
            cs[i].set(*pv, k >= 1.0 ? b : a + (b - a) * k);
        }
        // Comes after the channels, so the strength read back from the view for setTint is already
        // the one of this frame.
        if (toColor && *tintActive) {
            const QColor from = fromColor->isValid() ? *fromColor : *toColor;
            const double kk = std::min(k, 1.0);
            const QColor c = QColor::fromRgbF(float(from.redF() + (toColor->redF() - from.redF()) * kk),
                                              float(from.greenF() + (toColor->greenF() - from.greenF()) * kk),
                                              float(from.blueF() + (toColor->blueF() - from.blueF()) * kk));
            // A colour alone on a view with no tint would stay invisible at strength 0, so it is
            // shown at full strength; otherwise the present strength is kept.
            pv->setTint(k >= 1.0 ? *toColor : c,
                        colourOnly && pv->tintStrength() <= 0 ? 1.0 : pv->tintStrength());
        }
    };
    return launch(std::move(r));
}

// A tween of no length that moves nothing: the delay does the waiting and onComplete makes the
// call. With a delay of 0 the function runs before this returns. Cancelling with AtEnd calls it at
// once, while Here discards it.
TweenId Tween::delayedCall(const QObject* owner, int delayMs, std::function<void()> fn)
{
    Options o;
    o.delayMs = delayMs;
    o.onComplete = std::move(fn);
    return run(
        owner, 0, 0, 0, [](double) {}, std::move(o));
}

void Tween::set(View* view, const ViewTween& values)
{
    // Going through a tween also takes these properties over from started tweens of the view,
    // which would otherwise move them again on the next frame.
    to(view, 0, values);
}

void Tween::cancel(TweenId id, TweenStop how)
{
    // AtEnd applies the end value and calls onComplete; the other way only drops the tween. An id
    // that is 0 or already over is ignored.
    how == TweenStop::AtEnd ? finish(id, true) : drop(id);
}

// A null owner stands for the tweens that were started without one.
void Tween::killTweensOf(const QObject* owner, TweenStop how)
{
    if (how == TweenStop::Here) {
        for (TweenId id : tweensDe(owner))
            drop(id);
        return;
    }
    // A few rounds end a chain whose steps start one another; a loop that restarts itself for
    // ever is stopped with Here by its owner.
    constexpr int RONDAS = 8;
    for (int ronda = 0; ronda < RONDAS; ++ronda) {
        // Read afresh in each round, because an onComplete called below may have started new
        // tweens of this owner.
        const std::vector<TweenId> ids = tweensDe(owner);
        if (ids.empty())
            return;
        for (TweenId id : ids)
            finish(id, true);
    }
}

bool Tween::isRunning(TweenId id)
{
    // A tween still waiting for its delay counts as running too.
    auto it = reg().runners.find(id);
    return it != reg().runners.end() && !it->second->ownerGone();
}

bool Tween::isTweening(const QObject* owner)
{
    for (TweenId id : tweensDe(owner)) {
        auto it = reg().runners.find(id);
        if (it != reg().runners.end() && !it->second->ownerGone())
            return true;
    }
    return false;
}

int Tween::count()
{
    int n = 0;
    for (auto& [id, r] : reg().runners)
        n += r->ownerGone() ? 0 : 1;
    return n;
}

void Tween::cancelAll()
{
    // The scheduler may already be gone: the runners' calls die with them (they are the owners).
    reg().runners.clear();
    reg().porDuenio.clear();
}

} // namespace platform
