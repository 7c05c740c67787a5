/*
 * Turns pointer positions into events on a tree of views. Press, move, release and wheel each
 * store the position, find the front-most, deepest view under it and send the event there, or to
 * the stage alone when nothing is hit. Press leaves its target for release, which sends a click
 * only when both hit the same view or both hit none. The hovered view is kept between calls, so a
 * change yields out and over events along the two ancestor chains.
 */
#include "platform/PointerInput.h"

#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QGraphicsScene>
#include <algorithm>

namespace platform {

namespace {
// One position for the whole process, shared by every PointerInput, which is why lastPosition can
// read it without an instance.
QPointF& lastPos()
{
    static QPointF p;
    return p;
}

View* asView(QGraphicsItem* it)
{
    return it ? qobject_cast<View*>(it->toGraphicsObject()) : nullptr;
}

// The deepest view under the point inside v, skipping hidden and mouse-disabled subtrees.
View* deepestAt(View* v, const QPointF& scenePos)
{
    if (!v->isVisible() || !v->mouseEnabled())
        return nullptr;
    const QPointF local = v->mapFromScene(scenePos);
    // The shape bounds the whole subtree here: a child drawn outside its parent's mask cannot be
    // hit.
    if (v->hasMask() && !v->shape().contains(local))
        return nullptr;
    const auto items = v->childItems(); // stacking order, back first
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QGraphicsItem* c = *it;
        if (View* cv = asView(c)) {
            if (View* hit = deepestAt(cv, scenePos))
                return hit;
        } else if (c->isVisible() && c->contains(c->mapFromScene(scenePos))) {
            return v; // inner drawing of the view (a text item, a picture) counts as the view
        }
    }
    // Tested after the children, so a view's own area takes the pointer only where no child did.
    return v->hitsOwnArea(local) ? v : nullptr;
}

// A view whose children do not take the pointer on their own takes it for them.
View* resolveTarget(View* hit)
{
    // The walk goes on to the root, so the outermost ancestor with mouseChildren off wins, even
    // over a nearer one.
    View* target = hit;
    for (View* a = hit ? hit->parentView() : nullptr; a; a = a->parentView())
        if (!a->mouseChildren())
            target = a;
    return target;
}

QList<View*> chainOf(View* v)
{
    QList<View*> chain;
    for (; v; v = v->parentView())
        chain.append(v);
    return chain;
}
} // namespace

PointerInput::PointerInput(QGraphicsScene* scene, EventDispatcher* stage) : scene_(scene), stage_(stage) {}

PointerInput::PointerInput(View* root) : root_(root) {}

void PointerInput::setTopLevelViews(const QList<View*>& views)
{
    topLevel_.clear();
    for (View* v : views)
        topLevel_.append(v);
}

QPointF PointerInput::lastPosition()
{
    return lastPos();
}

QList<View*> PointerInput::roots() const
{
    QList<View*> out;
    // A fixed root takes the place of the scene and its top-level views.
    if (root_) {
        out.append(root_);
        return out;
    }
    if (!scene_)
        return out;
    // The stage's scene keeps no index, and an unindexed scene lists its items in the order they
    // were added whatever order is asked: the top-level views are put in stacking order here, the
    // highest z first and, at equal z, the later added.
    if (!topLevel_.isEmpty()) {
        for (View* v : topLevel_)
            if (v)
                out.append(v);
    } else {
        const auto items = scene_->items();
        for (QGraphicsItem* it : items)
            if (!it->parentItem())
                if (View* v = asView(it))
                    out.append(v);
    }
    // The stable sort keeps equal z in the order added, and the reversal then puts the latest
    // first: A (z 0), B (z 0), C (z 1) become C, B, A.
    std::stable_sort(out.begin(), out.end(), [](View* a, View* b) { return a->zValue() < b->zValue(); });
    std::reverse(out.begin(), out.end());
    return out;
}

View* PointerInput::targetAt(const QPointF& pos) const
{
    for (View* r : roots())
        if (View* hit = deepestAt(r, pos))
            return resolveTarget(hit);
    return nullptr;
}

View* PointerInput::hovered() const
{
    return hovered_;
}

bool PointerInput::wantsHandCursor() const
{
    // An ancestor's hand cursor counts for everything inside it.
    for (View* v = hovered_; v; v = v->parentView())
        if (v->handCursor())
            return true;
    return false;
}

void PointerInput::send(const QString& type, View* target, const QPointF& pos, bool buttonDown,
                        Qt::KeyboardModifiers mods, int delta)
{
    PointerEvent e(type, target, true);
    e.stagePos = pos;
    e.buttonDown = buttonDown;
    e.modifiers = mods;
    e.delta = delta;
    if (target) {
        // Asked before the dispatch, as a listener may take the target out of its scene or destroy
        // it. The answer keeps the stage from getting the event twice.
        const bool reachesStage = Stage::ofScene(target->scene()) != nullptr;
        target->dispatchViewEvent(e); // reaches the stage of its scene after the views
        if (!reachesStage && stage_ && !e.propagationStopped())
            stage_->dispatchEvent(e);
    } else if (stage_) {
        stage_->dispatchEvent(e);
    }
}

