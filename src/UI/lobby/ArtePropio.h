#pragma once

class QPainter;
class QRectF;

// Drawings of the user's own side of the lobby: hearts of the lives marker, the VIP crowns,
// the pencil of the change-nick button and the achievement stars and diamond.
class ArtePropio {
public:
    // A full red heart, or the dim outline of a missing one.
    static void corazon(QPainter& p, const QRectF& r, bool lleno);
    // A crown: gold for VIP, with a gem for VIP plus.
    static void corona(QPainter& p, const QRectF& r, bool plus);
    // The warm glow behind the photo of a VIP plus user.
    static void halo(QPainter& p, const QRectF& r);
    static void lapiz(QPainter& p, const QRectF& r);
    static void estrella(QPainter& p, const QRectF& r);
    // The diamond's outline, with its gem or empty.
    static void diamante(QPainter& p, const QRectF& r, bool gema);
    static void moneda(QPainter& p, const QRectF& r);
};
