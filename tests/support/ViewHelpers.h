#pragma once

#include "QtPrinters.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>

namespace platform {
class View;
class TextField;
} // namespace platform

namespace testkit {

// Finding views: a dotted path from `root` ("panel.botonAceptar"); null when a step is missing.
platform::View* findView(const platform::View* root, const QString& path);
// Same, failing the current test (with the path) when missing.
platform::View* requireView(const platform::View* root, const QString& path);
// The text of a text field at path (or of root itself for an empty path); empty when none.
QString textOf(const platform::View* root, const QString& path = {});
// The current state name / number of the view at path.
QString stateOf(const platform::View* root, const QString& path = {});
int stateNumberOf(const platform::View* root, const QString& path = {});

// Pointer actions at the centre of a view's stage bounds (or at a given point), through the same
// input routing as real input: what lies above the view, mouse-disabled views and mouseChildren
// decide who gets the events. Views on a Stage go through its pointer input; a view in no stage
// through a pointer input on its topmost ancestor. The return value says whether the view itself
// (or something inside it) was the target.
bool click(platform::View* v);
bool doubleClick(platform::View* v);
bool press(platform::View* v);
bool release(platform::View* v);
void hover(platform::View* v);   // moves the pointer onto the view
void unhover(platform::View* v); // moves the pointer far away from it
bool clickAt(platform::View* anyInTree, const QPointF& stagePos);
// Presses on v, moves the pointer to stagePos in `steps` moves and releases there.
void dragTo(platform::View* v, const QPointF& stagePos, int steps = 4);
QPointF centreOf(const platform::View* v);

// Depth among siblings: whether no sibling of v's own layer stands in front of it, and whether
// a stands in front of b (two children of one parent).
bool frontOfItsLayer(const platform::View* v);
bool inFrontOf(const platform::View* a, const platform::View* b);

// Keyboard: types text into a text input (through its editor, as key presses) and presses Enter.
void typeInto(platform::TextField* field, const QString& text);
void pressEnter(platform::TextField* field);
// A key press and release in v's scene: the view with the focus gets it (nobody when none has it).
void pressKey(platform::View* v, int qtKey, const QString& text = {});

// Renders a view alone to an image (see Stage::renderView).
QImage render(platform::View* v, double scale = 1.0, qreal dpr = 1.0);
// Fraction (0..1) of the pixels of `rect` (all when empty) for which pred holds.
double fractionOf(const QImage& img, const std::function<bool(QRgb)>& pred, const QRect& rect = {});

} // namespace testkit
