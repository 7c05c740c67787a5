/*
 * Draws a nine-piece frame around a grid of language flags and reports the flag that is clicked.
 * Flags come in through addItem and get their places only when squareLayout, setRowCount or layout
 * runs, so one of these has to follow the last addItem. layout sizes the frame first and then
 * places the flags relative to the title bar. setAncho and setAlto store each piece's size in its
 * "ancho" and "alto" properties, which repintar reads to paint the whole.
 */
#include "UI/lobby/VentanaIdioma.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/LangFlag.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>
#include <cmath>

namespace {
// Sizes of the frame's fixed pieces: the columns' widths and the rows' heights.
constexpr double ANCHO_IZQ = 20;
constexpr double ANCHO_DER = 44;
constexpr double ALTO_ARRIBA = 44;
constexpr double ALTO_ABAJO = 20;
constexpr double ALTO_BARRA = 26;
// Combined by nombrePieza into names from "bg_top_left" to "bg_bottom_right"; the sizing and
// painting code finds the pieces by these names and uses them unchecked, so the constructor
// creates them first.
const char* const FILAS[] = {"top", "middle", "bottom"};
const char* const COLUMNAS[] = {"left", "center", "right"};

QString nombrePieza(int fila, int col)
{
    return QStringLiteral("bg_%1_%2").arg(QLatin1String(FILAS[fila]), QLatin1String(COLUMNAS[col]));
}
} // namespace

VentanaIdioma::VentanaIdioma(platform::View* parent) : platform::View(QStringLiteral("comboIdiomas"), parent)
{
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c)
            add(new View(nombrePieza(f, c)));
    barra_ = add(new View(QStringLiteral("barra_titulo")));
    TextoUI::Formato fmt;
    fmt.tamanio = 11;
    fmt.negrita = true;
    fmt.alineacion = Qt::AlignHCenter;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(0, 0, 100, 18), fmt);
    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(0, 0, 22, 22), Icono::Cerrar,
                                         FormaBoton::Circulo, this);
    botonCerrar_->addEventListener(platform::ViewEvents::CLICK, this,
                                   [this](const platform::Event&) { cerrar(); });
    // This call paints while the heights are still unset, and an absent property reads as 0;
    // setAlto then completes the empty frame.
    setAncho(0);
    setAlto(0);
    Idioma::registrar(this, &VentanaIdioma::etiquetar);
}

void VentanaIdioma::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("configuracion"));
}

void VentanaIdioma::addItem(LangFlag* flag)
{
    if (!flag)
        return;
    data_ << flag;
    addChild(flag);
    flag->setHandCursor(true);
    flag->addEventListener(platform::ViewEvents::CLICK, this, [this, flag](const platform::Event&) {
        // Stored before the event goes out, so a listener can already read the choice from
        // selectedItem.
        selectedItem_ = flag;
        dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CAMBIO)));
    });
}

LangFlag* VentanaIdioma::bandera(const QString& codigo) const
{
    for (LangFlag* b : data_)
        if (b->data() == codigo)
            return b;
    return nullptr;
}

void VentanaIdioma::squareLayout()
{
    // For 7 flags the root is 2.64, which gives 2 rows, and setRowCount makes ceil(7 / 2) = 4
    // columns. With no flags the result is 0 rows and the layout stays as it was.
    setRowCount(int(std::floor(std::sqrt(double(data_.size())))));
}

void VentanaIdioma::setRowCount(int rows)
{
    if (rows <= 0)
        return;
    layout(rows, int(std::ceil(double(data_.size()) / rows)));
}

