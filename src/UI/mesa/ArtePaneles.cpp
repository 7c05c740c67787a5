/*
 * Builds the shared art of the panels as named child views and later matches it to the user. The
 * builders hand a painting function and a key to ArteUI, either once for a fixed drawing or once
 * per named state for the background and the level flag. The two functions that apply a colour or
 * a level then only switch between those states, so they need a view whose states were built
 * first. The keys carry the colour, letter or metal that changes the drawing, while the painters
 * take their measures from the box.
 */
#include "UI/mesa/ArtePaneles.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/ventanas/ColorMesa.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using platform::TextField;
using platform::View;

namespace {
// The order runs parallel to the letters in banderaNivel, so 0 is "E" and 4 is "A". The index is
// not checked and must stay within 0 to 4.
QColor colorNivel(int i)
{
    static const QColor colores[] = {QColor(0x8A, 0x93, 0x9C), QColor(0x4C, 0xA3, 0x5A),
                                     QColor(0x2F, 0x7F, 0xD1), QColor(0x9B, 0x4F, 0xD0),
                                     QColor(0xE0, 0x9B, 0x1E)};
    return colores[i];
}

// Draws one coin centred on c. The rim is a pen of 0.12 r centred on the outline, so the coin
// reaches 1.06 r: with r = 10 it spreads 10.6 from the centre. It changes the painter's pen and
// brush and relies on the caller for antialiasing.
void moneda(QPainter& p, const QPointF& c, double r)
{
    // The light sits up and to the left of the centre. The opposite edge is about 1.49 r from it,
    // past the gradient's 1.4 r, so that side ends in the darkest tone.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0x9A));
    g.setColorAt(0.6, QColor(0xF2, 0xB8, 0x2A));
    g.setColorAt(1, QColor(0xA8, 0x6A, 0x08));
    p.setPen(QPen(QColor(0x7A, 0x4C, 0x04), r * 0.12));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xFF, 0xF6, 0xC8, 170), r * 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.68, r * 0.68);
}
} // namespace

View* ArtePaneles::fondo(View* padre, const QRectF& caja, const QString& clave)
{
    auto* f = new View(QStringLiteral("fondo"), padre);
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        // The colour is both the state's name, which aplicarColorMesa looks up, and the last part
        // of the key, which keeps the colours' drawings apart.
        ArteUI::estado(f, color, caja, QStringLiteral("paneles/") + clave + QLatin1Char('/') + color,
                       [caja, tonos](QPainter& p) {
                           DibujoUI::panel(p, caja, tonos, 18);
                           // A soft rim of light along the top edge.
                           p.save();
                           p.setRenderHint(QPainter::Antialiasing);
                           // The clip uses the panel's own corner radius of 18, so the strip
                           // doesn't stick out at the rounded corners; both radii have to change
                           // together.
                           p.setClipPath(DibujoUI::redondeado(caja, 18));
                           QLinearGradient g(caja.topLeft(), caja.topRight());
                           g.setColorAt(0, QColor(255, 255, 255, 0));
                           g.setColorAt(0.5, QColor(255, 255, 255, 120));
                           g.setColorAt(1, QColor(255, 255, 255, 0));
                           p.fillRect(QRectF(caja.left(), caja.top(), caja.width(), 3), g);
                           p.restore();
                       });
    }
    platform::DropShadowFilter sombra;
    sombra.distance = 4;
    sombra.blurX = sombra.blurY = 12;
    sombra.alpha = 0.45;
    f->setFilters({sombra});
    return f;
}

// Every entry of textos must be a real field, since only the background may be null. With no
// stored colour the default one is used.
TonosMesa ArtePaneles::aplicarColorMesa(View* fondo, const QList<TextField*>& textos)
{
    const QString color = ColorMesa::consultar().value_or(QString::fromLatin1(Usuario::MESA_POR_DEFECTO));
    if (fondo && fondo->hasState(color))
        fondo->gotoState(color);
    // The shades come from the state really shown, not from the colour asked for. If the
    // background lacks that state it stays as it was, and the texts still match it; without a
    // background the requested colour decides.
    const TonosMesa tonos = PaletaUI::tonosMesa(fondo ? fondo->currentState() : color);
    const bool claro = tonos.texto.lightness() > 128;
    for (TextField* t : textos) {
        t->setTextColor(tonos.texto);
        // Light text gets a shadow to stand out. Dark text loses every filter on the field,
        // including the shadow that texto() gives it at creation.
        if (claro)
            TextoUI::sombrear(t);
        else
            t->clearFilters();
    }
    return tonos;
}

