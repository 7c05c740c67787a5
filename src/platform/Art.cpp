#include "platform/Art.h"

#include "platform/DisplayConstants.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace platform {

std::shared_ptr<const Art> Art::fromPainter(const QString& name, const QSizeF& naturalSize, PaintFn fn)
{
    std::shared_ptr<Art> a(new Art);
    a->name_ = name;
    a->size_ = naturalSize;
    a->fn_ = std::move(fn);
    return a;
}

std::shared_ptr<const Art> Art::fromSvg(const QString& name, const QString& path)
{
    auto svg = std::make_unique<QSvgRenderer>(path);
    if (!svg->isValid())
        return nullptr;
    std::shared_ptr<Art> a(new Art);
    a->name_ = name;
    a->size_ = svg->defaultSize();
    a->svg_ = std::move(svg);
    return a;
}

Art::~Art() = default;

void Art::paint(QPainter& p, const QRectF& target) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_)
        svg_->render(&p, target);
    else if (fn_)
        fn_(p, target);
    p.restore();
}

namespace {

// The renderings of every piece of art by name, device size and device pixel ratio, least recently
// used first out; the cost of one is its kilobytes.
struct ClaveRender {
    QString nombre;
    int ancho;
    int alto;
    int dprCentesimas;
    bool operator==(const ClaveRender&) const = default;
};
size_t qHash(const ClaveRender& c, size_t seed = 0)
{
    return qHashMulti(seed, c.nombre, c.ancho, c.alto, c.dprCentesimas);
}
QCache<ClaveRender, QPixmap>& renderizados()
{
    static QCache<ClaveRender, QPixmap> cache(display::PIXMAP_CACHE_KB);
    return cache;
}
int kilobytes(const QSize& s)
{
    return int(std::max<qint64>(1, qint64(s.width()) * s.height() * 4 / 1024));
}

} // namespace

QPixmap Art::rendering(const QSize& device, qreal dpr) const
{
    auto& cache = renderizados();
    const ClaveRender clave{name_, device.width(), device.height(), int(std::lround(dpr * 100))};
    if (const QPixmap* hecho = cache.object(clave))
        return *hecho;
    QImage img(device, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paint(p, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    QPixmap pm = QPixmap::fromImage(std::move(img));
    pm.setDevicePixelRatio(dpr);
    // Larger than the whole cache: handed out, not kept.
    cache.insert(clave, new QPixmap(pm), kilobytes(device));
    return pm;
}

QPixmap Art::pixmap(const QSize& logicalSize, qreal dpr) const
{
    if (logicalSize.isEmpty() || dpr <= 0)
        return {};
    return rendering(
        QSize(int(std::ceil(logicalSize.width() * dpr)), int(std::ceil(logicalSize.height() * dpr))), dpr);
}

void Art::dropCache()
{
    renderizados().clear();
}

int Art::cacheKilobytes()
{
    return int(renderizados().totalCost());
}

void Art::draw(QPainter& p, const QRectF& target) const
{
    if (target.isEmpty())
        return;
    const QTransform t = p.deviceTransform();
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        // Moved and scaled only: the rendering of exactly the device pixels the target covers,
        // its edges on the nearest pixel boundaries, copied there untransformed.
        const QRectF d = t.mapRect(target);
        const QPoint desde(qRound(d.left()), qRound(d.top()));
        const QSize tamanio(qRound(d.right()) - desde.x(), qRound(d.bottom()) - desde.y());
        if (tamanio.isEmpty())
            return;
        if (kilobytes(tamanio) <= display::PIXMAP_CACHE_KB) {
            const QPixmap pm = rendering(tamanio, 1.0);
            p.save();
            // What lies between the painter's own coordinates and the device (the device pixel
            // ratio, a redirection) is undone, so the pixmap's pixels are the device's; pixel
            // for pixel there is nothing to smooth.
            p.resetTransform();
            if (const QTransform base = p.deviceTransform(); !base.isIdentity())
                p.setWorldTransform(base.inverted());
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawPixmap(desde, pm);
            p.restore();
            return;
        }
    }
    // Render for the device pixels the target covers, so that scaled and high-density views stay
    // sharp; the scale is folded into the pixmap's device pixel ratio.
    const qreal exact = deviceScale(p);
    if (exact <= 0 || exact > 16) {
        paint(p, target);
        return;
    }
    // Quarter steps: a view that is being turned by a tween reuses a few renderings instead of
    // rasterising anew on every frame; the pixmap is never coarser than the screen.
    const qreal scale = std::ceil(exact * 4 - 1e-6) / 4;
    const QPixmap pm = pixmap(target.size().toSize().expandedTo(QSize(1, 1)), scale);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, pm, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    p.restore();
}

qreal deviceScale(const QPainter& p)
{
    const QTransform t = p.deviceTransform();
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    return std::max(sx, sy);
}

} // namespace platform
