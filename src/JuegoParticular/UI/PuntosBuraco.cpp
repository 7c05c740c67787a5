/*
 * Shows scores in three views: a plate whose number counts to the new score, a two-column running
 * marker, and the sheet with the results of a round. The sheet is filled by one cargarDatos call
 * per column, which sums the rows, adds the round to the area's marker and to the sheet's own
 * match total, and may start a countdown. mostrar then writes the labels and picks the background
 * before the sheet appears. Column 2 is the user's side, drawn on the left with amber totals, and
 * column 1 is the others'.
 */
#include "JuegoParticular/UI/PuntosBuraco.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/OpcionesTween.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/PuntosMostrados.h"
#include "config/Usuario.h"
#include "platform/TextField.h"

#include <QPainter>
#include <cmath>

using platform::TextField;
using platform::View;

namespace {

// The height follows the font: size 12 gives 20, which fits the 21 between the rows of the sheet.
TextField* campoNumero(const QString& nombre, View* padre, double x, double y, double ancho, int tamanio)
{
    auto* t = new TextField(nombre, padre);
    t->setFontSize(tamanio);
    t->setTextColor(Qt::white);
    t->setAlign(Qt::AlignHCenter);
    t->setSize(ancho, tamanio + 8);
    t->setPos(x, y);
    t->setMouseEnabled(false);
    return t;
}

constexpr double ANCHO_HOJA = 300;
constexpr double ALTO_HOJA = 320;
constexpr double ESCALA_HOJA = 0.85;

// Entry r - 1 labels row r, so this order must match the order of the values passed to
// cargarDatos. The null entry takes its label from the active rules.
const char* const ETIQUETAS_FILA[TablaResultadosBuraco::FILAS] = {
    "canastasLimpias",   nullptr, "canastasSucias", "escaleras14", "escaleras13",
    "canastasComodines", "Mesa",  "Muertos",        "Batida",      "Mano"};

} // namespace

// ---- JuegosMesa ----

JuegosMesa::JuegosMesa(const QString& name, const QSizeF& tamanio, View* parent) : View(name, parent)
{
    auto* fondo = new View(QStringLiteral("fondo"), this);
    ArteUI::pintar(fondo, QRectF(QPointF(0, 0), tamanio), QStringLiteral("JuegosMesa.fondo"),
                   [tamanio](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(QColor(255, 255, 255, 40), 1));
                       p.setBrush(QColor(0, 0, 0, 45));
                       p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), tamanio - QSizeF(1, 1)), 10, 10);
                   });
    txtPuntos_ = campoNumero(QStringLiteral("txtPuntos"), this, tamanio.width() - 64, 2, 60, 12);
    txtPuntos_->setAlign(Qt::AlignRight);
}

void JuegosMesa::setPuntaje(int puntos)
{
    // The new count goes on from the number shown.
    platform::Tween::cancel(cuenta_, platform::TweenStop::Here);
    const double desde = PuntosMostrados::leer(txtPuntos_->text());
    TextField* campo = txtPuntos_;
    campo->setText(QString::number(int(std::ceil(desde))));
    // The tiny subtraction keeps rounding noise from showing one too many: 150.0000000001 would
    // round up to 151 but gives 150, and an exact 150 also stays 150.
    cuenta_ = platform::Tween::run(
        this, CUENTA_MS, desde, puntos,
        [campo](double v) { campo->setText(QString::number(int(std::ceil(v - 1e-9)))); },
        opcionesTween(platform::Ease::CircOut));
}

void JuegosMesa::reset()
{
    // Stopped first: a count still running would write its number into the emptied field.
    platform::Tween::cancel(cuenta_);
    txtPuntos_->setText({});
}

// ---- MarcadorPuntosBuraco ----

MarcadorPuntosBuraco::MarcadorPuntosBuraco(View* parent) : View(QStringLiteral("marcadorPuntos"), parent)
{
    setPainter(QRectF(0, 0, 96, 44), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawRoundedRect(QRectF(0.5, 0.5, 95, 43), 8, 8);
        p.drawLine(QPointF(48, 6), QPointF(48, 38));
    });
    campo2_ = campoNumero(QStringLiteral("campo2"), this, 2, 12, 44, 14);
    campo1_ = campoNumero(QStringLiteral("campo1"), this, 50, 12, 44, 14);
    campo2_->setTextColor(PaletaUI::ambarClaro());
    // Both columns need a number from the start, because mostrarPuntos adds to the text it finds.
    reset();
}

// Adds to the number on show: the field's text serves as the store of the running score. With 120
// showing, 35 more makes 155. A column other than 1 or 2 is ignored.
void MarcadorPuntosBuraco::mostrarPuntos(int puntos, int columna)
{
    if (columna != 1 && columna != 2)
        return;
    TextField* c = campo(columna);
    // Widened to 64 bits before adding, so the sum of two ints cannot overflow.
    c->setText(PuntosMostrados::texto(qint64(PuntosMostrados::leer(c->text())) + puntos));
}

