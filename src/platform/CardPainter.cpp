#include "platform/CardPainter.h"

#include "platform/SuitPaths.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace platform {

namespace {

using Deck = CardArt::Deck;

// Below this width (device pixels) a face shows only a large index and one large pip.
constexpr double COMPACT_WIDTH = 44;

const QColor kRed(0xC8, 0x10, 0x2E);
const QColor kBlack(0x1B, 0x1B, 0x22);
const QColor kCardWhite(0xFF, 0xFF, 0xFF);
const QColor kEdge(0x8A, 0x8A, 0x92);
const QColor kGold(0xE3, 0xA7, 0x12);
const QColor kGoldDark(0x9A, 0x6A, 0x00);
const QColor kSpanishBlue(0x1F, 0x5F, 0xAF);
const QColor kSpanishGreen(0x2E, 0x7D, 0x32);
const QColor kWood(0x9C, 0x63, 0x2E);
const QColor kCream(0xFB, 0xF3, 0xDC);

struct Sp {
    double x, y; // in the pip area, 0..1
};

// Pip places of the number cards, in the pip area (y > 0.5 is drawn upside down).
const std::array<std::vector<Sp>, 11>& pipLayouts()
{
    static const std::array<std::vector<Sp>, 11> l = [] {
        constexpr double L = 0.0, C = 0.5, R = 1.0;
        std::array<std::vector<Sp>, 11> a;
        a[2] = {{C, 0}, {C, 1}};
        a[3] = {{C, 0}, {C, .5}, {C, 1}};
        a[4] = {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        a[5] = {{L, 0}, {R, 0}, {C, .5}, {L, 1}, {R, 1}};
        a[6] = {{L, 0}, {R, 0}, {L, .5}, {R, .5}, {L, 1}, {R, 1}};
        a[7] = {{L, 0}, {R, 0}, {C, .25}, {L, .5}, {R, .5}, {L, 1}, {R, 1}};
        a[8] = {{L, 0}, {R, 0}, {C, .25}, {L, .5}, {R, .5}, {C, .75}, {L, 1}, {R, 1}};
        a[9] = {{L, 0}, {R, 0}, {L, 1 / 3.}, {R, 1 / 3.}, {C, .5}, {L, 2 / 3.}, {R, 2 / 3.}, {L, 1}, {R, 1}};
        a[10] = {{L, 0},      {R, 0},      {C, 1 / 6.}, {L, 1 / 3.}, {R, 1 / 3.},
                 {L, 2 / 3.}, {R, 2 / 3.}, {C, 5 / 6.}, {L, 1},      {R, 1}};
        return a;
    }();
    return l;
}

QColor frenchColor(const QString& palo)
{
    return palo == QLatin1String("C") || palo == QLatin1String("D") ? kRed : kBlack;
}

QPainterPath frenchPip(const QString& palo, const QRectF& r)
{
    if (palo == QLatin1String("C"))
        return SuitPaths::heart(r);
    if (palo == QLatin1String("D"))
        return SuitPaths::diamond(r);
    if (palo == QLatin1String("T"))
        return SuitPaths::club(r);
    return SuitPaths::spade(r);
}

QString frenchIndex(int v)
{
    switch (v) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(v);
    }
}

QFont indexFont(double px, bool serif = false)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(true);
    if (!serif)
        f.setStretch(QFont::SemiCondensed);
    return f;
}

// The font made smaller, if need be, so that text fits in maxWidth.
QFont fitted(QFont f, const QString& text, double maxWidth)
{
    const double adv = QFontMetricsF(f).horizontalAdvance(text);
    if (adv > maxWidth && adv > 0)
        f.setPixelSize(std::max(1, int(f.pixelSize() * maxWidth / adv)));
    return f;
}

// An index (a value's letters or digits) as glyph outlines fitted into a box: the capitals fill
// the box's height, centred across. A text too wide for the box is first narrowed (down to
// MIN_NARROWING of its width, which keeps a two-digit index the height of the others) and only
// then made smaller. Outlines place exactly at any size, so the corners line up with the pips.
constexpr double MIN_NARROWING = 0.62;

QPainterPath indexPath(const QString& text, const QRectF& box, bool serif = false)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(100);
    f.setBold(true);
    if (!serif)
        f.setStretch(QFont::SemiCondensed);
    const double cap = QFontMetricsF(f).capHeight();
    // The glyphs one by one, with a narrow even gap between their ink.
    QPainterPath glyphs;
    double x = 0;
    for (const QChar c : text) {
        QPainterPath g;
        g.addText(0, 0, f, QString(c));
        const QRectF gb = g.boundingRect();
        glyphs.addPath(g.translated(x - gb.left(), 0));
        x += gb.width() + cap * 0.1;
    }
    const QRectF ink = glyphs.boundingRect();
    if (ink.isEmpty() || cap <= 0)
        return {};
    double sy = box.height() / cap;
    double sx = sy;
    if (ink.width() * sx > box.width()) {
        sx = std::max(box.width() / ink.width(), sy * MIN_NARROWING);
        if (ink.width() * sx > box.width()) {
            const double k = box.width() / (ink.width() * sx);
            sx *= k;
            sy *= k;
        }
    }
    QTransform t;
    t.translate(box.center().x() - ink.center().x() * sx, box.top() + cap * sy);
    t.scale(sx, sy);
    return t.map(glyphs);
}

