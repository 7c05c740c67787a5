/*
 * Draws the King score sheet: a row for each hand, a column for each seat, and a total under each
 * column. The constructor creates every text under a name made from its column and row, and the
 * other methods find the texts again by that name. setupFor picks the set of row labels,
 * cargarDatos fills one seat's column at a time, and mostrar and mostrarGanadores place the same
 * sheet at two sizes. Columns and rows count from 1 throughout, while the label tables and value
 * lists count from 0.
 */
#include "trickgame/king/UI/TablaPuntajeKing.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/Idioma.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuntosMostrados.h"
#include "UI/ventanas/ColorMesa.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

using platform::TextField;
using platform::View;

namespace {

constexpr double X_ETIQUETAS = 18;
constexpr double ANCHO_ETIQUETAS = 176;
// The column of seat s starts at X_CELDAS + (s - 1) * ANCHO_COLUMNA, so seat 2 starts at 258. Its
// texts are 6 narrower than the column, which keeps right-aligned numbers off the next rule.
constexpr double X_CELDAS = 198;
constexpr double ANCHO_COLUMNA = 60;
constexpr double Y_NOMBRES = 46;
constexpr double Y_FILAS = 70;
constexpr double ALTO_FILA = 24;
// Names longer than a column's width are cut.
constexpr int MAX_NOMBRE = 8;
// Follows from the number of rows: the ten of FILAS_10 give 70 + 240 + 8 = 318.
constexpr double Y_TOTALES = Y_FILAS + TablaPuntajeKing::FILAS * ALTO_FILA + 8;

// The row labels of each form: a key, or a key and the trump contract's number.
struct EtiquetaFila {
    // A null clave marks a row the form does not use; a numero of 0 means the label takes no
    // number.
    const char* clave;
    int numero;
};

// Row order is meaningful: the label at index r - 1 stands beside value r - 1 of cargarDatos.
// Changing the order here without changing the order of the values would put points beside the
// wrong contract.
const EtiquetaFila FILAS_10[TablaPuntajeKing::FILAS] = {
    {"contrato1", 0}, {"contrato2", 0}, {"contrato4", 0}, {"contrato3", 0}, {"contrato5", 0},
    {"contrato6", 0}, {"laMuestra", 1}, {"laMuestra", 2}, {"laMuestra", 3}, {"laMuestra", 4}};
// The shorter forms are padded with null keys to the full row count, since etiquetar walks all
// rows whatever the form.
const EtiquetaFila FILAS_7[TablaPuntajeKing::FILAS] = {
    {"sintetico1", 0}, {"sintetico2", 0}, {"sintetico3", 0}, {"laMuestra", 1}, {"laMuestra", 2},
    {"laMuestra", 3},  {"laMuestra", 4},  {nullptr, 0},      {nullptr, 0},     {nullptr, 0}};
const EtiquetaFila FILAS_5[TablaPuntajeKing::FILAS] = {
    {"sintetico", 0}, {"laMuestra", 1}, {"laMuestra", 2}, {"laMuestra", 3}, {"laMuestra", 4},
    {nullptr, 0},     {nullptr, 0},     {nullptr, 0},     {nullptr, 0},     {nullptr, 0}};

// Null for any other type, which etiquetar takes as leaving the row labels alone.
const EtiquetaFila* filasDe(int tipo)
{
    switch (tipo) {
    case 10:
        return FILAS_10;
    case 7:
        return FILAS_7;
    case 5:
        return FILAS_5;
    default:
        return nullptr;
    }
}

} // namespace