void MarcadorPuntosBuraco::mostrarPuntosTotal(int usuario, int otros)
{
    campo2_->setText(PuntosMostrados::texto(usuario));
    campo1_->setText(PuntosMostrados::texto(otros));
}

void MarcadorPuntosBuraco::reset()
{
    campo1_->setText(QStringLiteral("0"));
    campo2_->setText(QStringLiteral("0"));
}

// ---- TablaResultadosBuraco ----

TablaResultadosBuraco::TablaResultadosBuraco(View* parent) : TablaPuntaje(parent)
{
    // Our sheet is drawn taller than the places it is shown at allow: scaled, it stays on the
    // stage at both of them.
    setScaleXY(ESCALA_HOJA);
    fondo_ = new View(QStringLiteral("fondo"), this);
    // One state per table colour, named after it, so mostrar can go straight to the colour stored
    // for the user.
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        fondo_->addState(color, QRectF(0, 0, ANCHO_HOJA, ALTO_HOJA), [tonos](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, 0, ALTO_HOJA);
            g.setColorAt(0, tonos.arriba);
            g.setColorAt(1, tonos.abajo);
            p.setPen(QPen(tonos.borde, 2));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(1, 1, ANCHO_HOJA - 2, ALTO_HOJA - 2), 12, 12);
            p.setPen(QPen(QColor(255, 255, 255, 50), 1));
            p.drawLine(QPointF(16, 40), QPointF(ANCHO_HOJA - 16, 40));
            p.drawLine(QPointF(16, 262), QPointF(ANCHO_HOJA - 16, 262));
        });
    }
    nuevoCampo(QStringLiteral("etiquetaFinRonda"), 16, 10, ANCHO_HOJA - 32, Qt::AlignHCenter)
        ->setFontSize(15);
    for (int r = 1; r <= FILAS; ++r) {
        // Row 1 is at 46 and row 10 at 235, ending at 255, which keeps them between the lines
        // drawn at 40 and 262.
        const double y = 46 + (r - 1) * 21;
        nuevoCampo(QStringLiteral("etiquetaPuntos%1").arg(r), 16, y, 160, Qt::AlignLeft);
        nuevoCampo(QStringLiteral("puntos2_%1").arg(r), 176, y, 54, Qt::AlignRight);
        nuevoCampo(QStringLiteral("puntos1_%1").arg(r), 232, y, 54, Qt::AlignRight);
    }
    nuevoCampo(QStringLiteral("etiquetaTotalRonda"), 16, 268, 160, Qt::AlignLeft);
    nuevoCampo(QStringLiteral("totalRonda2"), 176, 268, 54, Qt::AlignRight);
    nuevoCampo(QStringLiteral("totalRonda1"), 232, 268, 54, Qt::AlignRight);
    nuevoCampo(QStringLiteral("etiquetaTotalPartido"), 16, 290, 160, Qt::AlignLeft);
    nuevoCampo(QStringLiteral("totalPartido2"), 176, 290, 54, Qt::AlignRight);
    nuevoCampo(QStringLiteral("totalPartido1"), 232, 290, 54, Qt::AlignRight);
    for (const char* n : {"totalRonda2", "totalPartido2"})
        campo(QLatin1String(n))->setTextColor(PaletaUI::ambarClaro());

    auto* cerrar = new View(QStringLiteral("botonCerrar"), this);
    cerrar->setPainter(QRectF(0, 0, 22, 22), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(QRectF(0, 0, 22, 22));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(15, 15));
        p.drawLine(QPointF(15, 7), QPointF(7, 15));
    });
    cerrar->setPos(ANCHO_HOJA - 30, 8);
    cerrar->setHandCursor(true);
    cerrar->addEventListener(platform::ViewEvents::CLICK, this,
                             [this](const platform::Event&) { ocultar(); });

    // The notice hangs below the sheet as its child, so it moves, scales and hides with it;
    // cargarDatos shows it when there is a wait.
    aviso_ = new CountdownSiguienteMano(this);
    aviso_->setName(QStringLiteral("avisoSiguienteMano"));
    aviso_->setPos(ANCHO_HOJA / 2, ALTO_HOJA + 36);
    aviso_->setVisible(false);
    setPos(SITIO);
    setVisible(false);
}

TextField* TablaResultadosBuraco::nuevoCampo(const QString& nombre, double x, double y, double ancho,
                                             Qt::Alignment a)
{
    TextField* t = campoNumero(nombre, this, x, y, ancho, 12);
    t->setAlign(a);
    return t;
}

TextField* TablaResultadosBuraco::campo(const QString& nombre) const
{
    return child<TextField>(nombre);
}