// Runs fn with the painter turned half a turn around the centre of r (for the lower corner and
// the lower pips).
template <class Fn> void upsideDown(QPainter& p, const QRectF& r, Fn fn)
{
    p.save();
    p.translate(r.center());
    p.rotate(180);
    p.translate(-r.center());
    fn();
    p.restore();
}

void cardBody(QPainter& p, const QRectF& r, const QColor& fill)
{
    const double edge = std::max(1.0, r.width() * 0.015);
    const QRectF body = r.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    const double radius = r.width() * 0.085;
    p.setPen(QPen(kEdge, edge));
    p.setBrush(fill);
    p.drawRoundedRect(body, radius, radius);
}

// --- French deck ---

// The French layout, in fractions of the card's width (w) and height (h): the corner column
// (index over a small pip) keeps left of CORNER_RIGHT, the pip columns stand at PIP_COLUMNS with
// pips PIP_WIDTH wide, so that neither an index nor a pip touches another at any size.
constexpr double CORNER_LEFT = 0.04;
constexpr double CORNER_RIGHT = 0.2;
constexpr double CORNER_RIGHT_WIDE = 0.215; // the "10", still clear of the pip column
constexpr double INDEX_TOP = 0.04;
constexpr double INDEX_HEIGHT = 0.12;
constexpr double PIP_WIDTH = 0.15;
constexpr double PIP_LEFT = 0.32, PIP_CENTRE = 0.5, PIP_RIGHT = 0.68;
constexpr double PIP_TOP = 0.175, PIP_BOTTOM = 0.825; // centres of the first and last rows

void frenchCorner(QPainter& p, const QRectF& r, const QString& index, const QString& palo, bool compact)
{
    const QColor col = frenchColor(palo);
    const double w = r.width(), h = r.height();
    // A small face shows a large index and a large pip, side to side.
    const QRectF box = compact
                           ? QRectF(r.left() + w * 0.07, r.top() + h * 0.05, w * 0.5, h * 0.2)
                           : QRectF(r.left() + w * CORNER_LEFT, r.top() + h * INDEX_TOP,
                                    w * ((index.size() > 1 ? CORNER_RIGHT_WIDE : CORNER_RIGHT) - CORNER_LEFT),
                                    h * INDEX_HEIGHT);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(indexPath(index, box));
    const double pip = compact ? w * 0.36 : w * 0.12;
    const QRectF pipBox(box.center().x() - pip / 2, box.bottom() + h * (compact ? 0.05 : 0.03), pip,
                        pip * 1.08);
    p.drawPath(frenchPip(palo, pipBox));
}

void frenchPips(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const double pw = w * PIP_WIDTH, ph = pw * 1.1;
    p.setPen(Qt::NoPen);
    p.setBrush(frenchColor(palo));
    if (v == 1) {
        const double big = w * (palo == QLatin1String("P") ? 0.5 : 0.44);
        const QRectF box(r.center().x() - big / 2, r.center().y() - big * 0.55, big, big * 1.1);
        p.drawPath(frenchPip(palo, box));
        return;
    }
    for (const Sp& s : pipLayouts()[size_t(v)]) {
        const double cx = s.x == 0 ? PIP_LEFT : s.x == 1 ? PIP_RIGHT : PIP_CENTRE;
        const double cy = PIP_TOP + s.y * (PIP_BOTTOM - PIP_TOP);
        const QRectF box(r.left() + cx * w - pw / 2, r.top() + cy * h - ph / 2, pw, ph);
        if (s.y > 0.5)
            upsideDown(p, box, [&] { p.drawPath(frenchPip(palo, box)); });
        else
            p.drawPath(frenchPip(palo, box));
    }
}

void crown(QPainter& p, const QRectF& r, const QColor& col)
{
    QPainterPath c;
    c.moveTo(r.left(), r.bottom());
    c.lineTo(r.left(), r.top() + r.height() * 0.35);
    c.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.7);
    c.lineTo(r.center().x(), r.top());
    c.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.7);
    c.lineTo(r.right(), r.top() + r.height() * 0.35);
    c.lineTo(r.right(), r.bottom());
    c.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(c);
}

const QColor kSkin(0xF6, 0xD2, 0xB0);
const QColor kHair(0x5D, 0x3A, 0x1F);
const QColor kRobeBlue(0x1F, 0x4E, 0x9A);