// The box is fixed at 34 by 40 and en only moves the view. Each state is named by its bare letter,
// which is what aplicarNivel compares with the player's level.
View* ArtePaneles::banderaNivel(View* padre, const QPointF& en)
{
    auto* b = new View(QStringLiteral("banderaNivel"), padre);
    b->setPos(en);
    static const char* const letras[] = {"E", "D", "C", "B", "A"};
    const QRectF caja(0, 0, 34, 40);
    for (int i = 0; i < 5; ++i) {
        const QString letra = QString::fromLatin1(letras[i]);
        const QColor color = colorNivel(i);
        ArteUI::estado(
            b, letra, caja, QStringLiteral("paneles/bandera/") + letra, [caja, color, letra](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                QPainterPath banda;
                banda.moveTo(caja.left() + 3, caja.top() + 1);
                banda.lineTo(caja.right() - 3, caja.top() + 1);
                banda.lineTo(caja.right() - 3, caja.bottom() - 2);
                // This point makes the notch of the ribbon: it lies at y = 30 while the two tails
                // reach y = 38.
                banda.lineTo(caja.center().x(), caja.bottom() - 10);
                banda.lineTo(caja.left() + 3, caja.bottom() - 2);
                banda.closeSubpath();
                QLinearGradient g(caja.topLeft(), caja.bottomLeft());
                g.setColorAt(0, color.lighter(135));
                g.setColorAt(1, color.darker(125));
                p.setPen(QPen(color.darker(180), 1.4));
                p.setBrush(g);
                p.drawPath(banda);
                QFont f;
                f.setBold(true);
                f.setPixelSize(17);
                p.setFont(f);
                p.setPen(QColor(255, 255, 255));
                p.drawText(QRectF(caja.left(), caja.top() + 2, caja.width(), 24), Qt::AlignCenter, letra);
            });
    }
    return b;
}

// Does nothing until the user is configured and has a player, so the flag keeps its current state
// when called early.
void ArtePaneles::aplicarNivel(View* bandera)
{
    if (!bandera || !Usuario::configurado() || !Usuario::jugador())
        return;
    const QString letra = Usuario::jugador()->letraNivel();
    if (bandera->hasState(letra))
        bandera->gotoState(letra);
}

View* ArtePaneles::bolsaMonedas(View* padre, const QRectF& caja)
{
    auto* b = new View(QStringLiteral("bolsaMonedas"), padre);
    ArteUI::pintar(b, caja, QStringLiteral("paneles/bolsa"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const double w = caja.width();
        const double h = caja.height();
        const QPointF o = caja.topLeft();
        // The sack: a round belly, a gathered neck and a cord.
        QPainterPath saco;
        saco.moveTo(o + QPointF(w * 0.36, h * 0.28));
        saco.cubicTo(o + QPointF(w * 0.02, h * 0.45), o + QPointF(w * 0.0, h * 0.98),
                     o + QPointF(w * 0.5, h * 0.98));
        saco.cubicTo(o + QPointF(w * 1.0, h * 0.98), o + QPointF(w * 0.98, h * 0.45),
                     o + QPointF(w * 0.64, h * 0.28));
        saco.closeSubpath();
        QRadialGradient g(o + QPointF(w * 0.38, h * 0.55), w * 0.6);
        g.setColorAt(0, QColor(0xC9, 0x93, 0x55));
        g.setColorAt(1, QColor(0x6E, 0x43, 0x1B));
        p.setPen(QPen(QColor(0x4A, 0x2C, 0x0F), 1.5));
        p.setBrush(g);
        p.drawPath(saco);
        QPainterPath boca;
        boca.moveTo(o + QPointF(w * 0.34, h * 0.26));
        boca.lineTo(o + QPointF(w * 0.22, h * 0.06));
        boca.lineTo(o + QPointF(w * 0.5, h * 0.16));
        boca.lineTo(o + QPointF(w * 0.78, h * 0.06));
        boca.lineTo(o + QPointF(w * 0.66, h * 0.26));
        boca.closeSubpath();
        p.setBrush(QColor(0x9A, 0x67, 0x30));
        p.drawPath(boca);
        // The cord hides the seam between belly and mouth, which end at 0.28 h and 0.26 h. At h =
        // 60 the seam runs from 15.6 to 16.8, and the cord, centred on 16.2 with a width of 2.2,
        // covers it.
        p.setPen(QPen(QColor(0xE8, 0xB8, 0x3A), 2.2));
        p.drawLine(o + QPointF(w * 0.33, h * 0.27), o + QPointF(w * 0.67, h * 0.27));
        // The sign and the coins spilling in front.
        QFont f;
        f.setBold(true);
        f.setPixelSize(int(h * 0.34));
        p.setFont(f);
        p.setPen(QColor(0xFF, 0xE0, 0x7A));
        p.drawText(QRectF(o.x(), o.y() + h * 0.42, w, h * 0.4), Qt::AlignCenter, QStringLiteral("$"));
        moneda(p, o + QPointF(w * 0.14, h * 0.86), w * 0.13);
        moneda(p, o + QPointF(w * 0.86, h * 0.88), w * 0.12);
    });
    return b;
}

