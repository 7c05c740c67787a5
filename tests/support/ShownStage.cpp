/*
 * Counts the paint events of a stage's viewport and compares what the window holds with a fresh
 * render. A test changes the scene, calls paint() to let the repaints happen, then asks
 * difference() or reads the recorded region.
 */
#include "ShownStage.h"

#include "platform/Stage.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <cstdlib>

namespace testkit {

ShownStage::ShownStage(platform::Stage& stage) : stage_(stage)
{
    // Filtering starts before show(), so the first paints are counted too; forgetPaints() gives a
    // zero start.
    stage_.viewport()->installEventFilter(this);
    stage_.show();
    paint();
}

ShownStage::~ShownStage()
{
    stage_.viewport()->removeEventFilter(this);
}

void ShownStage::forgetPaints()
{
    paints_ = 0;
    painted_ = QRegion();
}

bool ShownStage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++paints_;
        painted_ += static_cast<QPaintEvent*>(event)->region();
    }
    // False lets the event go on, so the viewport still paints.
    return false;
}

void ShownStage::paint()
{
    // The scene hands its dirty areas to the view on one turn and the window paints them on the
    // next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QImage ShownStage::onScreen() const
{
    return stage_.screen()->grabWindow(stage_.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage ShownStage::fullRender() const
{
    return stage_.renderToImage(1.0, stage_.devicePixelRatioF()).convertToFormat(QImage::Format_ARGB32);
}

QRect ShownStage::difference(int tolerance, int* pixels) const
{
    const QImage a = onScreen();
    const QImage b = fullRender();
    QRect r;
    int n = 0;
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = la[x], q = lb[x];
            // A difference equal to the tolerance passes, and alpha is not compared.
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance) {
                r |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    // Images of different size also report the box covering both: 100x50 against 100x60 gives
    // 100x60, while the count covers only the shared part.
    if (a.size() != b.size())
        r |= QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    if (pixels)
        *pixels = n;
    return r;
}

} // namespace testkit
