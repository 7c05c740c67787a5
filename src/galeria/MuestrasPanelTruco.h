#pragma once

class Galeria;

// The Truco call panel, score boards and dogs window on the gallery sheet.
class MuestrasPanelTruco {
public:
    static void panel(Galeria& g);
};
