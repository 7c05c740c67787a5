/*
 * Lays out a bid window from a list of bids, switches its buttons on and off, and turns a click
 * into a single bid event. The constructor draws first and then wires the clicks by looking the
 * children up by name, so the names "boton1" to "boton14" and "botonPasar" tie drawing, enabling
 * and picking together. A drawing may lack some of them, so a lookup can give null and its callers
 * test for that. setMinimum, setMaximum and disable decide which bids are open, and pickOne checks
 * that state before it sends one.
 */
#include "trickgame/UI/VentanaSeleccionManos.h"

#include "UI/Idioma.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/ventanas/ColorMesa.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/UI/FondoVentanaTrick.h"
#include "trickgame/events/TrickContratoEvent.h"

#include <algorithm>

namespace {

constexpr int POR_FILA = 7;
constexpr double MARGEN = 16;
constexpr double SEPARACION = 8;
constexpr double ALTO_TITULO = 34;
constexpr double ANCHO_PASAR = 110;

} // namespace

QList<int> VentanaSeleccionManos::todosLosBotones()
{
    QList<int> r;
    for (int n = 0; n <= MAX_BOTON; ++n)
        r << n;
    return r;
}

VentanaSeleccionManos::VentanaSeleccionManos(const QString& name, const QList<int>& botones,
                                             platform::View* parent)
    : View(name, parent)
{
    construir(botones);
    // Bid 0 wires the pass button; the loop has to follow construir, which creates the children it
    // looks up.
    for (int n = 0; n <= MAX_BOTON; ++n)
        setupBoton(n);
    Idioma::registrar(this, [this] { etiquetar(); });
    etiquetar();
}

VentanaSeleccionManos::~VentanaSeleccionManos()
{
    // The registered callback captures this, so it must be withdrawn before the window goes.
    Idioma::desregistrarTodo(this);
}

// The drawing: the title, the numbered buttons in rows of seven, the pass button centred below.
void VentanaSeleccionManos::construir(const QList<int>& botones)
{
    // Duplicates and bids outside 1 to 14 are dropped, and 0 only asks for the pass button: {3, 0,
    // 3, 20} draws button 3 and pass.
    QList<int> numeros;
    for (int n : botones)
        if (n >= 1 && n <= MAX_BOTON && !numeros.contains(n))
            numeros << n;
    std::sort(numeros.begin(), numeros.end());
    const bool pasar = botones.contains(0);
    const QSizeF lado = BotonSeleccionManos::TAMANO;
    // At least one column is counted, so an empty list does not make the gap term negative.
    const int columnas = std::clamp(int(numeros.size()), 1, POR_FILA);
    // Division rounded up: 7 bids give 13 / 7 = 1 row, 8 give 14 / 7 = 2, and none give 0.
    const int filas = int((numeros.size() + POR_FILA - 1) / POR_FILA);
    const double ancho = std::max(2 * MARGEN + columnas * lado.width() + (columnas - 1) * SEPARACION, 260.0);
    const double alto = MARGEN / 2 + ALTO_TITULO + filas * (lado.height() + SEPARACION) +
                        (pasar ? lado.height() + SEPARACION : 0) + MARGEN / 2;
    const QRectF caja(0, 0, ancho, alto);

    FondoVentanaTrick::crear(this, caja, QStringLiteral("VentanaSeleccionManos"));

    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_MENSAJE;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this,
                             QRectF(MARGEN, MARGEN / 2, ancho - 2 * MARGEN, ALTO_TITULO), f);
    titulo_->setMouseEnabled(false);

    const double y0 = MARGEN / 2 + ALTO_TITULO;
    for (int i = 0; i < numeros.size(); ++i) {
        const int fila = i / POR_FILA, col = i % POR_FILA;
        // The last row is centred by its own count: with 10 bids the second row holds min(7, 10 -
        // 7) = 3 buttons.
        const int enFila = std::min<int>(POR_FILA, int(numeros.size()) - fila * POR_FILA);
        const double x0 = (ancho - (enFila * lado.width() + (enFila - 1) * SEPARACION)) / 2;
        auto* b = new BotonSeleccionManos(QStringLiteral("boton%1").arg(numeros[i]), lado, this);
        b->setPos(x0 + col * (lado.width() + SEPARACION), y0 + fila * (lado.height() + SEPARACION));
    }
    if (pasar) {
        auto* b =
            new BotonSeleccionManos(QStringLiteral("botonPasar"), QSizeF(ANCHO_PASAR, lado.height()), this);
        b->setPos((ancho - ANCHO_PASAR) / 2, y0 + filas * (lado.height() + SEPARACION));
    }
}

