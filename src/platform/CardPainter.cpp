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

void frenchCorner(QPainter& p, const QRectF& r, const QString& index, const QString& palo, bool compact)
{
    const QColor col = frenchColor(palo);
    const double w = r.width(), h = r.height();
    const double textPx = compact ? h * 0.27 : h * 0.165;
    const QRectF textBox(r.left() + w * 0.03, r.top() + h * 0.025, compact ? w * 0.4 : w * 0.24,
                         textPx * 1.08);
    QFont f = indexFont(textPx);
    if (index.size() > 1)
        f.setLetterSpacing(QFont::PercentageSpacing, 88);
    p.setFont(fitted(f, index, textBox.width()));
    p.setPen(col);
    p.drawText(textBox, Qt::AlignHCenter | Qt::AlignVCenter, index);
    const double pip = compact ? w * 0.34 : w * 0.14;
    const QRectF pipBox(textBox.center().x() - pip / 2, textBox.bottom() + h * 0.01, pip, pip * 1.05);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(frenchPip(palo, pipBox));
}

void frenchPips(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const QRectF area(r.left() + w * 0.33, r.top() + h * 0.15, w * 0.34, h * 0.70);
    const double pw = w * 0.19, ph = pw * 1.08;
    p.setPen(Qt::NoPen);
    p.setBrush(frenchColor(palo));
    if (v == 1) {
        const double big = w * 0.46;
        const QRectF box(r.center().x() - big / 2, r.center().y() - big * 0.55, big, big * 1.1);
        p.drawPath(frenchPip(palo, box));
        return;
    }
    for (const Sp& s : pipLayouts()[size_t(v)]) {
        const QRectF box(area.left() + s.x * area.width() - pw / 2, area.top() + s.y * area.height() - ph / 2,
                         pw, ph);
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
    // A crown (king), a tiara (queen) or a cap (jack) above a large letter, mirrored below.
    const double cw = frame.width() * 0.56;
    const QRectF crownBox(frame.center().x() - cw / 2, frame.top() + frame.height() * 0.07, cw,
                          frame.height() * (v == 11 ? 0.1 : 0.15));
    auto half = [&] {
        if (v == 13)
            crown(p, crownBox, kGold);
        else if (v == 12)
            crown(p, crownBox.adjusted(cw * 0.1, crownBox.height() * 0.3, -cw * 0.1, 0), kGold);
        else {
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawRoundedRect(crownBox, crownBox.height() * 0.4, crownBox.height() * 0.4);
        }
        const double pip = frame.width() * 0.3;
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawPath(frenchPip(palo, QRectF(frame.left() + frame.width() * 0.08,
                                          frame.top() + frame.height() * 0.27, pip, pip * 1.05)));
    };
    half();
    upsideDown(p, frame, half);
    p.setFont(indexFont(frame.height() * 0.36, true));
    p.setPen(col);
    p.drawText(frame, Qt::AlignCenter, frenchIndex(v));
}

void joker(QPainter& p, const QRectF& r, bool compact)
{
    const double w = r.width(), h = r.height();
    p.setPen(kRed);
    p.setFont(indexFont(compact ? h * 0.16 : h * 0.105));
    const QString word = QStringLiteral("JOKER");
    const double step = (compact ? h * 0.16 : h * 0.105) * 0.95;
    for (int i = 0; i < word.size(); ++i)
        p.drawText(QRectF(r.left() + w * 0.03, r.top() + h * 0.03 + i * step, w * 0.2, step), Qt::AlignCenter,
                   word.mid(i, 1));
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
    QPainterPath blade;
    blade.moveTo(cx, b.top());
    blade.lineTo(cx + w * 0.13, b.top() + h * 0.12);
    blade.lineTo(cx + w * 0.1, b.top() + h * 0.68);
    blade.lineTo(cx - w * 0.1, b.top() + h * 0.68);
    blade.lineTo(cx - w * 0.13, b.top() + h * 0.12);
    blade.closeSubpath();
    p.setPen(QPen(kSpanishBlue.darker(140), std::max(1.0, w * 0.04)));
    p.setBrush(QColor(0x8F, 0xB8, 0xE8));
    p.drawPath(blade);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(cx - w * 0.4, b.top() + h * 0.68, w * 0.8, h * 0.07), h * 0.03, h * 0.03);
    p.setBrush(kSpanishBlue);
    p.drawRect(QRectF(cx - w * 0.07, b.top() + h * 0.75, w * 0.14, h * 0.17));
    p.setBrush(kGold);
    p.drawEllipse(QRectF(cx - w * 0.12, b.top() + h * 0.9, w * 0.24, h * 0.1));
}

