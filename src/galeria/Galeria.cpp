/*
 * Lays out samples of the user interface on one tall sheet and saves it as a PNG. The constructor
 * hands itself to the sample helpers, which add titles and cells through seccion() and celda().
 * Those share a cursor: x_ and y_ mark the next free spot and altoFila_ the tallest cell of the
 * open row. ejecutar() wraps this in an event loop that waits for the language texts, builds the
 * sheet, saves it after a short delay and quits.
 */
#include "galeria/Galeria.h"

#include "UI/Idioma.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "galeria/MuestrasAceDouce.h"
#include "galeria/MuestrasChinchonGin.h"
#include "galeria/MuestrasConga.h"
#include "galeria/MuestrasCongaVintage.h"
#include "galeria/MuestrasCopas.h"
#include "galeria/MuestrasGaleria.h"
#include "galeria/MuestrasJugadores.h"
#include "galeria/MuestrasKing.h"
#include "galeria/MuestrasLobby.h"
#include "galeria/MuestrasMano.h"
#include "galeria/MuestrasMesa.h"
#include "galeria/MuestrasMesas.h"
#include "galeria/MuestrasPanelTruco.h"
#include "galeria/MuestrasRumy.h"
#include "galeria/MuestrasTarneeb.h"
#include "galeria/MuestrasTrick.h"
#include "galeria/MuestrasTruco.h"
#include "galeria/MuestrasTute.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr double MARGEN = 28;
constexpr double SEPARACION = 16;
constexpr double ALTO_ROTULO = 30;
constexpr int ESPERA_IDIOMA_MS = 3000;
} // namespace

Galeria::Galeria() : hoja_(std::make_unique<platform::View>(QStringLiteral("galeria")))
{
    x_ = MARGEN;
    y_ = MARGEN;
    TextoUI::Formato f;
    f.tamanio = 28;
    f.negrita = true;
    f.color = PaletaUI::textoClaro();
    TextoUI::crear(QStringLiteral("titulo"), hoja_.get(), QRectF(MARGEN, y_, 900, 40), f);
    hoja_->child<platform::TextField>(QStringLiteral("titulo"))
        ->setText(QStringLiteral("Controles y ventanas"));
    // The title box is 40 high, so this leaves 12 below it: y_ goes from 28 to 80.
    y_ += 52;
    MuestrasGaleria::botones(*this);
    MuestrasGaleria::entradas(*this);
    MuestrasGaleria::desplazamiento(*this);
    MuestrasGaleria::fotos(*this);
    MuestrasGaleria::ventanas(*this);
    MuestrasGaleria::avisos(*this);
    MuestrasGaleria::cartas(*this);
    MuestrasMesa::puestos(*this);
    MuestrasMesa::mesas(*this);
    MuestrasMesa::cartas(*this);
    MuestrasMesas::mesas(*this);
    MuestrasRumy::mesas(*this);
    MuestrasPanelTruco::panel(*this);
    MuestrasTruco::mesas(*this);
    MuestrasKing::mesas(*this);
    MuestrasTarneeb::mesas(*this);
    MuestrasCopas::mesas(*this);
    MuestrasGaleria::mesaVistas(*this);
    MuestrasGaleria::panelesMesa(*this);
    MuestrasMano::mano(*this);
    MuestrasTrick::mesas(*this);
    MuestrasConga::mesa(*this);
    MuestrasChinchonGin::mesa(*this);
    MuestrasLobby::lobby(*this);
    MuestrasJugadores::jugadores(*this);
    MuestrasAceDouce::mesa(*this);
    MuestrasCongaVintage::ventanas(*this);
    MuestrasTute::vistas(*this);
    // The last row is still open here and y_ marks its top. Without closing it, the sheet's height
    // would leave that row out.
    cerrarFila();
    ajustarHoja();
}

Galeria::~Galeria() = default;

void Galeria::seccion(const QString& titulo)
{
    cerrarFila();
    // Starting from y_ = 80 with no open row, the title goes at 90, the rule at 120 and the next
    // cells at 132.
    y_ += 10;
    TextoUI::Formato f;
    f.tamanio = 18;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    auto* t =
        TextoUI::crear(QStringLiteral("seccion"), hoja_.get(), QRectF(MARGEN, y_, ANCHO - 2 * MARGEN, 28), f);
    t->setText(titulo);
    auto* linea = new platform::View(QStringLiteral("regla"), hoja_.get());
    const double y = y_ + 30;
    linea->setPainter(QRectF(MARGEN, y, ANCHO - 2 * MARGEN, 1), [y](QPainter& p) {
        p.fillRect(QRectF(MARGEN, y, ANCHO - 2 * MARGEN, 1), QColor(255, 255, 255, 40));
    });
    y_ += 42;
}

