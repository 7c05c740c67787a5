/*
 * Draws the score grid and fills it by name: the constructor creates one text field per cell, and
 * getPuntos and getTotal find them again by the same names. setManos fixes how many rows are in
 * use, and with that the offset at which cargarDatos writes its first hand. It has to run before
 * results arrive, or they land on other rows than their labels. The texts are split and shown as
 * received, with no sums done here. limpiar empties the cells and zeroes the totals but keeps the
 * number of hands.
 */
#include "trickgame/pocha/UI/TablaResultadosPocha.h"

#include "UI/Idioma.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

using platform::TextField;
using platform::View;

namespace {
constexpr double ANCHO = 312;
constexpr double ALTO = 516;
constexpr double IZQ = -ANCHO / 2;
constexpr double ARRIBA = -ALTO / 2;
constexpr double MARGEN = 10;
constexpr double ANCHO_ETIQUETA = 92;
constexpr double ANCHO_COLUMNA = 50;
constexpr double ALTO_FILA = 16;
constexpr double Y_TITULOS = ARRIBA + 40;
constexpr double Y_FILAS = Y_TITULOS + 22;
// The 22 rows of 16 run from y -196 to 156, so the totals line falls at 160 and the countdown at
// 220. A change to FILAS or ALTO_FILA moves both along, but not the panel's height.
constexpr double Y_TOTALES = Y_FILAS + TablaResultadosPocha::FILAS * ALTO_FILA + 4;
constexpr double Y_CUENTA = Y_TOTALES + 60;

const char* const TITULOS[TablaResultadosPocha::COLUMNAS] = {"S", "N", "E", "W"};

double xColumna(int c)
{
    // The columns start at x -54, -4, 46 and 96; the last one ends at 146, just at the right
    // margin of a panel that reaches 156.
    return IZQ + MARGEN + ANCHO_ETIQUETA + c * ANCHO_COLUMNA;
}

TextField* celda(const QString& nombre, View* padre, double x, double y, double ancho, int tamanio,
                 Qt::Alignment a = Qt::AlignHCenter)
{
    auto* t = new TextField(nombre, padre);
    t->setFontSize(tamanio);
    t->setTextColor(PaletaUI::textoClaro());
    t->setAlign(a);
    t->setSize(ancho, tamanio + 5);
    t->setPos(x, y);
    t->setMouseEnabled(false);
    return t;
}
} // namespace

TablaResultadosPocha::TablaResultadosPocha(View* parent) : TablaPuntaje(parent)
{
    fondo_ = ArtePaneles::fondo(this, QRectF(IZQ, ARRIBA, ANCHO, ALTO), QStringLiteral("pocha/resultados"));
    auto* rejilla = new View(QStringLiteral("rejilla"), this);
    rejilla->setMouseEnabled(false);
    rejilla->setPainter(QRectF(IZQ, ARRIBA, ANCHO, ALTO), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 28), 1));
        // Steps by two, so rows 0, 2 and so on up to 20 get the lighter band.
        for (int r = 0; r < FILAS; r += 2)
            p.fillRect(QRectF(IZQ + MARGEN, Y_FILAS + r * ALTO_FILA, ANCHO - 2 * MARGEN, ALTO_FILA),
                       QColor(255, 255, 255, 14));
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(IZQ + MARGEN, Y_FILAS - 1), QPointF(-IZQ - MARGEN, Y_FILAS - 1));
        p.drawLine(QPointF(IZQ + MARGEN, Y_TOTALES), QPointF(-IZQ - MARGEN, Y_TOTALES));
        for (int c = 0; c < COLUMNAS; ++c)
            p.drawLine(QPointF(xColumna(c), Y_TITULOS), QPointF(xColumna(c), Y_TOTALES + 22));
    });
    celda(QStringLiteral("etiquetaFinRonda"), this, IZQ + MARGEN, ARRIBA + 10, ANCHO - 2 * MARGEN, 16)
        ->setDefaultFormat([] {
            platform::TextFormat f;
            f.size = 16;
            f.bold = true;
            f.color = PaletaUI::textoClaro();
            f.align = Qt::AlignHCenter;
            return f;
        }());
    celda(QStringLiteral("etiquetaPuntos"), this, IZQ + MARGEN, Y_TITULOS, ANCHO_ETIQUETA, 12, Qt::AlignLeft);
    for (int c = 0; c < COLUMNAS; ++c) {
        const QString n = QString::number(c + 1);
        celda(QStringLiteral("titulo") + n, this, xColumna(c), Y_TITULOS, ANCHO_COLUMNA, 14)
            ->setText(QLatin1String(TITULOS[c]));
        celda(QStringLiteral("total") + n, this, xColumna(c), Y_TOTALES + 3, ANCHO_COLUMNA, 13);
        // Names count from 1 while indexes count from 0: column 0, row 4 is "puntos1_5". getPuntos
        // builds the same name, so both must change together.
        for (int r = 0; r < FILAS; ++r)
            celda(QStringLiteral("puntos%1_%2").arg(c + 1).arg(r + 1), this, xColumna(c),
                  Y_FILAS + r * ALTO_FILA - 1, ANCHO_COLUMNA, 12);
    }
    for (int r = 0; r < FILAS; ++r)
        celda(QStringLiteral("etiquetaPuntos%1").arg(r + 1), this, IZQ + MARGEN + 4,
              Y_FILAS + r * ALTO_FILA - 1, ANCHO_ETIQUETA - 4, 11, Qt::AlignLeft);
    avisoSiguienteMano_ = new CountdownSiguienteMano(this);
    avisoSiguienteMano_->setName(QStringLiteral("avisoSiguienteMano"));
    avisoSiguienteMano_->setPos(0, Y_CUENTA);
    avisoSiguienteMano_->setTimer(0);
    // Comes after the fields are made, as etiquetar uses them without a null check.
    Idioma::registrar(this, &TablaResultadosPocha::etiquetar);
    for (int c = 0; c < COLUMNAS; ++c)
        for (int r = 0; r < FILAS; ++r)
            getPuntos(c, r)->setText({});
    setVisible(false);
}