void bastos(QPainter& p, const QRectF& b)
{
    const double w = b.width(), h = b.height(), cx = b.center().x();
    QPainterPath club;
    club.moveTo(cx - w * 0.12, b.bottom());
    club.lineTo(cx - w * 0.22, b.top() + h * 0.12);
    club.quadTo(cx, b.top() - h * 0.04, cx + w * 0.22, b.top() + h * 0.12);
    club.lineTo(cx + w * 0.12, b.bottom());
    club.closeSubpath();
    QLinearGradient g(b.topLeft(), b.topRight());
    g.setColorAt(0, kWood.lighter(125));
    g.setColorAt(1, kWood.darker(120));
    p.setPen(QPen(kWood.darker(160), std::max(1.0, w * 0.04)));
    p.setBrush(g);
    p.drawPath(club);
    // Knots and a green sprout.
    p.setPen(Qt::NoPen);
    p.setBrush(kWood.darker(150));
    for (double y : {0.35, 0.6, 0.82})
        p.drawEllipse(QRectF(cx - w * 0.1, b.top() + h * y, w * 0.2, h * 0.05));
    p.setBrush(kSpanishGreen);
    p.drawEllipse(QRectF(cx + w * 0.12, b.top() + h * 0.25, w * 0.22, h * 0.09));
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

void spanishCorner(QPainter& p, const QRectF& r, int v, const QString& palo, bool compact)
{
    const double w = r.width(), h = r.height();
    const double px = compact ? h * 0.26 : h * 0.13;
    const QString text = QString::number(v);
    const QRectF box(r.left() + w * 0.03, r.top() + h * 0.055, compact ? w * 0.4 : w * 0.26, px * 1.1);
    p.setFont(fitted(indexFont(px), text, box.width()));
    p.setPen(spanishColor(palo));
    p.drawText(box, Qt::AlignCenter, text);
    if (compact) {
        const double s = w * 0.34;
        spanishSymbol(p, palo, QRectF(box.center().x() - s / 2, box.bottom() + h * 0.02, s, s * 1.3));
    }
}

// A simple standing figure for the sota (10), caballo (11) and rey (12), holding the suit.
void spanishFigure(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    const double w = r.width(), h = r.height();
    const QColor robe = spanishColor(palo);
    const QRectF area(r.left() + w * 0.22, r.top() + h * 0.14, w * 0.56, h * 0.72);
    const double cx = area.center().x();
    p.setPen(QPen(kBlack, std::max(1.0, w * 0.012)));
    // Robe.
    QPainterPath body;
    body.moveTo(cx - area.width() * 0.18, area.top() + area.height() * 0.3);
    body.lineTo(cx + area.width() * 0.18, area.top() + area.height() * 0.3);
    body.lineTo(cx + area.width() * 0.34, area.bottom());
    body.lineTo(cx - area.width() * 0.34, area.bottom());
    body.closeSubpath();
    p.setBrush(robe);
    p.drawPath(body);
    p.setBrush(kGold);
    p.drawRect(QRectF(cx - area.width() * 0.3, area.top() + area.height() * 0.62, area.width() * 0.6,
                      area.height() * 0.05));
    // Head.
    const double head = area.width() * 0.3;
    p.setBrush(QColor(0xF6, 0xD2, 0xB0));
    p.drawEllipse(QRectF(cx - head / 2, area.top() + area.height() * 0.3 - head * 1.02, head, head));
    const QRectF hat(cx - head * 0.55, area.top() + area.height() * 0.3 - head * 1.4, head * 1.1, head * 0.5);
    if (v == 12)
        crown(p, hat, kGold);
    else if (v == 11) {
        p.setBrush(kBlack);
        p.drawEllipse(hat.adjusted(-head * 0.2, head * 0.15, head * 0.2, 0));
    } else {
        p.setBrush(robe.darker(130));
        p.drawChord(hat.adjusted(0, 0, 0, head * 0.4), 0, 180 * 16);
    }
    // The suit in the figure's hand.
    const double s = area.width() * 0.42;
    spanishSymbol(p, palo, QRectF(area.right() - s * 0.9, area.top() + area.height() * 0.34, s, s * 1.25));
    if (v == 11) {
        // The caballo's mount: a horse's head at the figure's side.
        p.setBrush(QColor(0x8D, 0x6E, 0x63));
        QPainterPath horse;
        horse.moveTo(area.left() + area.width() * 0.05, area.bottom());
        horse.lineTo(area.left() + area.width() * 0.05, area.top() + area.height() * 0.5);
        horse.quadTo(area.left() + area.width() * 0.2, area.top() + area.height() * 0.35,
                     area.left() + area.width() * 0.32, area.top() + area.height() * 0.45);
        horse.lineTo(area.left() + area.width() * 0.3, area.bottom());
        horse.closeSubpath();
        p.drawPath(horse);
    }
}

void paintSpanish(QPainter& p, const QRectF& r, int v, const QString& palo)
{
    cardBody(p, r, kCardWhite);
    const bool compact = r.width() < COMPACT_WIDTH;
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
    const QRectF area(r.left() + w * 0.32, r.top() + h * 0.2, w * 0.36, h * 0.6);
    const double sw = w * 0.2, sh = palo == QLatin1String("O") ? sw : sw * 1.35;
    for (const Sp& s : pipLayouts()[size_t(v)]) {
        const QRectF box(area.left() + s.x * area.width() - sw / 2, area.top() + s.y * area.height() - sh / 2,
                         sw, sh);
        spanishSymbol(p, palo, box);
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
    // The number sits high, so that it shows in a row of overlapping tiles.
    // Small tiles lie overlapped in melds: their number keeps to the visible left part.
    const double px = compact ? h * 0.3 : h * 0.3;
    const QRectF box = compact ? QRectF(r.left() + w * 0.04, r.top() + h * 0.05, w * 0.5, px * 1.15)
                               : QRectF(r.left() + w * 0.06, r.top() + h * 0.05, w * 0.88, px * 1.15);
    QFont f = indexFont(px, true);
    f.setStretch(text.size() > 1 ? QFont::Condensed : QFont::Unstretched);
    p.setFont(fitted(f, text, box.width()));
    p.setPen(col);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    const double dot = w * (compact ? 0.4 : 0.3);
    const double dx = compact ? box.center().x() : r.center().x();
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
