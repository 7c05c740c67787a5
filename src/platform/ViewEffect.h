#pragma once

#include "platform/Filters.h"

#include <QGraphicsEffect>
#include <QImage>

namespace platform {

// The one effect of a view: its colour adjustment (saturation, then tint) and then its filters in
// order, each on the output of the one before. Views set it up; nothing else uses it.
class ViewEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ViewEffect(QObject* parent = nullptr);

    void setup(const ColorAdjust& adjust, const FilterList& filters);
    bool isIdentity() const;

    // The whole pipeline on an image (premultiplied ARGB, already padded by margins() so that
    // glows and shadows fit); `scale` turns filter pixels into image pixels. Same size out.
    static QImage apply(const QImage& src, const ColorAdjust& adjust, const FilterList& filters,
                        double scale);
    // How far the filters reach beyond the drawn pixels, in view pixels.
    static QMarginsF margins(const FilterList& filters);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    // The pipeline's output for the source, shared with every view that draws the same.
    QImage filtered(const QImage& src, double scale) const;

    ColorAdjust adjust_;
    FilterList filters_;
    qint64 cachedKey_ = 0;
    double cachedScale_ = 0;
    QImage cached_;
};

} // namespace platform