void PointerInput::updateHover(const QPointF& pos, bool buttonDown, Qt::KeyboardModifiers mods)
{
    View* now = targetAt(pos);
    if (now == hovered_)
        return;
    QPointer<View> old = hovered_;
    // Set before any event goes out, so a listener that asks for the hovered view already gets the
    // new one.
    hovered_ = now;
    const QList<View*> oldChain = chainOf(old);
    const QList<View*> newChain = chainOf(now);
    if (old) {
        send(ViewEvents::MOUSE_OUT, old, pos, buttonDown, mods);
        // Ancestors common to both chains get no roll events. Going from A to B, both inside P,
        // rolls out of A and over B, while P notices nothing. Roll-outs run from the innermost
        // view outwards, roll-overs from the outermost inwards.
        for (View* v : oldChain)
            if (!newChain.contains(v)) {
                PointerEvent e(ViewEvents::ROLL_OUT, v, false);
                e.stagePos = pos;
                v->dispatchViewEvent(e);
            }
    }
    if (now) {
        send(ViewEvents::MOUSE_OVER, now, pos, buttonDown, mods);
        for (auto it = newChain.crbegin(); it != newChain.crend(); ++it)
            if (!oldChain.contains(*it)) {
                PointerEvent e(ViewEvents::ROLL_OVER, *it, false);
                e.stagePos = pos;
                (*it)->dispatchViewEvent(e);
            }
    }
}

void PointerInput::updateFocus(View* target)
{
    // Past this check there is a scene to clear the focus in, either our own or the target's,
    // which the end of the method relies on.
    if (!scene_ && !(target && target->scene()))
        return;
    // The nearest input field or focusable view takes the focus, starting from the target itself.
    // When none is found, the press clears the scene's focus.
    for (View* v = target; v; v = v->parentView()) {
        if (auto* tf = qobject_cast<TextField*>(v); tf && tf->isInput()) {
            tf->focusInput();
            return;
        }
        if (v->focusable()) {
            v->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    QGraphicsScene* s = scene_ ? scene_ : target->scene();
    if (QGraphicsItem* f = s->focusItem())
        f->clearFocus();
}

void PointerInput::press(const QPointF& pos, bool doubleClick, Qt::KeyboardModifiers mods)
{
    lastPos() = pos;
    updateHover(pos, true, mods);
    // Looked up again, since the hover listeners may have changed what lies under the pointer.
    View* target = targetAt(pos);
    pressed_ = target;
    // Needs its own flag, because a null pressed_ also means that no press is under way.
    pressedNothing_ = target == nullptr;
    pressWasDouble_ = doubleClick;
    // Focus moves before the event is sent, so MOUSE_DOWN listeners already find it in its new
    // place and can still change it.
    updateFocus(target);
    send(ViewEvents::MOUSE_DOWN, target, pos, true, mods);
}

void PointerInput::move(const QPointF& pos, bool buttonDown, Qt::KeyboardModifiers mods)
{
    lastPos() = pos;
    // Runs before the hit tests, so they see the views where the drag has put them.
    View::dragTo(pos);
    updateHover(pos, buttonDown, mods);
    send(ViewEvents::MOUSE_MOVE, targetAt(pos), pos, buttonDown, mods);
}

void PointerInput::release(const QPointF& pos, Qt::KeyboardModifiers mods)
{
    lastPos() = pos;
    View* target = targetAt(pos);
    // A MOUSE_UP listener may destroy the target; the guard then turns null and no click follows.
    QPointer<View> guard = target;
    send(ViewEvents::MOUSE_UP, target, pos, false, mods);
    const bool same = guard && guard == pressed_;
    const bool onNothing = !target && pressedNothing_;
    const bool wasDouble = pressWasDouble_;
    // The press state is cleared before the click goes out, so a listener that feeds in a new
    // press does not have it wiped afterwards.
    pressed_ = nullptr;
    pressedNothing_ = false;
    pressWasDouble_ = false;
    if (onNothing) {
        send(ViewEvents::CLICK, nullptr, pos, false, mods); // the stage alone
    } else if (same) {
        // DOUBLE_CLICK replaces the second CLICK rather than following it; a view that has not
        // enabled it gets two plain clicks.
        const bool dbl = wasDouble && guard->doubleClickEnabled();
        send(dbl ? ViewEvents::DOUBLE_CLICK : ViewEvents::CLICK, guard, pos, false, mods);
    }
    // Comes last, because the listeners above may have moved or removed views under a pointer that
    // stayed still.
    updateHover(pos, false, mods);
}

void PointerInput::wheel(const QPointF& pos, int delta, Qt::KeyboardModifiers mods)
{
    lastPos() = pos;
    send(ViewEvents::MOUSE_WHEEL, targetAt(pos), pos, false, mods, delta);
}

void PointerInput::leave()
{
    if (!hovered_)
        return;
    // A point far outside any normal layout hits no view, so the usual path sends the out events.
    // The last position is left as it was.
    updateHover(QPointF(-1e9, -1e9), false, {});
}

} // namespace platform