platform::View* Galeria::celda(const QString& nombre, const QString& rotulo, platform::View* muestra,
                               const QSizeF& area, bool felpa, Centrado centrado)
{
    // Cells may reach x = 1572. With 300 wide cells, one at 1244 ends at 1544 and fits; the next
    // would start at 1560 and wraps. A cell wider than the sheet stays at the left margin, since a
    // new row would not help.
    if (x_ + area.width() > ANCHO - MARGEN && x_ > MARGEN)
        cerrarFila();
    auto* c = new platform::View(nombre, hoja_.get());
    c->setPos(x_, y_);
    const QRectF caja(QPointF(0, 0), area);
    // The painter runs after this method has returned, so it captures its values by copy. Its
    // rectangle includes the 30 units of caption space below the area.
    c->setPainter(caja.adjusted(0, 0, 0, ALTO_ROTULO), [caja, felpa](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath forma = DibujoUI::redondeado(caja, 12);
        if (felpa) {
            TonosMesa t = PaletaUI::tonosMesa(QStringLiteral("verde"));
            QLinearGradient g(caja.topLeft(), caja.bottomLeft());
            g.setColorAt(0, t.arriba.darker(115));
            g.setColorAt(1, t.abajo.darker(110));
            p.fillPath(forma, g);
        } else {
            p.fillPath(forma, QColor(255, 255, 255, 14));
        }
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.drawPath(forma);
    });
    if (muestra) {
        c->addChild(muestra);
        // Some samples are centred on their own drawing: their children reach past it, like the
        // hidden lines of a scrolled text.
        const QRectF propio = centrado == Centrado::Propio ? muestra->contentRect() : QRectF();
        // An empty own drawing falls back to the full bounds. The rectangle is mapped into the
        // cell, and the sample moves by the distance between centres: in a 200 by 100 area, a
        // sample centred at (30, 20) shifts by (70, 30).
        const QRectF b = muestra->mapRectToParent(propio.isEmpty() ? muestra->bounds() : propio);
        muestra->setPos(muestra->pos() + caja.center() - b.center());
    }
    TextoUI::Formato f;
    f.tamanio = 11;
    f.color = PaletaUI::textoTenue();
    f.alineacion = Qt::AlignHCenter;
    auto* r = TextoUI::crear(QStringLiteral("rotulo"), c, QRectF(0, area.height() + 4, area.width(), 22), f);
    r->setText(rotulo);
    // The stored rectangle leaves out the caption. Names should be unique: a repeated one replaces
    // the earlier rectangle and sample but is listed twice in orden_.
    celdas_.insert(nombre, QRectF(QPointF(x_, y_), area));
    muestras_.insert(nombre, muestra);
    orden_.append(nombre);
    x_ += area.width() + SEPARACION;
    altoFila_ = std::max(altoFila_, area.height() + ALTO_ROTULO);
    return c;
}

void Galeria::cerrarFila()
{
    // Heights of 100 and 140 give a row of 170 with its caption, so y_ advances by 186. With no
    // open row y_ stays put, which makes repeated calls harmless.
    if (altoFila_ > 0)
        y_ += altoFila_ + SEPARACION;
    x_ = MARGEN;
    altoFila_ = 0;
}

void Galeria::ajustarHoja()
{
    const QRectF r(0, 0, ANCHO, y_ + MARGEN);
    hoja_->setPainter(r, [r](QPainter& p) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, PaletaUI::hoja().lighter(115));
        g.setColorAt(1, PaletaUI::hoja().darker(120));
        p.fillRect(r, g);
    });
}

QImage Galeria::renderizar(qreal dpr)
{
    MuestrasGaleria::asentar(*this);
    return platform::Stage::renderView(hoja_.get(), 1.0, dpr);
}

bool Galeria::guardar(const QString& archivo, qreal dpr)
{
    return renderizar(dpr).save(archivo, "PNG");
}

int Galeria::ejecutar(const QString& archivo)
{
    if (!Opciones::configurado()) {
        QVariantMap vars;
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    // Failure is the default, so leaving the event loop before a successful save still returns 1.
    int rc = 1;
    {
        // Destruction runs in reverse order, so the sheet goes before the anchor, and both are
        // gone before the tweens are cancelled and the language service is reset.
        QObject ancla;
        std::unique_ptr<Galeria> galeria;
        auto& reloj = platform::Services::scheduler();
        // The sheet is built once the language texts are in (or after a while without them).
        auto construir = [&] {
            // Both the language notice and the fallback timer can call this; the guard keeps the
            // first sheet and schedules a single save.
            if (galeria)
                return;
            galeria = std::make_unique<Galeria>();
            reloj.callLater(
                PREPARACION_MS,
                [&] {
                    rc = galeria->guardar(archivo, qApp->devicePixelRatio()) ? 0 : 1;
                    QCoreApplication::exit(rc);
                },
                &ancla);
        };
        // Registered before the language change is requested, so its notice is not missed. An
        // empty label means the texts are not in yet, and the wait goes on.
        Idioma::registrar(&ancla, [&] {
            if (!Idioma::getEtiqueta("Aceptar").isEmpty())
                construir();
        });
        Idioma::getInstance().cambiarIdioma(Opciones::idioma());
        reloj.callLater(ESPERA_IDIOMA_MS, construir, &ancla);
        QCoreApplication::exec();
        Idioma::desregistrarTodo(&ancla);
    }
    platform::Tween::cancelAll();
    Idioma::reiniciar();
    return rc;
}
