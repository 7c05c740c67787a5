/*
 * Lays out a score sheet from fixed measures, with one number column per heading. The background
 * is made first, then the ruling, the texts and the countdown. The names given to the text fields
 * are the link to the sheets, which later find them through campo and fill them, so a name changed
 * here must change there too. Only the headings get their text here.
 */
#include "trickgame/tarneeb/UI/HojaTarneeb.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QPainter>

namespace HojaTarneeb {

double ancho(int columnas)
{
    // Two margins, the label column and the number columns: two columns give 28 + 120 + 116 = 264.
    return 2 * MARGEN + ANCHO_ETIQUETAS + columnas * ANCHO_COLUMNA;
}

void construir(platform::View* hoja, const QStringList& titulos, platform::View* cuenta)
{
    const int columnas = int(titulos.size());
    const double w = ancho(columnas);
    // The width depends on the column count, so the count is part of the name: two columns give
    // "tarneeb/hoja2".
    ArtePaneles::fondo(hoja, QRectF(0, 0, w, ALTO), QStringLiteral("tarneeb/hoja%1").arg(columnas));
    auto* rayas = new platform::View(QStringLiteral("rayas"), hoja);
    rayas->setMouseEnabled(false);
    // The width is captured by value because the painter can run after this function has returned.
    rayas->setPainter(QRectF(0, 0, w, ALTO), [w](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(QPointF(MARGEN, Y_FILAS - 3), QPointF(w - MARGEN, Y_FILAS - 3));
        // This line lies at 68 + 52 = 120, between the two upper rows and the total; the shaded
        // box under it runs from 123 to 149.
        p.drawLine(QPointF(MARGEN, Y_FILAS + 2 * ALTO_FILA), QPointF(w - MARGEN, Y_FILAS + 2 * ALTO_FILA));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(QRectF(MARGEN - 4, Y_FILAS + 2 * ALTO_FILA + 3, w - 2 * MARGEN + 8, ALTO_FILA), 5,
                          5);
    });
    ArtePaneles::texto(QStringLiteral("titulo"), hoja, QRectF(MARGEN, 10, w - 2 * MARGEN, 28), 17, true);
    ArtePaneles::texto(QStringLiteral("etiquetaPuntos"), hoja, QRectF(MARGEN, Y_TITULOS, ANCHO_ETIQUETAS, 22),
                       12, false, Qt::AlignLeft);
    const char* const etiquetas[] = {"etiqueta1", "etiqueta2", "etiquetaTotalPartido"};
    for (int r = 0; r < 3; ++r)
        ArtePaneles::texto(QLatin1String(etiquetas[r]), hoja,
                           QRectF(MARGEN, Y_FILAS + r * ALTO_FILA + 5, ANCHO_ETIQUETAS, ALTO_FILA - 4), 13,
                           r == 2, Qt::AlignLeft);
    for (int c = 1; c <= columnas; ++c) {
        // Columns count from 1, so the second starts at 14 + 120 + 58 = 192.
        const double x = MARGEN + ANCHO_ETIQUETAS + (c - 1) * ANCHO_COLUMNA;
        // Column 1 gives "A" and column 2 "B", hence the names "tituloA" and "tituloB".
        const QString letra(QChar(u'A' + c - 1));
        platform::TextField* t =
            ArtePaneles::texto(QStringLiteral("titulo") + letra, hoja,
                               QRectF(x, Y_TITULOS, ANCHO_COLUMNA - 4, 22), 13, true, Qt::AlignRight);
        t->setText(titulos.at(c - 1));
        t->setTextColor(PaletaUI::ambarClaro());
        const QString nombres[] = {QStringLiteral("campo%1_1").arg(c), QStringLiteral("campo%1_2").arg(c),
                                   QStringLiteral("total%1").arg(c)};
        for (int r = 0; r < 3; ++r)
            ArtePaneles::texto(nombres[r], hoja,
                               QRectF(x, Y_FILAS + r * ALTO_FILA + 5, ANCHO_COLUMNA - 4, ALTO_FILA - 4), 14,
                               r == 2, Qt::AlignRight);
    }
    if (cuenta) {
        hoja->addChild(cuenta);
        // The countdown's position is at half the width and at height 236 - 38 = 198, below the
        // total row.
        cuenta->setPos(w / 2, ALTO - 38);
    }
}

platform::TextField* campo(const platform::View* hoja, const QString& nombre)
{
    // Null when there is no sheet, as well as when no child has that name.
    return hoja ? hoja->child<platform::TextField>(nombre) : nullptr;
}

} // namespace HojaTarneeb