// Two dots for the eyes of a face (ellipse `head`), once it is large enough to show them.
void eyes(QPainter& p, const QRectF& head)
{
    if (head.width() < 8)
        return;
    const double d = std::max(1.0, head.width() * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (double fx : {0.32, 0.68})
        p.drawEllipse(QPointF(head.left() + head.width() * fx, head.top() + head.height() * 0.45), d / 2,
                      d / 2);
}

// The bust of a court card in the upper half `hf` of its frame: shoulders in the suit's colour
// with a gold collar, the face, and the crown (king), the tiara and long hair (queen) or the
// feathered cap (jack); a small pip in the corner.
void frenchBust(QPainter& p, const QRectF& hf, int v, const QString& palo)
{
    const QColor col = frenchColor(palo);
    // The tunic in a second colour: blue under a red cape, red under a black one.
    const QColor tunic = col == kRed ? kRobeBlue : kRed;
    const double fw = hf.width(), hh = hf.height(), cx = hf.center().x();
    const double line = std::max(0.8, fw * 0.022);
    const QRectF head(cx - fw * 0.18, hf.top() + hh * 0.25, fw * 0.36, hh * 0.36);
    auto at = [&](double fx, double fy) { return QPointF(hf.left() + fw * fx, hf.top() + hh * fy); };
    if (v == 12) { // the queen's hair falls to her shoulders
        p.setPen(Qt::NoPen);
        p.setBrush(kHair);
        p.drawRoundedRect(head.adjusted(-fw * 0.06, -hh * 0.03, fw * 0.06, hh * 0.22), fw * 0.12, fw * 0.12);
    }
    // The cape, the tunic and its gold stripe, the collar.
    QPainterPath cape;
    cape.moveTo(at(0.06, 1));
    cape.cubicTo(at(0.06, 0.74), at(0.3, 0.62), at(0.5, 0.62));
    cape.cubicTo(at(0.7, 0.62), at(0.94, 0.74), at(0.94, 1));
    cape.closeSubpath();
    // A gold hem keeps a black cape from reading as a blot.
    p.setPen(QPen(kGold, line * 1.3));
    p.setBrush(col);
    p.drawPath(cape);
    QPainterPath front;
    front.moveTo(at(0.36, 0.66));
    front.lineTo(at(0.64, 0.66));
    front.lineTo(at(0.74, 1));
    front.lineTo(at(0.26, 1));
    front.closeSubpath();
    p.setBrush(tunic);
    p.drawPath(front);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(at(0.46, 0.66), at(0.54, 1)));
    p.drawRoundedRect(QRectF(at(0.28, 0.6), at(0.72, 0.69)), hh * 0.04, hh * 0.04);
    // The face.
    p.setPen(QPen(kBlack, line * 0.8));
    p.setBrush(kSkin);
    p.drawEllipse(head);
    eyes(p, head);
    if (v == 13) { // the king's beard
        QPainterPath beard;
        const QPointF l(head.left() + head.width() * 0.08, head.top() + head.height() * 0.6);
        const QPointF r(head.right() - head.width() * 0.08, l.y());
        beard.moveTo(l);
        beard.quadTo(QPointF(cx, head.bottom() + hh * 0.14), r);
        beard.quadTo(QPointF(cx, head.bottom() - hh * 0.04), l);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8C, 0x7B, 0x6B));
        p.drawPath(beard);
    }
    // Headwear.
    if (v == 13) {
        crown(p, QRectF(at(0.29, 0.05), at(0.71, 0.28)), kGold);
    } else if (v == 12) {
        crown(p, QRectF(at(0.35, 0.12), at(0.65, 0.27)), kGold);
    } else {
        const QRectF cap(at(0.28, 0.12), at(0.72, 0.3));
        p.setPen(QPen(kBlack, line * 0.8));
        p.setBrush(col);
        p.drawChord(cap.adjusted(0, 0, 0, cap.height()), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawRect(QRectF(cap.left(), cap.bottom() - cap.height() * 0.3, cap.width(), cap.height() * 0.3));
        QPainterPath feather;
        feather.moveTo(at(0.66, 0.2));
        feather.quadTo(at(0.86, 0.1), at(0.8, 0.02));
        feather.quadTo(at(0.74, 0.12), at(0.66, 0.2));
        p.setBrush(tunic);
        p.drawPath(feather);
    }
    // The suit beside the head.
    const double pip = fw * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(frenchPip(palo, QRectF(at(0.06, 0.06), QSizeF(pip, pip * 1.08))));
}

