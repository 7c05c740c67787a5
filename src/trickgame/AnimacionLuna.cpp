/*
 * Animates a moon that climbs and grows while six stars light up one after another, then fades
 * everything out. The constructor builds the views once, the stars before the moon so that it lies
 * over them. Each frame then sets only position, scale and opacity from the fraction played.
 */
#include "trickgame/AnimacionLuna.h"

#include "UI/estilo/ArteUI.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using platform::View;

AnimacionLuna::AnimacionLuna(View* parent)
    : AnimacionEventoCopas(QStringLiteral("animacionLuna"), CUADROS, parent)
{
    static const QPointF SITIOS_ESTRELLAS[] = {{40, 30},   {420, 50}, {90, 150},
                                               {380, 170}, {230, 10}, {300, 120}};
    for (const QPointF& s : SITIOS_ESTRELLAS) {
        auto* e = new View(QStringLiteral("estrella"), this);
        ArteUI::pintar(e, QRectF(-9, -9, 18, 18), QStringLiteral("copas/estrella"), [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath estrella;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, alternating between radius 8.5 and 3.2 and starting
                // straight up, make a five-pointed star.
                const double r = i % 2 ? 3.2 : 8.5;
                const double a = -M_PI / 2 + i * M_PI / 5;
                const QPointF q(r * std::cos(a), r * std::sin(a));
                i ? estrella.lineTo(q) : estrella.moveTo(q);
            }
            estrella.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFF, 0xF3, 0xB0));
            p.drawPath(estrella);
        });
        e->setPos(s);
        estrellas_ << e;
    }
    luna_ = new View(QStringLiteral("luna"), this);
    ArteUI::pintar(luna_, QRectF(-80, -80, 160, 160), QStringLiteral("copas/luna"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient halo(0, 0, 80);
        // The halo begins at radius 44, just inside the face's 46, so no gap shows between them.
        halo.setColorAt(0.55, QColor(0xFF, 0xF6, 0xD0, 120));
        halo.setColorAt(1, QColor(0xFF, 0xF6, 0xD0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QRectF(-80, -80, 160, 160));
        QRadialGradient cara(-14, -16, 62);
        cara.setColorAt(0, QColor(0xFF, 0xFB, 0xE8));
        cara.setColorAt(1, QColor(0xE0, 0xD2, 0xA0));
        p.setBrush(cara);
        p.drawEllipse(QRectF(-46, -46, 92, 92));
        // Craters.
        p.setBrush(QColor(0xC8, 0xB8, 0x84, 150));
        p.drawEllipse(QRectF(-22, -18, 18, 16));
        p.drawEllipse(QRectF(10, 4, 22, 20));
        p.drawEllipse(QRectF(-14, 18, 12, 11));
        p.drawEllipse(QRectF(16, -26, 9, 8));
    });
    setPos(SITIO);
}

void AnimacionLuna::dibujarCuadro(double t)
{
    // The climb slows towards the top: halfway through it, at 0.225, the moon has covered three
    // quarters of the way, at height 137.5 and scale 0.9.
    const double sube = salida(tramo(t, 0, 0.45));
    const double fin = tramo(t, 0.8, 1);
    luna_->setPos(232, 250 - 150 * sube);
    luna_->setScaleXY(0.6 + 0.4 * sube);
    // Fades in over the first tenth and out over the last fifth.
    luna_->setAlpha(std::min(1.0, t / 0.1) * (1 - fin));
    for (int i = 0; i < estrellas_.size(); ++i) {
        // Each star starts 0.06 after the one before. The sixth runs from 0.45 to 0.65, so all are
        // lit before the fade at 0.8.
        const double fase = tramo(t, 0.15 + 0.06 * i, 0.35 + 0.06 * i);
        // Brightness swings between 0.2 and 1; adding the index shifts each star's wave, so they
        // do not blink in step.
        estrellas_[i]->setAlpha(fase * (0.6 + 0.4 * std::sin(t * 12 * M_PI + i)) * (1 - fin));
        estrellas_[i]->setScaleXY(0.5 + 0.5 * fase);
    }
}
