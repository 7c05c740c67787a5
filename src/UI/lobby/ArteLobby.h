#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The drawings of the lobby's table views: the tile's backdrop, padlock, level flag, flower and
// joker marks, seat borders, the incognito cover and the small pictures of the lobby notices.
class ArteLobby {
public:
    // The colour of a level letter "A" to "E" (grey for anything else).
    static QColor colorNivel(const QString& letra);

    static void fondoTile(QPainter& p, const QRectF& r);
    static void candado(QPainter& p, const QRectF& r);
    static void bandera(QPainter& p, const QRectF& r, const QString& letra);
    static void flor(QPainter& p, const QRectF& r);
    static void comodin(QPainter& p, const QRectF& r);
    static void dosCartas(QPainter& p, const QRectF& r);
    // The ring around a seat's photo: a level colour, or the free seat's dashed ring.
    static void recuadro(QPainter& p, const QRectF& r, const QString& letra);
    static void cubiertaAnonima(QPainter& p, const QRectF& r);
    static void bolsa(QPainter& p, const QRectF& r);
    // The cables of the connection notice, unplugged by `paso` (0 to 1), and the restored tick.
    static void cables(QPainter& p, const QRectF& r, double paso);
    static void tic(QPainter& p, const QRectF& r);
};
