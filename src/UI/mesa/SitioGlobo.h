#pragma once

#include "UI/mesa/GloboDialogo.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// Where a speech balloon stands: beside its speaker's plate, out of the side away from the table's
// middle where it can, wholly inside the free zone (the stage under the shell's bar), and on none
// of the places to keep clear (other seats' plates, the header, the user's cards, a window, the
// game message); its tail reaches to the speaker's plate. When every side covers something, the
// side that covers least by weight (another seat's plate weighs more than a mark), the farther
// from the middle first, and along it the place that covers less of other balloons' words.
struct SitioGlobo {
    QPointF cuerpo;          // the balloon's top left, in the frame's coordinates
    GloboDialogo::Lado lado; // the bubble's side the tail comes out of
    QPointF punta;           // the tail's tip, in the balloon's coordinates

    // A place to keep clear; the places of one group (the cards of one hand) weigh once together.
    struct Evitar {
        QRectF rect;
        int peso = 1;
        int grupo = -1;
        bool palabras = false; // another balloon's words
    };
    static SitioGlobo para(const QRectF& placa, const QList<Evitar>& evitar, const QRectF& zona,
                           const QPointF& medio);
};
