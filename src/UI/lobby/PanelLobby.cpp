/*
 * Gives lobby views a common look without keeping any state: panel() paints the background and
 * title strip and returns the title field, and cuerpo() adds a text block in the box the caller
 * picks.
 */
#include "UI/lobby/PanelLobby.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QLinearGradient>
#include <QPainter>

platform::TextField* PanelLobby::panel(platform::View* v, const QSizeF& tamanio)
{
    const QRectF caja(QPointF(0, 0), tamanio);
    ArteUI::pintar(v, caja, QStringLiteral("PanelLobby.panel"), [caja](QPainter& p) {
        DibujoUI::panelOscuro(p, caja, 10);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by 4 but ending exactly at ALTO_TITULO: a 200 wide panel gets a strip from x 4 to
        // 196 and y 4 to 26.
        const QRectF tira(caja.left() + 4, caja.top() + 4, caja.width() - 8, ALTO_TITULO - 4);
        QLinearGradient g(tira.topLeft(), tira.bottomLeft());
        g.setColorAt(0, QColor(0x3E, 0x4C, 0x60));
        g.setColorAt(1, QColor(0x2A, 0x34, 0x43));
        p.fillPath(DibujoUI::redondeado(tira, 7), g);
    });
    TextoUI::Formato f;
    f.tamanio = TAMANIO_TITULO;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    f.sombra = true;
    return TextoUI::crear(QStringLiteral("titulo"), v, QRectF(12, 4, tamanio.width() - 24, ALTO_TITULO - 4),
                          f);
}

// The box is used as given, so its top should be at ALTO_TITULO or lower to clear the strip.
platform::TextField* PanelLobby::cuerpo(platform::View* v, const QString& nombre, const QRectF& caja)
{
    TextoUI::Formato f;
    f.tamanio = TAMANIO_FILA;
    f.color = PaletaUI::textoTenue();
    f.multilinea = true;
    return TextoUI::crear(nombre, v, caja, f);
}
