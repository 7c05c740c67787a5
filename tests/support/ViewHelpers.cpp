/*
 * Lets tests find views by path, read their text and state, send them pointer and key input, and
 * measure how they are drawn or stacked. The pointer helpers go through withInput, which picks the
 * input for a stage, a bare scene or a lone tree, and those that report a hit share gesture. Key
 * helpers send events straight to a text editor or a scene, so they need no pointer input. Lookups
 * accept a missing view, while the pointer helpers and pressKey dereference the view they get.
 */
#include "ViewHelpers.h"

#include "platform/PointerInput.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using platform::PointerInput;
using platform::View;

namespace testkit {

namespace {
View* rootOf(View* v)
{
    while (v->parentView())
        v = v->parentView();
    return v;
}

// The pointer input of a lone tree (no scene), kept per root so that hover follows from one
// helper call to the next.
PointerInput& loneInput(View* root)
{
    // The QPointer turns null when its root is destroyed. A later view allocated at the same
    // address then gets a fresh input instead of one tied to the dead tree.
    struct Entry {
        QPointer<View> root;
        std::unique_ptr<PointerInput> input;
    };
    static std::map<const View*, Entry> inputs;
    Entry& e = inputs[root];
    if (!e.root || !e.input) {
        e.root = root;
        e.input = std::make_unique<PointerInput>(root);
    }
    return *e.input;
}

// Runs fn with the pointer input that real input on v would go through.
template <class Fn> void withInput(View* v, Fn fn)
{
    // The stage is tried first because its input is the shared one, keeping its state between
    // helpers.
    if (platform::Stage* s = platform::Stage::of(v)) {
        fn(s->pointer());
        return;
    }
    if (v->scene()) {
        // This input lives only for this call, so nothing it holds carries over from a press() to
        // a later release().
        PointerInput in(v->scene());
        fn(in);
        return;
    }
    fn(loneInput(rootOf(v)));
}

bool lands(PointerInput& in, View* v, const QPointF& p)
{
    View* t = in.targetAt(p);
    return t && v->containsView(t);
}
} // namespace

platform::View* findView(const View* root, const QString& path)
{
    return root ? root->byPath(path) : nullptr;
}

// ADD_FAILURE does not stop the test, so callers still get null and must check it before use.
platform::View* requireView(const View* root, const QString& path)
{
    View* v = findView(root, path);
    if (!v)
        ADD_FAILURE() << "no view at path \"" << path.toStdString() << "\"";
    return v;
}

// A missing view, a view of another type and an empty field all give the same empty string.
QString textOf(const View* root, const QString& path)
{
    auto* tf = dynamic_cast<platform::TextField*>(findView(root, path));
    return tf ? tf->text() : QString();
}

QString stateOf(const View* root, const QString& path)
{
    View* v = findView(root, path);
    return v ? v->currentState() : QString();
}

int stateNumberOf(const View* root, const QString& path)
{
    View* v = findView(root, path);
    return v ? v->currentStateNumber() : 0;
}

QPointF centreOf(const View* v)
{
    return v->stageBounds().center();
}

bool click(View* v)
{
    return clickAt(v, centreOf(v));
}

// Runs a pointer gesture at p over the tree of `v`; true when p lands on v or inside it.
static bool gesture(View* v, const QPointF& p, const std::function<void(PointerInput&)>& steps)
{
    bool hit = false;
    withInput(v, [&](PointerInput& in) {
        // The hit is taken before the steps run, since a handler may move, hide or delete v. The
        // steps run even when it is false, so whatever lies at p gets the events.
        hit = lands(in, v, p);
        steps(in);
    });
    return hit;
}

bool clickAt(View* anyInTree, const QPointF& p)
{
    return gesture(anyInTree, p, [&](PointerInput& in) {
        in.move(p);
        in.press(p);
        in.release(p);
    });
}

bool doubleClick(View* v)
{
    const QPointF p = centreOf(v);
    return gesture(v, p, [&](PointerInput& in) {
        in.move(p);
        in.press(p);
        in.release(p);
        in.press(p, true);
        in.release(p);
    });
}

bool press(View* v)
{
    const QPointF p = centreOf(v);
    return gesture(v, p, [&](PointerInput& in) {
        in.move(p);
        in.press(p);
    });
}

// The centre is computed anew, so a view that moved since press() is released at its new place,
// with no move beforehand.
bool release(View* v)
{
    const QPointF p = centreOf(v);
    return gesture(v, p, [&](PointerInput& in) { in.release(p); });
}

void hover(View* v)
{
    const QPointF p = centreOf(v);
    withInput(v, [&](PointerInput& in) { in.move(p); });
}

void unhover(View* v)
{
    // v only selects which input to use; the point is far outside any normal layout.
    withInput(v, [&](PointerInput& in) { in.move(QPointF(-100000, -100000)); });
}

void dragTo(View* v, const QPointF& to, int steps)
{
    const QPointF from = centreOf(v);
    withInput(v, [&](PointerInput& in) {
        in.move(from);
        in.press(from);
        // The moves are evenly spaced and the last lands exactly on `to`: from (0,0) to (100,40)
        // in 4 steps gives (25,10), (50,20), (75,30), (100,40). A count below 1 is treated as 1.
        for (int i = 1; i <= std::max(1, steps); ++i)
            in.move(from + (to - from) * (double(i) / std::max(1, steps)), true);
        in.release(to);
    });
}

void typeInto(platform::TextField* field, const QString& text)
{
    QLineEdit* e = field ? field->editor() : nullptr;
    if (!e) {
        ADD_FAILURE() << "not an input field";
        return;
    }
    for (QChar c : text) {
        // Key code 0 is enough because QLineEdit inserts the event's text. sendEvent delivers at
        // once, so the events can live on the stack.
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &up);
    }
}