void frenchFigure(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const QColor col = frenchColor(palo);
    const QRectF frame(r.left() + w * 0.24, r.top() + h * 0.12, w * 0.52, h * 0.76);
    QLinearGradient g(frame.topLeft(), frame.bottomLeft());
    g.setColorAt(0, kCream);
    g.setColorAt(1, QColor(0xF1, 0xE2, 0xB8));
    p.setBrush(g);
    p.setPen(QPen(col, std::max(1.0, w * 0.018)));
    p.drawRoundedRect(frame, w * 0.04, w * 0.04);
    // Double-headed: the bust, then the same bust turned half a turn.
    QPainterPath inside;
    inside.addRoundedRect(frame, w * 0.04, w * 0.04);
    p.save();
    p.setClipPath(inside, Qt::IntersectClip);
    const QRectF upper(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    frenchBust(p, upper, v, palo);
    upsideDown(p, frame, [&] { frenchBust(p, upper, v, palo); });
    p.restore();
    p.setPen(QPen(kGoldDark, std::max(1.0, w * 0.015)));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

void joker(QPainter& p, const QRectF& r, bool compact)
{
    const double w = r.width(), h = r.height();
    // The word down the corner column, one letter under the other (and turned in the opposite
    // corner on a full-size face).
    const QString word = QStringLiteral("JOKER");
    const double step = compact ? h * 0.15 : h * 0.095;
    auto letters = [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        for (int i = 0; i < word.size(); ++i)
            p.drawPath(indexPath(word.mid(i, 1),
                                 QRectF(r.left() + w * (compact ? 0.06 : CORNER_LEFT),
                                        r.top() + h * INDEX_TOP + i * step,
                                        w * (compact ? 0.22 : CORNER_RIGHT - CORNER_LEFT), step * 0.78)));
    };
    letters();
    if (!compact)
        upsideDown(p, r, letters);
    const double s = compact ? w * 0.5 : w * 0.56;
    const QRectF starBox(r.center().x() - s / 2 + (compact ? w * 0.12 : 0), r.center().y() - s / 2, s, s);
    QRadialGradient g(starBox.center(), s / 2);
    g.setColorAt(0, QColor(0xFF, 0xD5, 0x4F));
    g.setColorAt(1, kRed);
    p.setPen(QPen(kBlack, std::max(1.0, w * 0.015)));
    p.setBrush(g);
    p.drawPath(SuitPaths::star(starBox));
}

void paintFrench(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    cardBody(p, r, kCardWhite);
    const bool compact = r.width() < COMPACT_WIDTH;
    if (palo == QLatin1String("J")) {
        joker(p, r, compact);
        return;
    }
    const QString index = frenchIndex(v);
    frenchCorner(p, r, index, palo, compact);
    if (compact)
        return;
    upsideDown(p, r, [&] { frenchCorner(p, r, index, palo, false); });
    if (v >= 11)
        frenchFigure(p, r, v, palo);
    else
        frenchPips(p, r, v, palo);
}

// --- Spanish deck ---

QColor spanishColor(const QString& palo)
{
    if (palo == QLatin1String("O"))
        return kGoldDark;
    if (palo == QLatin1String("C"))
        return kRed;
    if (palo == QLatin1String("E"))
        return kSpanishBlue;
    return kSpanishGreen;
}

void oros(QPainter& p, const QRectF& box)
{
    const double d = std::min(box.width(), box.height());
    const QRectF c(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    QRadialGradient g(c.center() - QPointF(d * 0.15, d * 0.15), d * 0.7);
    g.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    g.setColorAt(1, kGold);
    p.setPen(QPen(kGoldDark, std::max(1.0, d * 0.07)));
    p.setBrush(g);
    p.drawEllipse(c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, std::max(1.0, d * 0.05)));
    p.drawEllipse(c.adjusted(d * 0.27, d * 0.27, -d * 0.27, -d * 0.27));
}

void copas(QPainter& p, const QRectF& b)
{
    const double w = b.width(), h = b.height();
    QPainterPath cup;
    cup.moveTo(b.left() + w * 0.1, b.top() + h * 0.08);
    cup.lineTo(b.right() - w * 0.1, b.top() + h * 0.08);
    cup.cubicTo(b.right() - w * 0.1, b.top() + h * 0.45, b.center().x() + w * 0.12, b.top() + h * 0.55,
                b.center().x() + w * 0.07, b.top() + h * 0.62);
    cup.lineTo(b.center().x() + w * 0.07, b.top() + h * 0.8);
    cup.lineTo(b.center().x() + w * 0.3, b.bottom());
    cup.lineTo(b.center().x() - w * 0.3, b.bottom());
    cup.lineTo(b.center().x() - w * 0.07, b.top() + h * 0.8);
    cup.lineTo(b.center().x() - w * 0.07, b.top() + h * 0.62);
    cup.cubicTo(b.center().x() - w * 0.12, b.top() + h * 0.55, b.left() + w * 0.1, b.top() + h * 0.45,
                b.left() + w * 0.1, b.top() + h * 0.08);
    cup.closeSubpath();
    p.setPen(QPen(kGoldDark, std::max(1.0, w * 0.06)));
    p.setBrush(kRed);
    p.drawPath(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(b.left() + w * 0.1, b.top() + h * 0.06, w * 0.8, h * 0.09));
}

void espadas(QPainter& p, const QRectF& b)
{
    const double w = b.width(), h = b.height(), cx = b.center().x();
    const double line = std::max(0.8, w * 0.06);
    QPainterPath blade;
    blade.moveTo(cx, b.top());
    blade.lineTo(cx + w * 0.19, b.top() + h * 0.14);
    blade.lineTo(cx + w * 0.15, b.top() + h * 0.66);
    blade.lineTo(cx - w * 0.15, b.top() + h * 0.66);
    blade.lineTo(cx - w * 0.19, b.top() + h * 0.14);
    blade.closeSubpath();
    p.setPen(QPen(kSpanishBlue.darker(150), line));
    p.setBrush(QColor(0x6E, 0x9E, 0xDE));
    p.drawPath(blade);
    // The crossguard, the grip and the pommel.
    p.setPen(QPen(kGoldDark, line * 0.7));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(cx - w * 0.45, b.top() + h * 0.65, w * 0.9, h * 0.09), h * 0.03, h * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(kSpanishBlue.darker(130));
    p.drawRect(QRectF(cx - w * 0.1, b.top() + h * 0.74, w * 0.2, h * 0.16));
    p.setPen(QPen(kGoldDark, line * 0.7));
    p.setBrush(kGold);
    p.drawEllipse(QRectF(cx - w * 0.15, b.top() + h * 0.88, w * 0.3, h * 0.11));
}

void bastos(QPainter& p, const QRectF& b)
{
    const double w = b.width(), h = b.height(), cx = b.center().x();
    QPainterPath club;
    club.moveTo(cx - w * 0.16, b.bottom());
    club.lineTo(cx - w * 0.3, b.top() + h * 0.14);
    club.quadTo(cx, b.top() - h * 0.05, cx + w * 0.3, b.top() + h * 0.14);
    club.lineTo(cx + w * 0.16, b.bottom());
    club.closeSubpath();
    QLinearGradient g(b.topLeft(), b.topRight());
    g.setColorAt(0, kWood.lighter(125));
    g.setColorAt(1, kWood.darker(120));
    p.setPen(QPen(kWood.darker(170), std::max(0.8, w * 0.06)));
    p.setBrush(g);
    p.drawPath(club);
    // Knots and a green sprout.
    p.setPen(Qt::NoPen);
    p.setBrush(kWood.darker(160));
    for (double y : {0.35, 0.6, 0.82})
        p.drawEllipse(QRectF(cx - w * 0.12, b.top() + h * y, w * 0.24, h * 0.055));
    p.setBrush(kSpanishGreen);
    p.drawEllipse(QRectF(cx + w * 0.16, b.top() + h * 0.24, w * 0.26, h * 0.1));
}

void spanishSymbol(QPainter& p, const QString& palo, const QRectF& box)
{
    if (palo == QLatin1String("O"))
        oros(p, box);
    else if (palo == QLatin1String("C"))
        copas(p, box);
    else if (palo == QLatin1String("E"))
        espadas(p, box);
    else
        bastos(p, box);
}

// The frame line of a Spanish card, broken once for copas, twice for espadas, three times for
// bastos, so the suit shows at a glance.
void spanishFrame(QPainter& p, const QRectF& r, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const QRectF f = r.adjusted(w * 0.07, h * 0.05, -w * 0.07, -h * 0.05);
    const int gaps = palo == QLatin1String("O")   ? 0
                     : palo == QLatin1String("C") ? 1
                     : palo == QLatin1String("E") ? 2
                                                  : 3;
    p.setPen(QPen(spanishColor(palo), std::max(1.0, w * 0.015)));
    p.setBrush(Qt::NoBrush);
    if (gaps == 0) {
        p.drawRect(f);
        return;
    }
    // Top and bottom sides whole; the side lines break into gaps + 1 pieces.
    p.drawLine(f.topLeft(), f.topRight());
    p.drawLine(f.bottomLeft(), f.bottomRight());
    const double gap = h * 0.05;
    const double piece = (f.height() - gaps * gap) / (gaps + 1);
    for (int i = 0; i <= gaps; ++i) {
        const double y0 = f.top() + i * (piece + gap);
        p.drawLine(QPointF(f.left(), y0), QPointF(f.left(), y0 + piece));
        p.drawLine(QPointF(f.right(), y0), QPointF(f.right(), y0 + piece));
    }
}

// The Spanish layout: the number inside the frame's corner, left of SP_CORNER_RIGHT and above
// SP_ROW_TOP less half a pip, the pips on a three-column grid clear of it and of each other.
constexpr double SP_CORNER_LEFT = 0.095, SP_CORNER_RIGHT = 0.205;
constexpr double SP_INDEX_TOP = 0.065, SP_INDEX_HEIGHT = 0.105;
constexpr double SP_LEFT = 0.27, SP_CENTRE = 0.5, SP_RIGHT = 0.73;
constexpr double SP_ROW_TOP = 0.25, SP_ROW_BOTTOM = 0.75;

// Spanish pip places on the grid (x: 0 left, 0.5 centre, 1 right; y: 0 top row to 1 bottom row):
// the French places, but the nine in three rows of three.
const std::array<std::vector<Sp>, 11>& spanishLayouts()
{
    static const std::array<std::vector<Sp>, 11> l = [] {
        constexpr double L = 0.0, C = 0.5, R = 1.0;
        std::array<std::vector<Sp>, 11> a = pipLayouts();
        a[9] = {{L, 0}, {C, 0}, {R, 0}, {L, .5}, {C, .5}, {R, .5}, {L, 1}, {C, 1}, {R, 1}};
        return a;
    }();
    return l;
}

void spanishCorner(QPainter& p, const QRectF& r, int v, const QString& palo, bool compact)
{
    const double w = r.width(), h = r.height();
    const QString text = QString::number(v);
    // The figures have no pip column beside the number: theirs may be wider.
    const double right = v >= 10 ? 0.27 : SP_CORNER_RIGHT;
    const QRectF box = compact ? QRectF(r.left() + w * 0.07, r.top() + h * 0.05, w * 0.5, h * 0.2)
                               : QRectF(r.left() + w * SP_CORNER_LEFT, r.top() + h * SP_INDEX_TOP,
                                        w * (right - SP_CORNER_LEFT), h * SP_INDEX_HEIGHT);
    p.setPen(Qt::NoPen);
    p.setBrush(spanishColor(palo));
    p.drawPath(indexPath(text, box));
    if (compact) {
        const double s = w * 0.36;
        spanishSymbol(p, palo, QRectF(box.center().x() - s / 2, box.bottom() + h * 0.05, s, s * 1.3));
    }
}

// Points of a figure in its area, x and y as fractions.
struct FigureArea {
    QRectF a;
    QPointF at(double fx, double fy) const { return {a.left() + a.width() * fx, a.top() + a.height() * fy}; }
    QRectF box(double x0, double y0, double x1, double y1) const { return QRectF(at(x0, y0), at(x1, y1)); }
};

QPainterPath polygon(const FigureArea& f, std::initializer_list<std::pair<double, double>> pts)
{
    QPainterPath path;
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (first)
            path.moveTo(f.at(x, y));
        else
            path.lineTo(f.at(x, y));
        first = false;
    }
    path.closeSubpath();
    return path;
}

void spanishHead(QPainter& p, const FigureArea& f, const QRectF& head, double line, bool beard)
{
    p.setPen(QPen(kBlack, line));
    p.setBrush(kSkin);
    p.drawEllipse(head);
    eyes(p, head);
    if (beard) {
        QPainterPath b;
        const QPointF l(head.left() + head.width() * 0.08, head.top() + head.height() * 0.6);
        const QPointF r(head.right() - head.width() * 0.08, l.y());
        b.moveTo(l);
        b.quadTo(QPointF(head.center().x(), head.bottom() + f.a.height() * 0.06), r);
        b.quadTo(QPointF(head.center().x(), head.bottom() - f.a.height() * 0.02), l);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8C, 0x7B, 0x6B));
        p.drawPath(b);
    }
}

