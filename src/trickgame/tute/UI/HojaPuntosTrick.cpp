/*
 * Draws a score sheet with a row of titles, one of points and one of hands, with a label column at
 * the left. The constructor makes the fields for MAX_COLUMNAS columns once; usarColumnas then
 * shows the first columnas_ of them and rebuilds the background to that width. Fields have no
 * pointers of their own: they are found by name, a root plus the column number. The writers go
 * through campo, which gives null for a column not shown, so values for it are dropped.
 */
#include "trickgame/tute/UI/HojaPuntosTrick.h"

#include "UI/Idioma.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

using platform::TextField;
using platform::View;

namespace {
// Both celda and crearFondo use these sizes, which keeps the drawn lines between the fields.
constexpr double MARGEN = 8;
constexpr double ALTO_FILA = 24;
constexpr double ANCHO_ETIQUETA = 74;
constexpr double ANCHO_COLUMNA = 52;
constexpr int TAMANIO_TEXTO = 13;
constexpr int TAMANIO_TITULO = 14;

QString numerado(const char* raiz, int i)
{
    return QLatin1String(raiz) + QString::number(i);
}

TextField* nuevoCampo(const QString& nombre, View* padre, const QRectF& caja, Qt::Alignment alineacion,
                      bool negrita = false)
{
    auto* t = new TextField(nombre, padre);
    const int tamanio = negrita ? TAMANIO_TITULO : TAMANIO_TEXTO;
    t->setFontSize(tamanio);
    t->setTextColor(PaletaUI::textoClaro());
    t->setAlign(alineacion);
    // The field is 8 taller than its font and centred in the cell: size 13 in a row of 24 gives
    // height 21 and an offset of 1.5.
    t->setSize(caja.width(), tamanio + 8);
    t->setPos(caja.left(), caja.top() + (caja.height() - tamanio - 8) / 2);
    t->setMouseEnabled(false);
    if (negrita) {
        platform::TextFormat f = t->defaultFormat();
        f.bold = true;
        t->setDefaultFormat(f);
    }
    return t;
}
} // namespace

HojaPuntosTrick::HojaPuntosTrick(int columnas, View* parent) : TablaPuntaje(parent)
{
    nuevoCampo(QStringLiteral("etiquetaPuntos"), this, celda(1, 0), Qt::AlignLeft);
    nuevoCampo(QStringLiteral("etiquetaRondas"), this, celda(2, 0), Qt::AlignLeft);
    for (int c = 1; c <= MAX_COLUMNAS; ++c) {
        nuevoCampo(numerado("titulo", c), this, celda(0, c), Qt::AlignHCenter, true)
            ->setTextColor(PaletaUI::ambarClaro());
        nuevoCampo(numerado("puntosEquipo", c), this, celda(1, c), Qt::AlignHCenter);
        nuevoCampo(numerado("rondasEquipo", c), this, celda(2, c), Qt::AlignHCenter);
    }
    // Comes last, as it reaches the fields of all columns by name without a null test.
    usarColumnas(columnas);
}

QRectF HojaPuntosTrick::celda(int fila, int columna)
{
    // Column 0 holds the labels and the values start at 1: celda(1, 2) lies at x = 8 + 74 + 52 =
    // 134 and y = 8 + 24 = 32, before the shift by SITIO.
    const double x = columna == 0 ? MARGEN : MARGEN + ANCHO_ETIQUETA + (columna - 1) * ANCHO_COLUMNA;
    const double ancho = columna == 0 ? ANCHO_ETIQUETA : ANCHO_COLUMNA;
    return QRectF(x, MARGEN + fila * ALTO_FILA, ancho, ALTO_FILA).translated(SITIO);
}

TextField* HojaPuntosTrick::campo(const QString& nombre) const
{
    TextField* t = child<TextField>(nombre);
    if (!t || nombre.size() < 2)
        return t;
    // "titulo3", "puntosEquipo4": a column the sheet does not show now is not there.
    const QChar ultimo = nombre.back();
    // With two columns "titulo2" is found and "titulo3" gives null. Only a single final digit is
    // tested, so this works for column numbers up to 9.
    if (ultimo.isDigit() && !nombre.at(nombre.size() - 2).isDigit() && ultimo.digitValue() > columnas_)
        return nullptr;
    return t;
}

