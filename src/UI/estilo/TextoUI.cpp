/*
 * Builds the toolkit's text fields from a Formato: crear applies format, place and size and turns
 * the mouse off, so that clicks are not taken by the text. The other helpers supply the line
 * height, the shadow and a preset for detail lines.
 */
#include "UI/estilo/TextoUI.h"

#include "UI/estilo/PaletaUI.h"
#include "platform/DisplayConstants.h"
#include "platform/TextField.h"

#include <QFont>
#include <QFontMetricsF>

using platform::TextField;

double TextoUI::altoLinea(int tamanio, bool negrita)
{
    QFont f(QString::fromLatin1(platform::display::defaultFontFamily()));
    f.setPixelSize(tamanio);
    f.setBold(negrita);
    // The gutter counts twice, once above and once below the text.
    return QFontMetricsF(f).height() + 2 * platform::display::TEXT_GUTTER;
}

TextField* TextoUI::crear(const QString& nombre, platform::View* padre, const QRectF& caja,
                          const Formato& formato)
{
    auto* t = new TextField(nombre, padre);
    platform::TextFormat f;
    f.size = formato.tamanio;
    f.bold = formato.negrita;
    f.color = formato.color;
    f.align = formato.alineacion;
    t->setDefaultFormat(f);
    t->setMouseEnabled(false);
    if (formato.multilinea) {
        t->setMultiline(true);
        t->setWordWrap(true);
        t->setPos(caja.topLeft());
        t->setSize(caja.width(), caja.height());
    } else {
        const double alto = altoLinea(formato.tamanio, formato.negrita);
        t->setPos(caja.left(), caja.center().y() - alto / 2);
        t->setSize(caja.width(), alto);
    }
    if (formato.sombra)
        sombrear(t);
    return t;
}

void TextoUI::sombrear(platform::View* v)
{
    platform::DropShadowFilter s;
    s.distance = 1;
    s.angle = 90;
    s.alpha = 0.45;
    s.blurX = 2;
    s.blurY = 2;
    v->setFilters({s});
}

TextField* TextoUI::lineaDato(const QString& nombre, platform::View* padre, const QRectF& caja, bool valor)
{
    Formato f;
    f.tamanio = 12;
    f.negrita = valor;
    f.color = valor ? PaletaUI::ambarClaro() : PaletaUI::textoTenue();
    return crear(nombre, padre, caja, f);
}