TextField* TablaResultadosPocha::getPuntos(int columna, int fila) const
{
    // cargarDatos relies on this null: its text may hold more hands than there are rows left.
    if (columna < 0 || columna >= COLUMNAS || fila < 0 || fila >= FILAS)
        return nullptr;
    return child<TextField>(QStringLiteral("puntos%1_%2").arg(columna + 1).arg(fila + 1));
}

TextField* TablaResultadosPocha::getTotal(int columna) const
{
    if (columna < 0 || columna >= COLUMNAS)
        return nullptr;
    return child<TextField>(QStringLiteral("total%1").arg(columna + 1));
}

void TablaResultadosPocha::limpiar()
{
    TablaPuntaje::limpiar();
    for (int c = 0; c < COLUMNAS; ++c) {
        for (int r = 0; r < FILAS; ++r)
            getPuntos(c, r)->setText({});
        getTotal(c)->setText(QStringLiteral("0"));
    }
}

void TablaResultadosPocha::mostrar()
{
    TablaPuntaje::mostrar();
    // The origin is the panel's centre, so at natural size it covers x 196 to 508 and y 22 to 538.
    setPos(SITIO);
    QList<TextField*> textos;
    for (View* v : childViews())
        if (auto* t = dynamic_cast<TextField*>(v))
            textos << t;
    ArtePaneles::aplicarColorMesa(fondo_, textos);
}

void TablaResultadosPocha::etiquetar()
{
    child<TextField>(QStringLiteral("etiquetaFinRonda"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("puntos")));
    child<TextField>(QStringLiteral("etiquetaPuntos"))->setText({});
}

void TablaResultadosPocha::setManos(int n)
{
    // Held to 0 to 22, so the offset cannot turn negative. For 20 hands the offset is 1: row 1 is
    // labelled hand 1, row 20 hand 20, and rows 0 and 21 are emptied.
    manos_ = std::clamp(n, 0, FILAS);
    const int desde = desplazamiento();
    const QString mano = Idioma::getEtiqueta(QStringLiteral("mano"));
    for (int r = 0; r < FILAS; ++r) {
        const int k = r - desde + 1;
        child<TextField>(QStringLiteral("etiquetaPuntos%1").arg(r + 1))
            ->setText(k >= 1 && k <= manos_ ? mano + QLatin1Char(' ') + QString::number(k) : QString());
    }
}

void TablaResultadosPocha::cargarDatos(int segundos, int, const QVariantList& columnas)
{
    avisoSiguienteMano_->setTimer(segundos);
    // Columns past the fourth are ignored, and a missing or empty one keeps what its cells showed
    // before.
    for (int c = 0; c < std::min<int>(columnas.size(), COLUMNAS); ++c) {
        const QString texto = columnas[c].toString();
        if (texto.isEmpty())
            continue;
        // "5+-3+0=2" is cut at index 6: the total is "2" and the hands are "5", "-3" and "0". In a
        // game of 12 hands the offset is 5, so they fill rows 5, 6 and 7. Without "=" the total
        // stays as it was and the whole text is read as hands.
        const qsizetype igual = texto.indexOf(QLatin1Char('='));
        if (igual >= 0)
            getTotal(c)->setText(texto.mid(igual + 1));
        const QStringList piezas = texto.left(igual >= 0 ? igual : texto.size()).split(QLatin1Char('+'));
        for (int k = 0; k < piezas.size(); ++k)
            if (TextField* t = getPuntos(c, desplazamiento() + k))
                t->setText(piezas[k]);
    }
}