void HojaPuntosTrick::usarColumnas(int columnas)
{
    // Fewer than 2 columns become 2, and more than MAX_COLUMNAS become MAX_COLUMNAS.
    columnas_ = std::clamp(columnas, 2, MAX_COLUMNAS);
    // Uses child and not campo, which would give null for the very columns to be hidden.
    for (int c = 1; c <= MAX_COLUMNAS; ++c)
        for (const char* raiz : {"titulo", "puntosEquipo", "rondasEquipo"})
            child(numerado(raiz, c))->setVisible(c <= columnas_);
    crearFondo();
}

void HojaPuntosTrick::crearFondo()
{
    // The first call finds no background, and deleting null does nothing.
    delete child(QStringLiteral("fondo"));
    auto* fondo = new View(QStringLiteral("fondo"));
    // Index 0 places it beneath the text fields, which already exist.
    addChildAt(fondo, 0);
    fondo->setPos(SITIO);
    // The painters get copies and not the sheet itself, so each draws the column count it was made
    // with.
    const int columnas = columnas_;
    // Two columns give a width of 16 + 74 + 104 = 194 and a height of 16 + 72 = 88.
    const QRectF r(0, 0, 2 * MARGEN + ANCHO_ETIQUETA + columnas * ANCHO_COLUMNA, 2 * MARGEN + 3 * ALTO_FILA);
    // One state for each table colour, named after it, so a change of colour needs no new
    // background.
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        fondo->addState(color, r, [r, tonos, columnas](QPainter& p) {
            DibujoUI::panel(p, r.adjusted(1, 1, -1, -1), tonos, 10);
            p.setRenderHint(QPainter::Antialiasing);
            QColor linea = tonos.texto;
            linea.setAlpha(70);
            p.setPen(QPen(linea, 1));
            const double y = MARGEN + ALTO_FILA;
            p.drawLine(QPointF(MARGEN, y), QPointF(r.right() - MARGEN, y));
            // A line at the left edge of each value column: x = 82 for the first, 134 for the
            // second.
            for (int c = 1; c <= columnas; ++c) {
                const double x = MARGEN + ANCHO_ETIQUETA + (c - 1) * ANCHO_COLUMNA;
                p.drawLine(QPointF(x, MARGEN + 3), QPointF(x, r.bottom() - MARGEN - 3));
            }
        });
    }
    // The background is new, so the table's colour has to be applied again.
    colorearTextos();
}

void HojaPuntosTrick::etiquetarFilas()
{
    campo(QStringLiteral("etiquetaPuntos"))->setText(Idioma::getEtiqueta(QStringLiteral("puntos")).toLower());
    campo(QStringLiteral("etiquetaRondas"))->setText(Idioma::getEtiqueta(QStringLiteral("manos")).toLower());
}

void HojaPuntosTrick::puntajeRonda(const QVariantList& valores)
{
    // Values beyond the shown columns are dropped. With fewer values than columns, the remaining
    // columns keep their old text.
    for (int i = 0; i < std::min<int>(valores.size(), MAX_COLUMNAS); ++i)
        if (TextField* t = campo(numerado("puntosEquipo", i + 1)))
            t->setText(valores[i].toString());
}

void HojaPuntosTrick::escribirRondas(const QVariantList& valores)
{
    for (int i = 0; i < std::min<int>(valores.size(), MAX_COLUMNAS); ++i)
        if (TextField* t = campo(numerado("rondasEquipo", i + 1)))
            t->setText(valores[i].toString());
}

void HojaPuntosTrick::vaciarValores()
{
    // Stops at columnas_, because campo gives null past it and the result is used untested.
    for (int c = 1; c <= columnas_; ++c) {
        campo(numerado("puntosEquipo", c))->setText({});
        campo(numerado("rondasEquipo", c))->setText({});
    }
}

void HojaPuntosTrick::mostrar()
{
    // Coloured before it appears, so that the sheet opens in the table's present colour.
    colorearTextos();
    TablaPuntaje::mostrar();
}

void HojaPuntosTrick::colorearTextos()
{
    // The side titles keep the colour their table area gives them.
    QList<TextField*> textos;
    // The cast leaves out children that are not text, such as the background.
    for (View* v : childViews())
        if (auto* t = dynamic_cast<TextField*>(v); t && !t->name().startsWith(QLatin1String("titulo")))
            textos << t;
    ArtePaneles::aplicarColorMesa(child(QStringLiteral("fondo")), textos);
}