// The sota: a page standing in a short tunic, the suit held out in his right hand.
void sota(QPainter& p, const FigureArea& f, const QString& palo, double line)
{
    const QColor robe = spanishColor(palo);
    p.setPen(QPen(kBlack, line));
    p.setBrush(QColor(0x7A, 0x1F, 0x2B)); // hose
    p.drawRect(f.box(0.33, 0.6, 0.41, 0.92));
    p.drawRect(f.box(0.47, 0.6, 0.55, 0.92));
    p.setBrush(kBlack);
    p.drawRoundedRect(f.box(0.29, 0.91, 0.42, 0.96), line, line);
    p.drawRoundedRect(f.box(0.46, 0.91, 0.59, 0.96), line, line);
    p.setBrush(robe);
    p.drawPath(polygon(f, {{0.28, 0.25}, {0.6, 0.25}, {0.68, 0.63}, {0.2, 0.63}}));
    p.drawPath(polygon(f, {{0.58, 0.27}, {0.66, 0.26}, {0.74, 0.42}, {0.68, 0.45}})); // the arm
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(f.box(0.24, 0.43, 0.64, 0.47));
    p.drawRect(f.box(0.28, 0.25, 0.6, 0.28));
    spanishHead(p, f, f.box(0.33, 0.09, 0.55, 0.24), line, false);
    // A cap with a feather.
    p.setPen(QPen(kBlack, line));
    p.setBrush(robe.darker(130));
    p.drawChord(f.box(0.3, 0.04, 0.58, 0.2), 0, 180 * 16);
    p.setBrush(kGold);
    p.drawPath(polygon(f, {{0.54, 0.1}, {0.66, 0.0}, {0.6, 0.12}}));
    spanishSymbol(p, palo, f.box(0.62, 0.2, 0.98, 0.5));
}