TablaPuntajeKing::TablaPuntajeKing(View* parent) : TablaPuntaje(parent)
{
    const QRectF caja(QPointF(0, 0), TAMANIO);
    fondo_ = ArtePaneles::fondo(this, caja, QStringLiteral("king/tablaPuntaje"));
    auto* rayado = new View(QStringLiteral("rayado"), this);
    // The ruling lies over the background purely as decoration, so it takes no mouse input.
    rayado->setMouseEnabled(false);
    rayado->setPainter(caja, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        // Shades every second row, beginning with the first.
        for (int r = 0; r < FILAS; r += 2)
            p.drawRoundedRect(QRectF(12, Y_FILAS + r * ALTO_FILA, TAMANIO.width() - 24, ALTO_FILA), 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(QPointF(16, Y_FILAS - 6), QPointF(TAMANIO.width() - 16, Y_FILAS - 6));
        p.drawLine(QPointF(16, Y_TOTALES - 3), QPointF(TAMANIO.width() - 16, Y_TOTALES - 3));
        // Each rule stands at the left edge of a column and runs from just above the rows down
        // through the totals.
        for (int s = 0; s < COLUMNAS; ++s)
            p.drawLine(QPointF(X_CELDAS + s * ANCHO_COLUMNA, Y_FILAS - 2),
                       QPointF(X_CELDAS + s * ANCHO_COLUMNA, Y_TOTALES + ALTO_FILA));
    });

    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(16, 12, TAMANIO.width() - 32, 28), 17,
                                 true);
    for (int s = 1; s <= COLUMNAS; ++s) {
        TextField* t =
            ArtePaneles::texto(QStringLiteral("nombre%1").arg(s), this,
                               QRectF(X_CELDAS + (s - 1) * ANCHO_COLUMNA, Y_NOMBRES, ANCHO_COLUMNA - 6, 20),
                               12, true, Qt::AlignRight);
        t->setTextColor(PaletaUI::ambarClaro());
    }
    for (int r = 1; r <= FILAS; ++r) {
        const double y = Y_FILAS + (r - 1) * ALTO_FILA + 4;
        ArtePaneles::texto(QStringLiteral("etiqueta%1").arg(r), this,
                           QRectF(X_ETIQUETAS, y, ANCHO_ETIQUETAS, ALTO_FILA - 4), 12, false, Qt::AlignLeft);
        // These names are the contract with celda, total and etiquetaFila: a change of pattern
        // here must be made there too.
        for (int s = 1; s <= COLUMNAS; ++s)
            ArtePaneles::texto(
                QStringLiteral("puntos%1_%2").arg(s).arg(r), this,
                QRectF(X_CELDAS + (s - 1) * ANCHO_COLUMNA, y, ANCHO_COLUMNA - 6, ALTO_FILA - 4), 13, false,
                Qt::AlignRight);
    }
    etiquetaTotal_ = ArtePaneles::texto(QStringLiteral("etiquetaTotal"), this,
                                        QRectF(X_ETIQUETAS, Y_TOTALES + 2, ANCHO_ETIQUETAS, ALTO_FILA), 13,
                                        true, Qt::AlignLeft);
    for (int s = 1; s <= COLUMNAS; ++s) {
        TextField* t = ArtePaneles::texto(
            QStringLiteral("total%1").arg(s), this,
            QRectF(X_CELDAS + (s - 1) * ANCHO_COLUMNA, Y_TOTALES + 2, ANCHO_COLUMNA - 6, ALTO_FILA), 14, true,
            Qt::AlignRight);
        t->setTextColor(PaletaUI::ambarClaro());
    }

    avisoSiguienteMano_ = new CountdownSiguienteMano(this);
    avisoSiguienteMano_->setName(QStringLiteral("avisoSiguienteMano"));
    avisoSiguienteMano_->setPos(TAMANIO.width() / 2, TAMANIO.height() - 44);

    // Has to wait until all cells and totals exist, as it looks up each one by name and writes to
    // it.
    limpiar();
    Idioma::registrar(this, &TablaPuntajeKing::etiquetar);
    avisoSiguienteMano_->setVisible(false);
}

// Both numbers start at 1: celda(2, 3) finds "puntos2_3", the third hand of seat 2.
TextField* TablaPuntajeKing::celda(int columna, int fila) const
{
    return child<TextField>(QStringLiteral("puntos%1_%2").arg(columna).arg(fila));
}

TextField* TablaPuntajeKing::total(int columna) const
{
    return child<TextField>(QStringLiteral("total%1").arg(columna));
}

TextField* TablaPuntajeKing::etiquetaFila(int fila) const
{
    return child<TextField>(QStringLiteral("etiqueta%1").arg(fila));
}

void TablaPuntajeKing::setupFor(int tipo)
{
    // Stored before relabelling, because etiquetar chooses the rows by type_; later language loads
    // use it as well.
    type_ = tipo;
    etiquetar();
}