BotonSeleccionManos* VentanaSeleccionManos::botonPasar() const
{
    return child<BotonSeleccionManos>(QStringLiteral("botonPasar"));
}

BotonSeleccionManos* VentanaSeleccionManos::boton(int n) const
{
    return n >= 1 && n <= MAX_BOTON ? child<BotonSeleccionManos>(QStringLiteral("boton%1").arg(n)) : nullptr;
}

BotonSeleccionManos* VentanaSeleccionManos::getButton(int n) const
{
    return n >= 1 && n <= MAX_BOTON ? boton(n) : botonPasar();
}

void VentanaSeleccionManos::setupBoton(int n)
{
    BotonSeleccionManos* b = getButton(n);
    if (!b || (n >= 1 && n <= MAX_BOTON && b == botonPasar()))
        return;
    b->setMouseChildren(false);
    // Dropping this window's earlier listener first keeps a repeated setup from sending the bid
    // twice per click.
    b->removeEventListener(platform::ViewEvents::CLICK, this);
    QPointer<BotonSeleccionManos> boton = b;
    b->addEventListener(platform::ViewEvents::CLICK, this, [this, boton](const platform::Event&) {
        if (boton)
            pickOne(boton);
    });
    b->etiquetar(QString::number(n), {});
}

void VentanaSeleccionManos::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("SeleccioneManosGanar")));
}

void VentanaSeleccionManos::mostrar()
{
    if (View* fondo = child(QStringLiteral("fondo"))) {
        const std::optional<QString> color = ColorMesa::consultar();
        // Green is the fallback both when no colour is known and when the background does not
        // accept the one given.
        if (!color || !fondo->gotoState(*color))
            fondo->gotoState(QStringLiteral("verde"));
    }
    setVisible(true);
    bringToFront();
    etiquetar();
}

void VentanaSeleccionManos::ocultar()
{
    setVisible(false);
    etiquetar();
}

// setMinimum(5) closes 1 to 5 and opens 6 to 14. This and setMaximum rewrite the whole range, so
// the later call replaces the earlier one instead of narrowing it, and disable must come after
// them to last.
void VentanaSeleccionManos::setMinimum(int n)
{
    if (BotonSeleccionManos* p = botonPasar())
        p->habilitar(true);
    for (int i = 1; i <= MAX_BOTON; ++i)
        if (BotonSeleccionManos* b = boton(i))
            b->habilitar(i > n);
}

void VentanaSeleccionManos::setMaximum(int n)
{
    if (BotonSeleccionManos* p = botonPasar())
        p->habilitar(true);
    for (int i = 1; i <= MAX_BOTON; ++i)
        if (BotonSeleccionManos* b = boton(i))
            b->habilitar(i <= n);
}

void VentanaSeleccionManos::disable(int n)
{
    if (n < 0)
        return;
    if (BotonSeleccionManos* b = n == 0 ? botonPasar() : boton(n))
        b->deshabilitar();
}

void VentanaSeleccionManos::pickOne(BotonSeleccionManos* b)
{
    // The click handler stays attached when a bid is closed, so the flag is tested here.
    if (!b || !b->habilitado)
        return;
    // The number is found by comparing pointers; the pass button matches none of 1 to 14 and so
    // keeps 0.
    int contrato = 0;
    for (int i = 1; i <= MAX_BOTON; ++i)
        if (boton(i) == b)
            contrato = i;
    dispatchEvent(TrickContratoEvent(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), contrato));
}