// The caballo: a rider on a chestnut horse walking to the left, the suit held up.
void caballo(QPainter& p, const FigureArea& f, const QString& palo, double line)
{
    const QColor robe = spanishColor(palo);
    const QColor coat(0x9A, 0x5B, 0x2C);
    const QColor dark(0x4E, 0x2C, 0x14);
    p.setPen(QPen(kBlack, line));
    // Legs (the far ones darker), hooves.
    for (const auto& [x, far] : {std::pair{0.2, true}, {0.66, true}, {0.3, false}, {0.76, false}}) {
        p.setBrush(far ? coat.darker(125) : coat);
        p.drawRect(f.box(x, 0.66, x + 0.07, 0.92));
        p.setBrush(dark);
        p.drawRect(f.box(x - 0.01, 0.91, x + 0.08, 0.95));
    }
    // Tail.
    QPainterPath tail;
    tail.moveTo(f.at(0.84, 0.56));
    tail.quadTo(f.at(1.0, 0.66), f.at(0.94, 0.86));
    tail.quadTo(f.at(0.9, 0.7), f.at(0.82, 0.62));
    tail.closeSubpath();
    p.setBrush(dark);
    p.drawPath(tail);
    // Body, neck and head.
    p.setBrush(coat);
    p.drawEllipse(f.box(0.14, 0.5, 0.88, 0.72));
    p.drawPath(polygon(f, {{0.16, 0.58}, {0.06, 0.36}, {0.16, 0.3}, {0.32, 0.54}}));
    p.drawPath(polygon(f, {{0.06, 0.33}, {0.16, 0.3}, {0.08, 0.47}, {-0.04, 0.45}, {-0.05, 0.4}}));
    p.setBrush(dark); // mane and ear
    p.drawPath(polygon(f, {{0.14, 0.3}, {0.2, 0.3}, {0.34, 0.52}, {0.28, 0.53}}));
    p.drawPath(polygon(f, {{0.1, 0.32}, {0.12, 0.25}, {0.15, 0.31}}));
    // Saddle cloth, the rider's leg, body, arm and head.
    p.setBrush(robe.darker(120));
    p.drawRoundedRect(f.box(0.36, 0.48, 0.66, 0.62), line * 2, line * 2);
    p.setBrush(QColor(0x7A, 0x1F, 0x2B));
    p.drawRect(f.box(0.45, 0.52, 0.53, 0.72));
    p.setBrush(robe);
    p.drawPath(polygon(f, {{0.4, 0.26}, {0.6, 0.26}, {0.64, 0.54}, {0.36, 0.54}}));
    p.drawPath(polygon(f, {{0.57, 0.28}, {0.64, 0.26}, {0.72, 0.14}, {0.66, 0.12}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(f.box(0.38, 0.42, 0.62, 0.45));
    spanishHead(p, f, f.box(0.4, 0.12, 0.58, 0.26), line, false);
    p.setPen(QPen(kBlack, line));
    p.setBrush(kBlack); // a brimmed hat
    p.drawRoundedRect(f.box(0.36, 0.1, 0.62, 0.13), line, line);
    p.drawRect(f.box(0.42, 0.05, 0.56, 0.11));
    spanishSymbol(p, palo, f.box(0.64, 0.0, 0.98, 0.3));
}

// The rey: a bearded king in a long robe with an ermine collar, the suit at his side.
void rey(QPainter& p, const FigureArea& f, const QString& palo, double line)
{
    const QColor robe = spanishColor(palo);
    p.setPen(QPen(kBlack, line));
    p.setBrush(robe);
    p.drawPath(polygon(f, {{0.26, 0.27}, {0.62, 0.27}, {0.74, 0.96}, {0.14, 0.96}}));
    p.drawPath(polygon(f, {{0.58, 0.29}, {0.66, 0.28}, {0.72, 0.5}, {0.64, 0.52}})); // the arm
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(f.box(0.4, 0.3, 0.48, 0.96));
    p.drawRect(f.box(0.15, 0.9, 0.73, 0.95));
    // The ermine collar.
    p.setPen(QPen(kBlack, line));
    p.setBrush(kCardWhite);
    p.drawRoundedRect(f.box(0.22, 0.24, 0.66, 0.32), line * 2, line * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (double x : {0.3, 0.44, 0.58})
        p.drawEllipse(f.at(x, 0.28), line, line);
    spanishHead(p, f, f.box(0.34, 0.09, 0.54, 0.24), line, true);
    crown(p, f.box(0.33, 0.0, 0.55, 0.11), kGold);
    spanishSymbol(p, palo, f.box(0.62, 0.3, 0.98, 0.6));
}

// The three figures, clear of the corner numbers.
void spanishFigure(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const FigureArea f{QRectF(r.left() + w * 0.2, r.top() + h * 0.15, w * 0.6, h * 0.73)};
    const double line = std::max(0.7, w * 0.012);
    if (v == 10)
        sota(p, f, palo, line);
    else if (v == 11)
        caballo(p, f, palo, line);
    else
        rey(p, f, palo, line);
}

void paintSpanish(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    cardBody(p, r, kCardWhite);
    const bool compact = r.width() < COMPACT_WIDTH;
    if (palo == QLatin1String("J")) {
        joker(p, r, compact);
        return;
    }
    spanishCorner(p, r, v, palo, compact);
    if (compact)
        return;
    spanishFrame(p, r, palo);
    upsideDown(p, r, [&] { spanishCorner(p, r, v, palo, false); });
    const double w = r.width(), h = r.height();
    if (v >= 10) {
        spanishFigure(p, r, v, palo);
        return;
    }
    if (v == 1) {
        const double s = w * 0.5;
        spanishSymbol(p, palo, QRectF(r.center().x() - s / 2, r.center().y() - s * 0.7, s, s * 1.4));
        return;
    }
    const bool round = palo == QLatin1String("O");
    const double sw = w * (round ? 0.17 : 0.15), sh = round ? sw : sw * 1.4;
    for (const Sp& s : spanishLayouts()[size_t(v)]) {
        const double cx = s.x == 0 ? SP_LEFT : s.x == 1 ? SP_RIGHT : SP_CENTRE;
        const double cy = SP_ROW_TOP + s.y * (SP_ROW_BOTTOM - SP_ROW_TOP);
        spanishSymbol(p, palo, QRectF(r.left() + cx * w - sw / 2, r.top() + cy * h - sh / 2, sw, sh));
    }
}

// --- Tiles ---

QColor tileColor(const QString& palo)
{
    if (palo == QLatin1String("C"))
        return QColor(0xD3, 0x2F, 0x2F);
    if (palo == QLatin1String("D"))
        return QColor(0xEF, 0x7C, 0x00);
    if (palo == QLatin1String("T"))
        return QColor(0x15, 0x65, 0xC0);
    return QColor(0x21, 0x21, 0x21);
}

void tileBody(QPainter& p, const QRectF& r, const QColor& face)
{
    const double w = r.width();
    const double radius = w * 0.14;
    const double depth = std::max(1.0, r.height() * 0.04);
    // The tile's thickness shows as a darker lower edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xB8, 0x8E));
    p.drawRoundedRect(r.adjusted(0, depth, 0, 0), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, face.lighter(104));
    g.setColorAt(1, face.darker(106));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xB5, 0xA5, 0x7D), std::max(1.0, w * 0.02)));
    p.drawRoundedRect(r.adjusted(w * 0.01, w * 0.01, -w * 0.01, -depth), radius, radius);
}

void paintTile(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    tileBody(p, r, QColor(0xFF, 0xF8, 0xE7));
    const double w = r.width(), h = r.height();
    const bool compact = r.width() < COMPACT_WIDTH;
    if (palo == QLatin1String("J")) {
        const double s = w * 0.7;
        QRadialGradient g(QPointF(r.center().x(), r.top() + h * 0.4), s / 2);
        g.setColorAt(0, QColor(0xFF, 0xD5, 0x4F));
        g.setColorAt(1, QColor(0xD3, 0x2F, 0x2F));
        p.setPen(QPen(kBlack, std::max(1.0, w * 0.02)));
        p.setBrush(g);
        p.drawPath(SuitPaths::star(QRectF(r.center().x() - s / 2, r.top() + h * 0.4 - s / 2, s, s)));
        return;
    }
    const QColor col = tileColor(palo);
    const QString text = QString::number(v);
    // The number sits high and to the left, so that it shows whole in a row of overlapping tiles:
    // a hand's next tile covers the last quarter of this one, a meld's more than half.
    const double px = h * 0.3;
    const QRectF box = compact ? QRectF(r.left() + w * 0.04, r.top() + h * 0.05, w * 0.5, px * 1.15)
                               : QRectF(r.left() + w * 0.05, r.top() + h * 0.05, w * 0.64, px * 1.15);
    QFont f = indexFont(px, true);
    f.setStretch(text.size() > 1 ? QFont::Condensed : QFont::Unstretched);
    p.setFont(fitted(f, text, box.width()));
    p.setPen(col);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    const double dot = w * (compact ? 0.4 : 0.3);
    const double dx = box.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(QRectF(dx - dot / 2, r.top() + h * 0.58, dot, dot));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(dx - dot * 0.22, r.top() + h * 0.58 + dot * 0.18, dot * 0.22, dot * 0.22));
}

} // namespace

