/*
 * Keeps the Spades score sheet, with two columns per side and rows for the previous score, the
 * current hand and the total. anterior_ holds the totals from which the next hand starts.
 * setPuntosTimer shows a hand's result on top of them without changing them; setPuntos writes the
 * totals received and makes them the new starting point. limpiar sets that back to zero. Fields
 * are found by the names the constructor gives them, and the side titles are language keys chosen
 * by setMode.
 */
#include "trickgame/spades/UI/TablaResultadosSpades.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "config/Opciones.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr double ANCHO = 300;
constexpr double ALTO = 196;
// Four columns of 46 from here end at x 288, which leaves a margin of 12 on the right, as on the
// left.
constexpr double X_COLUMNAS = 104;
constexpr double ANCHO_COLUMNA = 46;
constexpr double Y_TITULOS = 34;
constexpr double Y_FILAS = 56;
constexpr double ALTO_FILA = 24;
constexpr double ESCALA_CUENTA = 0.62;

// A cell's number: a text that is no number counts as 0, and a huge one is held to a score's range.
int numero(const QStringList& lista, int i)
{
    if (i < 0 || i >= lista.size())
        return 0;
    bool ok = false;
    const qlonglong v = lista.at(i).trimmed().toLongLong(&ok);
    // The bound also protects the sum in setPuntosTimer: twice 1,000,000,000 is 2,000,000,000,
    // which still fits a 32-bit int. An index outside the list gives 0 as well.
    return ok ? int(std::clamp<qlonglong>(v, -1'000'000'000, 1'000'000'000)) : 0;
}

platform::TextField* campo(const QString& nombre, platform::View* padre, const QRectF& caja, bool negrita,
                           const QColor& color, Qt::Alignment al = Qt::AlignHCenter)
{
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = negrita;
    f.color = color;
    f.alineacion = al;
    platform::TextField* t = TextoUI::crear(nombre, padre, caja, f);
    t->setMouseEnabled(false);
    return t;
}

} // namespace

TablaResultadosSpades::TablaResultadosSpades(platform::View* parent) : TablaPuntaje(parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    auto* fondo = add(new View(QStringLiteral("fondo")));
    // The box is captured by value, so the painter does not depend on a local of the constructor.
    ArteUI::pintar(fondo, caja, QStringLiteral("TablaResultadosSpades/fondo"), [caja](QPainter& p) {
        DibujoUI::panelOscuro(p, caja, 12);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        // At x 196, the line parts columns 1 and 2 of one side from 3 and 4 of the other.
        const double medio = X_COLUMNAS + 2 * ANCHO_COLUMNA;
        p.drawLine(QPointF(medio, Y_TITULOS), QPointF(medio, Y_FILAS + 3 * ALTO_FILA));
        p.drawLine(QPointF(12, Y_FILAS + 2 * ALTO_FILA), QPointF(ANCHO - 12, Y_FILAS + 2 * ALTO_FILA));
    });
    fondo->setMouseEnabled(false);
    campo(QStringLiteral("titulo"), this, QRectF(0, 6, ANCHO, 24), true, PaletaUI::ambarClaro());
    campo(QStringLiteral("tituloA"), this, QRectF(X_COLUMNAS, Y_TITULOS, 2 * ANCHO_COLUMNA, 20), true,
          QColor::fromRgb(Opciones::ROJO));
    campo(QStringLiteral("tituloB"), this,
          QRectF(X_COLUMNAS + 2 * ANCHO_COLUMNA, Y_TITULOS, 2 * ANCHO_COLUMNA, 20), true,
          QColor::fromRgb(Opciones::AZUL));
    const char* etiquetas[] = {"etiqueta1", "etiqueta2", "etiquetaTotalPartido"};
    for (int fila = 0; fila < 3; ++fila) {
        const double y = Y_FILAS + fila * ALTO_FILA;
        campo(QString::fromLatin1(etiquetas[fila]), this, QRectF(12, y, X_COLUMNAS - 16, ALTO_FILA),
              fila == 2, PaletaUI::textoTenue(), Qt::AlignLeft);
        for (int c = 1; c <= COLUMNAS; ++c) {
            // These names are what getPrev, getActual and getTotal look up: in column 3 the rows
            // are "campo3_1", "campo3_2" and "total3". Renaming one here would make its getter
            // miss the field.
            const QString nombre = fila == 2 ? QStringLiteral("total%1").arg(c)
                                             : QStringLiteral("campo%1_%2").arg(c).arg(fila + 1);
            campo(nombre, this, QRectF(X_COLUMNAS + (c - 1) * ANCHO_COLUMNA, y, ANCHO_COLUMNA, ALTO_FILA),
                  fila == 2, PaletaUI::textoClaro())
                ->setText(QStringLiteral("0"));
        }
    }
    avisoSiguienteMano_ = new CountdownSiguienteMano(this);
    avisoSiguienteMano_->setName(QStringLiteral("avisoSiguienteMano"));
    avisoSiguienteMano_->setScaleXY(ESCALA_CUENTA);
    // The rows end at y 128, so the countdown stands at y 150, halfway across the sheet.
    avisoSiguienteMano_->setPos(ANCHO / 2, Y_FILAS + 3 * ALTO_FILA + 22);
    Idioma::registrar(this, [this] { etiquetar(); });
    etiquetar();
    avisoSiguienteMano_->setTimer(0);
    setVisible(false);
}

