#include "platform/CardPainter.h"

namespace platform {

void CardPainter::paintFace(QPainter& p, const QRectF& r, CardArt::Deck, int value, const QString& palo)
{
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.08, r.width() * 0.08);
    p.drawText(r, Qt::AlignCenter, QString::number(value) + palo);
}

void CardPainter::paintBack(QPainter& p, const QRectF& r, CardArt::Deck, CardArt::Back)
{
    p.setBrush(QColor(0xb0, 0x20, 0x30));
    p.setPen(Qt::black);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.08, r.width() * 0.08);
}

} // namespace platform
