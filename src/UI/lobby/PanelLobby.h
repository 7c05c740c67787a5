#pragma once

#include <QRectF>
#include <QString>

namespace platform {
class TextField;
class View;
} // namespace platform

// The lobby's shared look: the dark panels its parts sit on, with a title strip.
class PanelLobby {
public:
    static constexpr double ALTO_TITULO = 26;
    static constexpr int TAMANIO_TITULO = 14;
    static constexpr int TAMANIO_FILA = 12;

    // The view's own content becomes a dark panel of that size with a title strip; returns the
    // title field, named "titulo".
    static platform::TextField* panel(platform::View* v, const QSizeF& tamanio);
    // A block of text lines inside a panel, under its title.
    static platform::TextField* cuerpo(platform::View* v, const QString& nombre, const QRectF& caja);
};
