#pragma once

#include "UI/estilo/PaletaUI.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// The small pictures drawn on buttons and marks.
enum class Icono {
    FlechaArriba,
    FlechaAbajo,
    FlechaIzquierda,
    FlechaDerecha,
    Cerrar,
    Ojo,
    ChatSuspendido,
    Tic,
};

// The shape behind an icon button.
enum class FormaBoton { Ninguna, Circulo, Cuadrado };

// The toolkit's drawing: rounded panels with soft gradients, button faces with a gloss and a lip,
// inset fields and icons. Every control draws itself through these, at whatever size it has.
class DibujoUI {
public:
    static QPainterPath redondeado(const QRectF& r, double radio);

    // A window or card background in a table colour.
    static void panel(QPainter& p, const QRectF& r, const TonosMesa& tonos, double radio = 16);
    // A dark panel (notices, cards, the gallery's frames).
    static void panelOscuro(QPainter& p, const QRectF& r, double radio = 14);
    // A push-button face; the lower 3 pixels are its lip.
    static void cara(QPainter& p, const QRectF& r, EstiloBoton estilo, VisualBoton visual);
    // A toggle or tab face: slate at rest, lit when hovered, amber when pressed or chosen.
    static void caraConmutable(QPainter& p, const QRectF& r, VisualBoton visual, bool pestana);
    // A soft glow around a rounded rectangle (the hover shadow of buttons).
    static void halo(QPainter& p, const QRectF& r, const QColor& color, double alcance = 7);
    // An inset field (text inputs, tracks, the carousel's window).
    static void campo(QPainter& p, const QRectF& r, double radio = 7);
    static void icono(QPainter& p, const QRectF& r, Icono icono, const QColor& color);
    // An icon on a round or square face, lit when hovered and sunk when pressed.
    static void botonIcono(QPainter& p, const QRectF& r, Icono icono, VisualBoton visual, FormaBoton forma);
    // A player without a photo, or an incognito one.
    static void avatar(QPainter& p, const QRectF& r, bool anonimo);
};
