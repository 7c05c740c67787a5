/*
 * Draws a small panel with two lines, each a coloured pip, a caption and a count, one for the
 * clean canasta and one for the dirty. The constructor paints the background and creates the four
 * text fields; a single labelling method then fills them, both on behalf of the language service
 * and whenever the seat count is set.
 */
#include "rumy/handandfoot/RequisitosHandAndFoot.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;

namespace {

TextField* linea(const QString& nombre, platform::View* padre, const QRectF& caja, bool valor)
{
    return TextoUI::lineaDato(nombre, padre, caja, valor);
}

} // namespace

RequisitosHandAndFoot::RequisitosHandAndFoot(const QString& name, platform::View* parent)
    : platform::View(name, parent)
{
    ArteUI::pintar(this, QRectF(0, 0, ANCHO, ALTO), QStringLiteral("requisitosHandAndFoot/fondo"),
                   [](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(0, 0, 0, 70));
                       p.drawRoundedRect(QRectF(0, 0, ANCHO, ALTO), 7, 7);
                       // A red and a black pip before the clean and the dirty line.
                       p.setBrush(QColor(0xD0, 0x30, 0x30));
                       p.drawEllipse(QRectF(6, 5, 7, 7));
                       p.setBrush(QColor(0x20, 0x20, 0x20));
                       p.drawEllipse(QRectF(6, 18, 7, 7));
                   });
    // The second line sits 13 lower than the first, as its pip does: the pips span 5 to 12 and 18
    // to 25, each close to the middle of its 16-high text box.
    etiquetaLimpia_ = linea(QStringLiteral("etiquetaLimpia"), this, QRectF(18, 0, 56, 16), false);
    campoLimpia_ = linea(QStringLiteral("campoLimpia"), this, QRectF(76, 0, 34, 16), true);
    etiquetaSucia_ = linea(QStringLiteral("etiquetaSucia"), this, QRectF(18, 13, 56, 16), false);
    campoSucia_ = linea(QStringLiteral("campoSucia"), this, QRectF(76, 13, 34, 16), true);
    // Labelling writes through all four field pointers without a check, so it is registered only
    // once they exist.
    Idioma::registrar(this, &RequisitosHandAndFoot::etiquetar);
}

void RequisitosHandAndFoot::setCantJugadores(int cantidad)
{
    // The count is kept for readers of the getter; the texts do not depend on it.
    cantJugadores_ = cantidad;
    etiquetar();
}

void RequisitosHandAndFoot::etiquetar()
{
    // One clean and one dirty canasta, whatever the seat count.
    campoLimpia_->setText(QStringLiteral("x 1"));
    campoSucia_->setText(QStringLiteral("x 1"));
    etiquetaLimpia_->setText(Idioma::getEtiqueta(QStringLiteral("limpia")));
    etiquetaSucia_->setText(Idioma::getEtiqueta(QStringLiteral("sucia")));
}
