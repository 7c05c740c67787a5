#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Our drawings of the gifts, shared by the buying panel's buttons and the animations that play
// them over the table.
class DibujoRegalos {
public:
    static constexpr auto PATO = "pato";
    static constexpr auto TAZA = "tazaCafe";
    static constexpr auto PIZZA = "pizza";
    static constexpr auto MANO = "golpearMano";
    static constexpr auto PERRO = "perro";
    static constexpr auto FLOR = "regalarFlor";

    // Draws the gift in the square `r`; an unknown id draws a wrapped present.
    static void dibujar(QPainter& p, const QRectF& r, const QString& regalo);
};
