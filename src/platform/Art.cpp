#include "platform/Art.h"

#include "platform/DisplayConstants.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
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

// The renderings of every piece of art by name, device size, device pixel ratio and, for a turned
// view, the turn (its linear transform in steps of 1/4096), least recently used first out; the
// cost of one is its kilobytes.
struct ClaveRender {
    QString nombre;
    int ancho = 0;
    int alto = 0;
    int dprCentesimas = 100;
    std::array<int, 4> giro{};
    bool operator==(const ClaveRender&) const = default;
};
size_t qHash(const ClaveRender& c, size_t seed = 0)
{
    return qHashMulti(seed, c.nombre, c.ancho, c.alto, c.dprCentesimas, c.giro[0], c.giro[1], c.giro[2],
                      c.giro[3]);
}
QCache<ClaveRender, QPixmap>& renderizados()
{
    static QCache<ClaveRender, QPixmap> cache(display::PIXMAP_CACHE_KB);
    return cache;
}
// Renderings of a scaled or turned view asked for once and not kept: a tween asks for a new one
// on every frame; one asked for twice belongs to a view that stays put.
QCache<ClaveRender, bool>& pedidos()
{
    static QCache<ClaveRender, bool> vistos(256);
    return vistos;
}
int kilobytes(const QSize& s)
{
    return int(std::max<qint64>(1, qint64(s.width()) * s.height() * 4 / 1024));
}
int paso(double v)
{
    return int(std::lround(v * 4096));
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
    pedidos().clear();
}

int Art::cacheKilobytes()
{
    return int(renderizados().totalCost());
}

bool Art::drawCopied(QPainter& p, const QRectF& target) const
{
    const QTransform t = p.deviceTransform();
    if (!t.isAffine())
        return false;
    const qreal dpr = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const qreal escala = deviceScale(p);
    if (!(escala > 0) || escala > 16)
        return false;
    const QRectF d = t.mapRect(target);
    const QPoint desde(qRound(d.left()), qRound(d.top()));
    const bool natural =
        t.type() <= QTransform::TxScale && std::abs(t.m11() - dpr) < 1e-9 && std::abs(t.m22() - dpr) < 1e-9;
    ClaveRender clave{name_};
    QTransform giro;
    QSize tamanio;
    if (natural) {
        // At its own size: exactly the device pixels the target covers, its edges on the nearest
        // pixel boundaries.
        tamanio = QSize(qRound(d.right()) - desde.x(), qRound(d.bottom()) - desde.y());
    } else {
        // Scaled, turned or mirrored: the art under the view's transform, in the box it gives.
        giro = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
        const QRectF caja = giro.mapRect(target);
        giro *= QTransform::fromTranslate(-caja.left(), -caja.top());
        tamanio = QSize(int(std::ceil(caja.width())), int(std::ceil(caja.height())));
        clave.giro = {paso(t.m11()), paso(t.m12()), paso(t.m21()), paso(t.m22())};
    }
    if (tamanio.isEmpty())
        return true;
    if (kilobytes(tamanio) > display::PIXMAP_CACHE_KB)
        return false;
    clave.ancho = tamanio.width();
    clave.alto = tamanio.height();
    auto& cache = renderizados();
    QPixmap pm;
    if (const QPixmap* hecho = cache.object(clave)) {
        pm = *hecho;
    } else {
        QImage img(tamanio, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter q(&img);
            if (natural) {
                paint(q, QRectF(QPointF(0, 0), QSizeF(tamanio)));
            } else {
                // From a rendering at the next quarter step of the scale, as a tween's frames
                // share it: a size or turn seen once costs one transformed copy, not a new
                // drawing of the art.
                const qreal cuarto = std::ceil(escala * 4 - 1e-6) / 4;
                const QPixmap base = pixmap(target.size().toSize().expandedTo(QSize(1, 1)), cuarto);
                q.setRenderHint(QPainter::SmoothPixmapTransform);
                q.setTransform(giro);
                q.drawPixmap(target, base, QRectF(QPointF(0, 0), QSizeF(base.size())));
            }
        }
        pm = QPixmap::fromImage(std::move(img));
        // Kept when it is at the art's own size or when it is asked for a second time: a view
        // a tween scales or turns asks for another one on every frame.
        if (natural || pedidos().contains(clave))
            cache.insert(clave, new QPixmap(pm), kilobytes(tamanio));
        else
            pedidos().insert(clave, new bool(true));
    }
    p.save();
    // What lies between the painter's own coordinates and the device (the device pixel ratio, a
    // redirection) is undone, so the pixmap's pixels are the device's; pixel for pixel there is
    // nothing to smooth.
    p.resetTransform();
    if (const QTransform base = p.deviceTransform(); !base.isIdentity())
        p.setWorldTransform(base.inverted());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(desde, pm);
    p.restore();
    return true;
}

void Art::draw(QPainter& p, const QRectF& target) const
{
    if (target.isEmpty() || drawCopied(p, target))
        return;
    // Render for the device pixels the target covers, so that scaled and high-density views stay
    // sharp; the scale is folded into the pixmap's device pixel ratio.
    const qreal exact = deviceScale(p);
    if (exact <= 0 || exact > 16) {
        paint(p, target);
        return;
    }
    // Quarter steps: a view that is being scaled or turned by a tween reuses a few renderings
    // instead of rasterising anew on every frame; the pixmap is never coarser than the screen.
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
