#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

namespace platform {
class TextField;
class View;
} // namespace platform

// Text fields of the toolkit: one font family, a few sizes, light text with a faint shadow on
// coloured faces.
class TextoUI {
public:
    static constexpr int TAMANIO_BOTON = 14;
    static constexpr int TAMANIO_CONTROL = 13;
    static constexpr int TAMANIO_MENSAJE = 17;
    static constexpr int TAMANIO_DESCRIPCION = 14;
    static constexpr int TAMANIO_TITULO = 24;

    struct Formato {
        int tamanio = TAMANIO_CONTROL;
        bool negrita = false;
        QColor color = QColor(0xFF, 0xFF, 0xFF);
        Qt::Alignment alineacion = Qt::AlignLeft;
        bool multilinea = false;
        bool sombra = false;
    };

    // A display field in `caja`; a one-line field is centred on the box's middle line.
    static platform::TextField* crear(const QString& nombre, platform::View* padre, const QRectF& caja,
                                      const Formato& formato);
    // A line of a table's details at 12: a label in dim text, a value (valor) bold in light amber.
    static platform::TextField* lineaDato(const QString& nombre, platform::View* padre, const QRectF& caja,
                                          bool valor);
    // The height a one-line field of that size takes.
    static double altoLinea(int tamanio, bool negrita);
    // A faint dark shadow under light text.
    static void sombrear(platform::View* v);
};