void VentanaIdioma::layout(int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return;
    setAncho(cols * LangFlag::SIZE);
    setAlto(rows * LangFlag::SIZE);
    const int n = int(data_.size());
    for (int r = 0; r < rows; ++r) {
        // With 7 flags in 4 columns the second row holds min(7 - 4, 4) = 3 and moves right by half
        // a flag. The count can fall below zero when there are more rows than needed (5 flags in 4
        // rows of 2 give -1 for the last), and then the inner loop places nothing.
        const int enFila = std::min(n - r * cols, cols);
        // A short row is centred.
        const double offset = (cols - enFila) * LangFlag::SIZE / 2;
        for (int c = 0; c < enFila; ++c)
            data_[r * cols + c]->setPos(MARGIN + offset + barra_->x() + c * LangFlag::SIZE,
                                        MARGIN + barra_->y() + barra_->height() + r * LangFlag::SIZE);
    }
}

void VentanaIdioma::setAncho(double w)
{
    // The right column begins at x 0 and the others lie at negative x. For w = 200 the centre is
    // 200 - 20 - 44 + 33 = 169, the left column starts at -189, and the bar is 20 + 169 + 44 - 13
    // = 220 wide, the grid plus MARGIN at both sides.
    const double centro = std::max(0.0, w - ANCHO_IZQ - ANCHO_DER + 13 + 20);
    const double xs[] = {-(centro + ANCHO_IZQ), -centro, 0};
    const double anchos[] = {ANCHO_IZQ, centro, ANCHO_DER};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            View* p = child(nombrePieza(f, c));
            p->setX(xs[c]);
            p->setProperty("ancho", anchos[c]);
        }
    barra_->setProperty("ancho", ANCHO_IZQ + centro + ANCHO_DER - 13);
    barra_->setX(xs[0] + 6);
    // The close button stands at the bar's right end.
    titulo_->setSize(std::max(0.0, ANCHO_IZQ + centro + ANCHO_DER - 13 - 10 - 30), 18);
    titulo_->setX(barra_->x() + 5);
    botonCerrar_->setX(15);
    repintar();
}

void VentanaIdioma::setAlto(double h)
{
    // For h = 100 the middle row is 100 - 20 + 6.5 + 20 = 106.5 high, so the bottom row starts at
    // 150.5 and the frame ends at 170.5.
    const double medio = std::max(0.0, h - ALTO_ABAJO + 6.5 + 2 * MARGIN);
    const double ys[] = {0, ALTO_ARRIBA, ALTO_ARRIBA + medio};
    const double altos[] = {ALTO_ARRIBA, medio, ALTO_ABAJO};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            View* p = child(nombrePieza(f, c));
            p->setY(ys[f]);
            p->setProperty("alto", altos[f]);
        }
    barra_->setY(8);
    barra_->setProperty("alto", ALTO_BARRA);
    titulo_->setY(12);
    botonCerrar_->setY(10);
    repintar();
}

void VentanaIdioma::repintar()
{
    // Each piece paints its share of one rounded panel, so the frame reads as one.
    const View* izq = child(nombrePieza(0, 0));
    const View* abajo = child(nombrePieza(2, 2));
    const QRectF total(izq->x(), 0, -izq->x() + ANCHO_DER, abajo->y() + ALTO_ABAJO);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            View* p = child(nombrePieza(f, c));
            const QRectF propia(0, 0, p->property("ancho").toDouble(), p->property("alto").toDouble());
            // Shifts the whole panel into the piece's own coordinates: a piece at (-169, 44) draws
            // it from (-20, -44), and the clip keeps just its part. The rounded corners therefore
            // show only in the corner pieces.
            const QRectF enPieza = total.translated(-p->pos());
            p->setPainter(propia, [enPieza, propia](QPainter& g) {
                g.setClipRect(propia);
                DibujoUI::panelOscuro(g, enPieza.adjusted(0.5, 0.5, -0.5, -0.5), 10);
            });
        }
    const QRectF barra(0, 0, barra_->property("ancho").toDouble(), ALTO_BARRA);
    barra_->setPainter(barra, [barra](QPainter& g) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 255, 255, 28));
        g.drawRoundedRect(barra, 6, 6);
    });
    // Clicks on the frame stay on it and choose nothing.
    setHitArea(total);
}

void VentanaIdioma::cerrar()
{
    // Only hides the window; flags, selection and listeners stay for the next time it is shown.
    setVisible(false);
}