void TablaResultadosSpades::etiquetar()
{
    // The table holds language keys, not finished texts, so a change of language or of mode needs
    // just another run of this method.
    const struct {
        const char* campo;
        QString clave;
    } textos[] = {{"titulo", QStringLiteral("puntos")},
                  {"tituloA", tag1_},
                  {"tituloB", tag2_},
                  {"etiqueta1", QStringLiteral("pAnterior")},
                  {"etiqueta2", QStringLiteral("pActual")},
                  {"etiquetaTotalPartido", QStringLiteral("Total")}};
    for (const auto& t : textos)
        if (auto* f = child<platform::TextField>(QString::fromLatin1(t.campo)))
            f->setText(Idioma::getEtiqueta(t.clave));
}

void TablaResultadosSpades::limpiar()
{
    TablaPuntaje::limpiar();
    // Without this the first hand of a new game would be added to the totals of the last one.
    anterior_.fill(0);
    for (int c = 1; c <= COLUMNAS; ++c)
        for (platform::TextField* f : {getPrev(c), getActual(c), getTotal(c)})
            if (f)
                f->setText(QStringLiteral("0"));
}

platform::TextField* TablaResultadosSpades::getPrev(int c) const
{
    return child<platform::TextField>(QStringLiteral("campo%1_1").arg(c));
}

platform::TextField* TablaResultadosSpades::getActual(int c) const
{
    return child<platform::TextField>(QStringLiteral("campo%1_2").arg(c));
}

platform::TextField* TablaResultadosSpades::getTotal(int c) const
{
    return child<platform::TextField>(QStringLiteral("total%1").arg(c));
}

void TablaResultadosSpades::mostrar()
{
    setPos(SITIO);
    TablaPuntaje::mostrar();
}

void TablaResultadosSpades::mostrarGanadores()
{
    TablaPuntaje::mostrarGanadores();
    setHeight(height() + 10);
    // Gives both axes the same scale after the height change, so the sheet is not stretched one
    // way.
    setScaleX(scaleY());
    setPos(SITIO_GANADORES);
}

namespace {
void escribir(platform::TextField* f, int v)
{
    if (f)
        f->setText(QString::number(v));
}
} // namespace

void TablaResultadosSpades::setPuntosTimer(int segundos, const QStringList& primeros,
                                           const QStringList& segundos_)
{
    avisoSiguienteMano_->setTimer(segundos);
    for (int k = 1; k <= 2; ++k)
        for (int j = 0; j < 2; ++j) {
            // Maps side k and number j to a column counted from 1: side 1 gets columns 1 and 2,
            // side 2 gets 3 and 4. The lists are indexed by side, from 0.
            const int c = 2 * k - 1 + j;
            const int v = numero(j == 0 ? primeros : segundos_, k - 1);
            // With 50 stored and a hand of 30, the rows read 50, 30 and 80. The stored 50 stays,
            // so showing the same result twice does not add it twice.
            const int previo = anterior_[c - 1];
            escribir(getPrev(c), previo);
            escribir(getActual(c), v);
            escribir(getTotal(c), previo + v);
        }
}

void TablaResultadosSpades::setPuntos(const QStringList& primeros, const QStringList& segundos)
{
    for (int k = 1; k <= 2; ++k)
        for (int j = 0; j < 2; ++j) {
            const int c = 2 * k - 1 + j;
            const int t = numero(j == 0 ? primeros : segundos, k - 1);
            escribir(getTotal(c), t);
            // Must come before the next line, which overwrites the stored total. With 50 stored
            // and 80 received, the sheet shows 50 as previous and 80 as total, and the next hand
            // starts from 80. Each call moves the starting point on: a second 80 would show 80 as
            // previous too.
            escribir(getPrev(c), anterior_[c - 1]);
            anterior_[c - 1] = t;
        }
}

void TablaResultadosSpades::setMode(int asientos)
{
    // Two seats face each other, south and north, and are titled singly; with another number the
    // titles stand for the pairs. The labels are rewritten at once, as they were set from the old
    // keys.
    tag1_ = asientos == 2 ? QStringLiteral("ini_s") : QStringLiteral("ini_ns");
    tag2_ = asientos == 2 ? QStringLiteral("ini_n") : QStringLiteral("ini_eo");
    etiquetar();
}