// The match totals go too, so this belongs at the start of a match: called between rounds it would
// lose the score carried so far.
void TablaResultadosBuraco::limpiar()
{
    total1_ = total2_ = 0;
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= FILAS; ++r)
            campo(QStringLiteral("puntos%1_%2").arg(c).arg(r))->setText({});
        campo(QStringLiteral("totalRonda%1").arg(c))->setText({});
        campo(QStringLiteral("totalPartido%1").arg(c))->setText({});
    }
}

// Call it once per column and round: each call adds to the match total and to the marker, so
// repeating it counts the round twice. The second column's call also replaces the countdown
// started by the first.
void TablaResultadosBuraco::cargarDatos(int ms, int columna, const QVariantList& filas)
{
    platform::Tween::cancel(cuenta_);
    if (ms > 0) {
        aviso_->setVisible(true);
        setPos(SITIO_CUENTA);
        CountdownSiguienteMano* aviso = aviso_;
        const double segundos = ms / 1000.0;
        // Rounded up, so 5200 ms starts at 6 and the count reads 0 when the wait ends. Writing it
        // here avoids showing an old number until the first step of the tween.
        aviso->displayReloj()->setText(QString::number(int(std::ceil(segundos))));
        cuenta_ = platform::Tween::run(
            this, ms, segundos, 0,
            [aviso](double v) { aviso->displayReloj()->setText(QString::number(int(std::ceil(v - 1e-9)))); },
            opcionesTween(platform::Ease::Linear));
    } else {
        aviso_->setVisible(false);
        setPos(SITIO);
    }
    if (columna != 1 && columna != 2)
        return;
    // 64 bits hold the sum of the int rows without overflow; acotar brings it back to an int.
    qint64 suma = 0;
    for (int i = 0; i < std::min<int>(filas.size(), FILAS); ++i) {
        const QString texto = filas[i].toString();
        const int valor = PuntosMostrados::leer(texto);
        const int r = i + 1;
        TextField* c = campo(QStringLiteral("puntos%1_%2").arg(columna).arg(r));
        View* etiqueta = child(QStringLiteral("etiquetaPuntos%1").arg(r));
        // -1 marks a row to leave out: its cell and label are hidden and it stays out of the sum.
        // Values 200, -1, 50 give 250 with row 2 hidden. The label serves both columns, so the
        // last one loaded decides whether it shows.
        const bool visible = valor != -1;
        c->setVisible(visible);
        etiqueta->setVisible(visible);
        if (visible) {
            c->setText(texto);
            suma += valor;
        }
    }
    const int totalMano = PuntosMostrados::acotar(suma);
    campo(QStringLiteral("totalRonda%1").arg(columna))->setText(QString::number(totalMano));
    // The marker receives the round's total, not the match's, since it adds to what it shows.
    if (LayoutParticularJuego* area = layout())
        if (MarcadorPuntosBuraco* m = area->marcadorPuntos())
            m->mostrarPuntos(totalMano, columna);
    int& total = columna == 1 ? total1_ : total2_;
    total = PuntosMostrados::acotar(qint64(total) + totalMano);
    campo(QStringLiteral("totalPartido%1").arg(columna))->setText(QString::number(total));
    aviso_->titulo()->setText(Idioma::getEtiqueta(QStringLiteral("laSiguienteManoComenzaraEn")));
}

// Run at each mostrar, so the labels follow the language and the rules in force at that moment;
// with no active rules row 2 takes canastasSemiReales.
void TablaResultadosBuraco::etiquetarFilas()
{
    campo(QStringLiteral("etiquetaFinRonda"))->setText(Idioma::getEtiqueta(QStringLiteral("finDeRonda")));
    const ReglasManoRumy* reglas = ReglasManoRumy::activas();
    for (int r = 1; r <= FILAS; ++r) {
        const char* clave = ETIQUETAS_FILA[r - 1];
        QString texto;
        if (clave)
            texto = Idioma::getEtiqueta(QLatin1String(clave)) + QLatin1Char(':');
        else
            texto = Idioma::getEtiqueta(reglas ? reglas->getEtiquetaPuntosEspecial()
                                               : QStringLiteral("canastasSemiReales")) +
                    QLatin1Char(':');
        campo(QStringLiteral("etiquetaPuntos%1").arg(r))->setText(texto);
    }
    campo(QStringLiteral("etiquetaTotalRonda"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("totalRonda")) + QLatin1Char(':'));
    campo(QStringLiteral("etiquetaTotalPartido"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("totalPartido")) + QLatin1Char(':'));
}

void TablaResultadosBuraco::mostrar()
{
    etiquetarFilas();
    // With no configured user, no stored colour or a colour without a state, the background stays
    // as it is.
    if (const std::optional<QString> color =
            Usuario::configurado() ? Usuario::getMeta(QStringLiteral("mesa")) : std::nullopt)
        if (fondo_->hasState(*color))
            fondo_->gotoState(*color);
    // The base class comes last, so the sheet is already labelled and coloured when it is shown.
    TablaPuntaje::mostrar();
}
