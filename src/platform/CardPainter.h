#pragma once

#include "platform/CardArt.h"

#include <QPainter>

namespace platform {

// The drawing of the card faces, backs and tiles (CardArt wraps them as art).
class CardPainter {
public:
    static void paintFace(QPainter& p, const QRectF& r, CardArt::Deck deck, int value, const QString& palo);
    static void paintBack(QPainter& p, const QRectF& r, CardArt::Deck deck, CardArt::Back back);
};

} // namespace platform