// Serves as the language callback and as the last step of setupFor. The title, the total's label
// and the countdown are translated even when no form is known.
void TablaPuntajeKing::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("puntos")));
    etiquetaTotal_->setText(Idioma::getEtiqueta(QStringLiteral("total")) + QLatin1Char(':'));
    avisoSiguienteMano_->etiquetar();
    const EtiquetaFila* filas = filasDe(type_);
    if (!filas)
        return;
    for (int r = 1; r <= FILAS; ++r) {
        const EtiquetaFila& f = filas[r - 1];
        QString texto;
        // Unused rows get an empty text, which clears labels left by a longer form. With a number,
        // {"laMuestra", 2} becomes the translated label followed by " 2".
        if (f.clave) {
            texto = Idioma::getEtiqueta(QLatin1String(f.clave));
            if (f.numero > 0)
                texto += QLatin1Char(' ') + QString::number(f.numero);
        }
        etiquetaFila(r)->setText(texto);
    }
}

// Empties points and totals but not the column names or row labels, which have their own refresh.
void TablaPuntajeKing::limpiar()
{
    for (int s = 1; s <= COLUMNAS; ++s) {
        for (int r = 1; r <= FILAS; ++r)
            celda(s, r)->setText({});
        total(s)->setText({});
    }
    TablaPuntaje::limpiar();
}

void TablaPuntajeKing::cargarDatos(int segundos, int puesto, const QVariantList& valores)
{
    // The countdown is set before the seat is checked, so it is updated even when the seat has no
    // column.
    avisoSiguienteMano_->setTimer(segundos);
    if (puesto < 1 || puesto > COLUMNAS)
        return;
    qint64 suma = 0;
    // Values beyond the last row are neither shown nor added. With fewer values than rows, the
    // remaining cells keep their text until limpiar.
    for (int j = 1; j <= std::min<int>(valores.size(), FILAS); ++j) {
        const QString texto = valores[j - 1].toString();
        celda(puesto, j)->setText(texto);
        // The sum is rebuilt from the displayed texts on every call, not added to the old total,
        // so loading the same column twice gives the same result. Texts read as -20 and 50 give
        // 30.
        suma += PuntosMostrados::leer(texto);
    }
    total(puesto)->setText(PuntosMostrados::texto(suma));
}

void TablaPuntajeKing::nombrarColumnas()
{
    // Each column under the first name of the player at its seat (plain text, as typed).
    LayoutParticularJuego* area = layout();
    // Without an area or a frame every name is emptied, as is the name over a vacant seat.
    LayoutJuegoGral* marco = area ? area->layoutGral() : nullptr;
    for (int s = 1; s <= COLUMNAS; ++s) {
        Jugador* j = marco ? marco->jugadorEnPuesto(s) : nullptr;
        // Cut to MAX_NOMBRE characters: a name of ten letters loses its last two.
        child<TextField>(QStringLiteral("nombre%1").arg(s))
            ->setText(j ? j->primerNombre().left(MAX_NOMBRE) : QString());
    }
}

void TablaPuntajeKing::mostrar()
{
    // Names are read at each showing, so a change of players at the seats is picked up here.
    nombrarColumnas();
    // Until the preference is known the background stays as it stands.
    if (ColorMesa::consultar())
        ArtePaneles::aplicarColorMesa(fondo_);
    setPos(SITIO);
    // The sheet is always drawn at TAMANIO and scaled to its place; width and height have separate
    // factors, so the proportions may differ between the two.
    setScaleX(TAMANIO_JUEGO.width() / TAMANIO.width());
    setScaleY(TAMANIO_JUEGO.height() / TAMANIO.height());
    TablaPuntaje::mostrar();
}

// Position and both scales are set anew, since the same view may last have been shown by mostrar.
// The background colour is not asked for here and stays as it was.
void TablaPuntajeKing::mostrarGanadores()
{
    nombrarColumnas();
    setPos(SITIO_GANADORES);
    setScaleX(TAMANIO_GANADORES.width() / TAMANIO.width());
    setScaleY(TAMANIO_GANADORES.height() / TAMANIO.height());
    TablaPuntaje::mostrar();
}
