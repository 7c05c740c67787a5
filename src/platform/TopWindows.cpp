#include "platform/TopWindows.h"

#include "platform/Stage.h"
#include "platform/View.h"

#include <QPointer>

namespace platform {

namespace {
// The opener's ancestor that sits directly in a stage layer; the opener itself when it has no
// parent or is that view.
View* outermost(View* opener)
{
    Stage* stage = Stage::of(opener);
    View* v = opener;
    for (View* p = v->parentView(); p; p = p->parentView()) {
        bool isLayer = false;
        for (int i = 0; stage && i < LAYER_COUNT; ++i)
            isLayer = isLayer || stage->layer(Layer(i)) == p;
        if (isLayer)
            break;
        v = p;
    }
    return v;
}

void dropWindow(const QPointer<View>& window)
{
    if (!window)
        return;
    window->removeFromParent();
    window->deleteLater();
}

// The opener is going: its host may be going with it, so the window only goes later.
void dropWindowLater(const QPointer<View>& window)
{
    if (!window)
        return;
    window->setVisible(false);
    window->deleteLater();
}
} // namespace

View* addOnTop(View* window, View* opener)
{
    if (!window || !opener)
        return window;
    View* host = outermost(opener);
    if (host == opener || !Stage::of(opener))
        return opener->addChild(window);
    window->setPos(host->mapFromItem(opener, window->pos()));
    host->addChild(window);
    const QPointer<View> held(window);
    opener->addEventListener(
        ViewEvents::REMOVED_FROM_STAGE, window, [held](const Event&) { dropWindow(held); }, Hold::Weak,
        "addOnTop");
    QObject::connect(opener, &QObject::destroyed, window, [held] { dropWindowLater(held); });
    return window;
}

} // namespace platform
