#pragma once

#include <QPainterPath>
#include <QRectF>

namespace platform {

// Suit symbols as paths filling the given box (the French pips, and the Spanish oros, copas,
// espadas and bastos). Drawn by us for the card faces.
namespace SuitPaths {
QPainterPath heart(const QRectF& r);
QPainterPath diamond(const QRectF& r);
QPainterPath spade(const QRectF& r);
QPainterPath club(const QRectF& r);
QPainterPath star(const QRectF& r, int points = 5, double innerRatio = 0.45);
} // namespace SuitPaths

} // namespace platform
