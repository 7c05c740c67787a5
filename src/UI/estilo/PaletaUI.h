#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The look of a button face.
enum class EstiloBoton {
    Principal,  // amber: accept, confirm, the wide button
    Secundario, // slate: cancel, secondary actions
    Alerta,     // red: leave, report
};

// How a face is drawn at the moment.
enum class VisualBoton { Normal, Encima, Presionado, Seleccionado };

// The shades of one table colour, as panels and window backgrounds use them.
struct TonosMesa {
    QColor arriba;
    QColor abajo;
    QColor borde;
    QColor texto;
    QColor textoSuave;
};

// The colours of the toolkit: one palette so that every control and window looks of a piece.
class PaletaUI {
public:
    // The table colours, "verde" first (the default).
    static QStringList coloresMesa();
    // The shades of a table colour; "verde" for an unknown name.
    static TonosMesa tonosMesa(const QString& nombre);

    static QColor ambarClaro() { return QColor(0xFF, 0xD8, 0x6A); }
    static QColor ambar() { return QColor(0xF2, 0xA2, 0x26); }
    static QColor ambarOscuro() { return QColor(0x9C, 0x5A, 0x05); }
    static QColor tinta() { return QColor(0x1B, 0x22, 0x2C); } // dark ink of inputs and tracks
    static QColor tintaBorde() { return QColor(0x0B, 0x10, 0x16); }
    static QColor textoClaro() { return QColor(0xFF, 0xFF, 0xFF); }
    static QColor textoTenue() { return QColor(0xD6, 0xDE, 0xE8); }
    static QColor textoOscuro() { return QColor(0x3A, 0x24, 0x05); } // on amber
    static QColor exito() { return QColor(0x4C, 0xD2, 0x6B); }
    static QColor peligro() { return QColor(0xE5, 0x48, 0x4D); }
    static QColor fondoNegro() { return QColor(0, 0, 0, 150); }
    static QColor hoja() { return QColor(0x1E, 0x26, 0x31); } // the gallery sheet
};
