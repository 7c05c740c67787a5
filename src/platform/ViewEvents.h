#pragma once

#include "platform/Event.h"

#include <QPointF>
#include <QString>

namespace platform {

class View;

// Event type names of the display kit.
namespace ViewEvents {
// Pointer events: they bubble from the target view through its ancestors and then reach the
// stage. A press and a release on the same target make a click; with double clicks enabled on the
// target, the second click of a double click is reported as DOUBLE_CLICK instead of CLICK.
inline const QString CLICK = QStringLiteral("click");
inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
inline const QString MOUSE_UP = QStringLiteral("mouseUp");
inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
// The pointer comes onto / leaves the target (bubbling, like CLICK).
inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
// The pointer enters / leaves a view or any of its children; sent to each view entered or left,
// not bubbling. This is what a button follows for its hover look.
inline const QString ROLL_OVER = QStringLiteral("rollOver");
inline const QString ROLL_OUT = QStringLiteral("rollOut");
// Mouse wheel; bubbles; PointerEvent::delta in wheel steps (3 a notch, positive away from the user).
inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");

// Keyboard events: sent to the focused view, bubbling to the stage.
inline const QString KEY_DOWN = QStringLiteral("keyDown");
inline const QString KEY_UP = QStringLiteral("keyUp");

// Sent (not bubbling) to every view of a subtree when it is put into / taken out of a scene.
inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");

// Focus moves (not bubbling), sent to the view that gains / loses the focus.
inline const QString FOCUS_IN = QStringLiteral("focusIn");
inline const QString FOCUS_OUT = QStringLiteral("focusOut");

// Text fields: the text was edited by the user; Enter was pressed in an input; a link was
// activated (LinkEvent).
inline const QString CHANGE = QStringLiteral("change");
inline const QString ENTER = QStringLiteral("enter");
inline const QString LINK = QStringLiteral("link");

// Stage event: a text input lost the focus (the installed app moves the view back then).
inline const QString SOFT_KEYBOARD_DEACTIVATE = QStringLiteral("softKeyboardDeactivate");

// Sent by a view (not bubbling) after gotoState changed its state.
inline const QString STATE_CHANGED = QStringLiteral("stateChanged");
} // namespace ViewEvents

// An event that travels through the view tree. `target` is the view it is about; while it bubbles,
// `currentTarget` is the view whose listeners run (null when the stage's listeners run).
class ViewEvent : public Event {
public:
    using Event::Event;
    ViewEvent(QString type, View* target, bool bubbles)
        : Event(std::move(type)), target(target), bubbles(bubbles)
    {
    }

    View* target = nullptr;
    mutable View* currentTarget = nullptr;
    bool bubbles = false;

    // Stops the event after the listeners of the current view.
    void stopPropagation() const { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    mutable bool stopped_ = false;
};

class PointerEvent : public ViewEvent {
public:
    using ViewEvent::ViewEvent;

    QPointF stagePos; // stage (design) coordinates
    int delta = 0;    // wheel steps, MOUSE_WHEEL only
    bool buttonDown = false;
    Qt::KeyboardModifiers modifiers;

    // The pointer in the coordinates of `v` (or of currentTarget when v is null).
    QPointF localPos(const View* v = nullptr) const;
};

class KeyboardEvent : public ViewEvent {
public:
    using ViewEvent::ViewEvent;

    int keyCode = 0;  // Qt::Key
    int charCode = 0; // Unicode of the character typed; 13 for Enter, 27 for Escape, 0 for none
    QString text;
    Qt::KeyboardModifiers modifiers;
};

class LinkEvent : public ViewEvent {
public:
    using ViewEvent::ViewEvent;
    QString href; // the link's address text, as written in the markup
};

} // namespace platform
