#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>

class QGraphicsScene;

namespace platform {

class EventDispatcher;
class View;

// Turns raw pointer input on a scene (or on a lone tree of views) into the kit's view events:
// finds the target under the pointer (respecting visibility, mouseEnabled and mouseChildren),
// dispatches mouseDown / mouseUp / click / doubleClick / mouseMove / over and out / wheel with
// bubbling, follows hover, moves the dragged view, sets the hand cursor and the focus.
// The stage owns one for its scene; the test kit uses one for views outside any stage.
class PointerInput {
public:
    // On a scene: every top-level view of the scene is a root. `stage` (may be null) receives the
    // stage-level copy of every pointer event.
    explicit PointerInput(QGraphicsScene* scene, EventDispatcher* stage = nullptr);
    // On a lone tree: `root` and everything inside it.
    explicit PointerInput(View* root);
    // The scene's top-level views, in the order they were added, when their owner knows them all
    // (the stage: its layers). The target is then found without listing every item of the scene,
    // which every pointer move and wheel step would otherwise do.
    void setTopLevelViews(const QList<View*>& views);

    // Positions in stage (scene) coordinates; for a lone tree, in the root's parent coordinates.
    void press(const QPointF& pos, bool doubleClick = false, Qt::KeyboardModifiers mods = {});
    void move(const QPointF& pos, bool buttonDown = false, Qt::KeyboardModifiers mods = {});
    void release(const QPointF& pos, Qt::KeyboardModifiers mods = {});
    void wheel(const QPointF& pos, int delta, Qt::KeyboardModifiers mods = {});
    // The pointer left the window.
    void leave();

    // The view the pointer would land on at pos; null for none.
    View* targetAt(const QPointF& pos) const;
    View* hovered() const;
    bool wantsHandCursor() const;

    // The last pointer position seen by any PointerInput (stage coordinates).
    static QPointF lastPosition();

private:
    QList<View*> roots() const;
    void updateHover(const QPointF& pos, bool buttonDown, Qt::KeyboardModifiers mods);
    void send(const QString& type, View* target, const QPointF& pos, bool buttonDown,
              Qt::KeyboardModifiers mods, int delta = 0);
    void updateFocus(View* target);

    QGraphicsScene* scene_ = nullptr;
    QList<QPointer<View>> topLevel_;
    EventDispatcher* stage_ = nullptr;
    QPointer<View> root_;
    QPointer<View> hovered_;
    QPointer<View> pressed_;
    bool pressWasDouble_ = false;
    bool pressedNothing_ = false;
};

} // namespace platform