void pressEnter(platform::TextField* field)
{
    QLineEdit* e = field ? field->editor() : nullptr;
    if (!e) {
        ADD_FAILURE() << "not an input field";
        return;
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(e, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(e, &up);
}

void pressKey(View* v, int qtKey, const QString& text)
{
    QGraphicsScene* s = v->scene();
    if (!s)
        return;
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(s, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(s, &up);
}

QImage render(View* v, double scale, qreal dpr)
{
    return platform::Stage::renderView(v, scale, dpr);
}

double fractionOf(const QImage& img, const std::function<bool(QRgb)>& pred, const QRect& rect)
{
    // Only a null rect means the whole image; one that is merely empty, or lies outside, gives 0.
    // Coordinates are image pixels, so they grow with dpr.
    const QRect r = rect.isNull() ? img.rect() : rect.intersected(img.rect());
    if (r.isEmpty())
        return 0;
    // ARGB32 hands pred colours that are not premultiplied by alpha, whatever the source format.
    const QImage im = img.convertToFormat(QImage::Format_ARGB32);
    qint64 n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += pred(im.pixel(x, y)) ? 1 : 0;
    return double(n) / (qint64(r.width()) * r.height());
}

bool frontOfItsLayer(const View* v)
{
    const View* p = v ? v->parentView() : nullptr;
    if (!p)
        return false;
    // Later children are in front. With layers 0, 1, 0, the second child passes because the third
    // is on another layer, but the first fails.
    const QList<View*> hermanos = p->childViews();
    for (qsizetype i = hermanos.indexOf(const_cast<View*>(v)) + 1; i < hermanos.size(); ++i)
        if (hermanos[i]->layer() == v->layer())
            return false;
    return true;
}

bool inFrontOf(const View* a, const View* b)
{
    const View* p = a ? a->parentView() : nullptr;
    // Layers are ignored here; null views or different parents give false.
    return p && b && b->parentView() == p && p->childIndex(a) > p->childIndex(b);
}

} // namespace testkit