// The key leaves out the name because the drawing doesn't depend on it; views with different names
// share the same art.
View* ArtePaneles::monedas(const QString& nombre, View* padre, const QRectF& caja)
{
    auto* m = new View(nombre, padre);
    ArteUI::pintar(m, caja, QStringLiteral("paneles/monedas"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The radius follows the height alone. In a box 20 high r is 6, the left coin's centre
        // lies 7 from the left and bottom edges, and its rim reaches 6.36, so it stays inside. The
        // coins are painted from left to right, so a later one covers an earlier one where they
        // overlap.
        const double r = caja.height() * 0.3;
        moneda(p, QPointF(caja.left() + r + 1, caja.bottom() - r - 1), r);
        moneda(p, QPointF(caja.center().x(), caja.bottom() - r * 1.5), r);
        moneda(p, QPointF(caja.right() - r - 1, caja.bottom() - r - 2), r);
    });
    return m;
}

View* ArtePaneles::corona(const QString& nombre, View* padre, const QRectF& caja, bool oro)
{
    auto* c = new View(nombre, padre);
    // The metal is part of the key, so a gold and a silver crown of the same size don't share a
    // drawing.
    ArteUI::pintar(c, caja, QStringLiteral("paneles/corona/") + (oro ? "oro" : "plata"),
                   [caja, oro](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       const double w = caja.width();
                       const double h = caja.height();
                       const QPointF o = caja.topLeft();
                       QPainterPath cor;
                       cor.moveTo(o + QPointF(w * 0.06, h * 0.9));
                       cor.lineTo(o + QPointF(w * 0.02, h * 0.25));
                       cor.lineTo(o + QPointF(w * 0.3, h * 0.55));
                       cor.lineTo(o + QPointF(w * 0.5, h * 0.08));
                       cor.lineTo(o + QPointF(w * 0.7, h * 0.55));
                       cor.lineTo(o + QPointF(w * 0.98, h * 0.25));
                       cor.lineTo(o + QPointF(w * 0.94, h * 0.9));
                       cor.closeSubpath();
                       QLinearGradient g(o, o + QPointF(0, h));
                       g.setColorAt(0, oro ? QColor(0xFF, 0xEE, 0x8A) : QColor(0xF4, 0xF6, 0xF8));
                       g.setColorAt(1, oro ? QColor(0xC7, 0x86, 0x0E) : QColor(0x8C, 0x96, 0xA2));
                       p.setPen(QPen(oro ? QColor(0x7A, 0x4C, 0x04) : QColor(0x4E, 0x56, 0x60), 1.3));
                       p.setBrush(g);
                       p.drawPath(cor);
                       // The outline pen is dropped so that the jewels have no border. Both of
                       // their radii come from the width, which keeps them round in a box that
                       // isn't square.
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(0xE5, 0x48, 0x4D));
                       p.drawEllipse(o + QPointF(w * 0.5, h * 0.66), w * 0.08, w * 0.08);
                       p.setBrush(QColor(0x3C, 0x9B, 0xE8));
                       p.drawEllipse(o + QPointF(w * 0.24, h * 0.72), w * 0.06, w * 0.06);
                       p.drawEllipse(o + QPointF(w * 0.76, h * 0.72), w * 0.06, w * 0.06);
                   });
    return c;
}

// Starts with a shadow whatever the table colour; aplicarColorMesa later keeps or removes it for
// the fields passed to it.
TextField* ArtePaneles::texto(const QString& nombre, View* padre, const QRectF& caja, int tamanio,
                              bool negrita, Qt::Alignment alineacion, bool multilinea)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.alineacion = alineacion;
    f.multilinea = multilinea;
    f.sombra = true;
    return TextoUI::crear(nombre, padre, caja, f);
}

View* ArtePaneles::esferaReloj(View* padre, const QRectF& caja)
{
    auto* e = new View(QStringLiteral("esferaReloj"), padre);
    ArteUI::pintar(e, caja, QStringLiteral("paneles/esfera"), [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(caja.center(), caja.width() / 2);
        g.setColorAt(0, QColor(0x2A, 0x33, 0x40));
        g.setColorAt(1, QColor(0x12, 0x17, 0x1E));
        p.setPen(QPen(PaletaUI::ambar(), 2.5));
        p.setBrush(g);
        // The inset leaves room for the ring: half of the 2.5 pen falls outside the ellipse, so
        // the ring ends 0.75 inside the box and isn't cut off.
        p.drawEllipse(caja.adjusted(2, 2, -2, -2));
    });
    return e;
}
