#pragma once

#include <QColor>
#include <QImage>

class Galeria;

// The samples of the gallery sheet, section by section: each control in each of its states and
// one window of each type, and the card art of every deck.
class MuestrasGaleria {
public:
    static void botones(Galeria& g);
    static void entradas(Galeria& g);
    static void desplazamiento(Galeria& g);
    static void fotos(Galeria& g);
    static void ventanas(Galeria& g);
    static void avisos(Galeria& g);
    // Every face and back of the French and Spanish decks and of the tiles, at the sizes the
    // table shows them.
    static void cartas(Galeria& g);
    // Turn clocks, balloons, seat marks, big cards and the table chat.
    static void mesaVistas(Galeria& g);
    // The table frame's end panels, confirmation window, rematch panel and gift panel, filled.
    static void panelesMesa(Galeria& g);
    // A portrait for the photo samples, drawn here so the sheet needs no network.
    static QImage retrato(const QColor& fondo, const QColor& piel);
    // Brings every sample to the look of its state (slides and fades at their end).
    static void asentar(Galeria& g);
};