void CardPainter::paintFace(QPainter& p, const QRectF& r, CardArt::Deck deck, int value, const QString& palo)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (deck) {
    case Deck::French:
        paintFrench(p, r, value, palo);
        break;
    case Deck::Spanish:
        paintSpanish(p, r, value, palo);
        break;
    case Deck::Tiles:
        paintTile(p, r, value, palo);
        break;
    }
    p.restore();
}

void CardPainter::paintBack(QPainter& p, const QRectF& r, CardArt::Deck deck, CardArt::Back back)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    if (deck == Deck::Tiles) {
        tileBody(p, r, QColor(0x2E, 0x7D, 0x5B));
        p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, w * 0.03)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(w * 0.14, w * 0.14, -w * 0.14, -h * 0.08), w * 0.08, w * 0.08);
        p.restore();
        return;
    }
    const QColor base = back == CardArt::Back::Blue ? QColor(0x1F, 0x4E, 0x9A) : QColor(0xB3, 0x20, 0x2E);
    cardBody(p, r, kCardWhite);
    const QRectF inner = r.adjusted(w * 0.07, w * 0.07, -w * 0.07, -w * 0.07);
    const double radius = w * 0.05;
    QPainterPath clip;
    clip.addRoundedRect(inner, radius, radius);
    p.setClipPath(clip);
    p.fillRect(inner, base);
    // A diamond lattice in a lighter shade.
    p.setPen(QPen(base.lighter(140), std::max(1.0, w * 0.012)));
    const double step = std::max(3.0, w * 0.11);
    for (double d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d - inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d + inner.height(), inner.bottom()));
    }
    p.setClipping(false);
    // The emblem: a light oval with a star.
    const QRectF oval(r.center().x() - w * 0.22, r.center().y() - h * 0.16, w * 0.44, h * 0.32);
    p.setPen(QPen(base.darker(130), std::max(1.0, w * 0.02)));
    p.setBrush(kCream);
    p.drawEllipse(oval);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPath(SuitPaths::star(oval.adjusted(w * 0.08, h * 0.06, -w * 0.08, -h * 0.06)));
    p.restore();
}

} // namespace platform
