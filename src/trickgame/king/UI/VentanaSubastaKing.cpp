/*
 * Lays out two rows of bid buttons and a pass button, and reports the chosen bid as an event. Bids
 * are plain signed integers throughout: getBoton maps a number to its button, setup labels and
 * enables through that mapping, and clickButton checks the same button before dispatching. setup
 * and mostrar are independent, so the bids show whatever the latest setup left, while mostrar
 * renews only the title, the pass label and the place.
 */
#include "trickgame/king/UI/VentanaSubastaKing.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/king/ContratosKing.h"
#include "trickgame/king/UI/ColorMesaVentana.h"

using platform::View;

namespace {

constexpr QSizeF BOTON{44, 44};
constexpr double PASO = 47;
constexpr double X0 = 10;
constexpr double Y_POSITIVOS = 48;
constexpr double Y_NEGATIVOS = 110;
constexpr int MAX_OFERTA = 8;
constexpr int MAX_NEGATIVA = 3;
// The drawing holds negative buttons to -8; King bids no lower than -3.
constexpr int NEGATIVOS_DIBUJO = 8;

} // namespace

VentanaSubastaKing::VentanaSubastaKing(View* parent) : View(QStringLiteral("seleccionContrato"), parent)
{
    fondo_ = ArtePaneles::fondo(this, QRectF(QPointF(0, 0), TAMANIO), QStringLiteral("king/subasta"));
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(12, 12, TAMANIO.width() - 24, 26), 16,
                                 true);
    for (int n = 1; n <= MAX_OFERTA; ++n) {
        auto* b = new BotonSeleccionManos(QStringLiteral("boton%1").arg(n), BOTON, this);
        b->setPos(X0 + (n - 1) * PASO + 2, Y_POSITIVOS);
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this, n](const platform::Event&) { clickButton(n); });
    }
    // All eight negatives are created, but those beyond -3 are hidden and get no listener, and
    // getBoton does not return them, so setup never touches them.
    for (int n = 1; n <= NEGATIVOS_DIBUJO; ++n) {
        auto* b = new BotonSeleccionManos(QStringLiteral("botonNeg%1").arg(n), BOTON, this);
        b->setPos(X0 + (n - 1) * PASO + 2, Y_NEGATIVOS);
        if (n > MAX_NEGATIVA) {
            b->setVisible(false);
            continue;
        }
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this, n](const platform::Event&) { clickButton(-n); });
    }
    botonPasar_ = new BotonComun(QStringLiteral("botonPasar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                 EstiloBoton::Secundario, true, this);
    // The pass button stands at the right end of the negative row, where the hidden buttons lie.
    botonPasar_->setPos(TAMANIO.width() - BotonComun::ANCHO - 16, Y_NEGATIVOS + 3);
    botonPasar_->addEventListener(platform::ViewEvents::CLICK, this,
                                  [this](const platform::Event&) { clickButton(0); });
    setPos(SITIO);
}

// Zero and every number outside the two ranges give null, which callers must check; -2, for
// example, finds "botonNeg2".
BotonSeleccionManos* VentanaSubastaKing::getBoton(int n) const
{
    if (n >= 1 && n <= MAX_OFERTA)
        return child<BotonSeleccionManos>(QStringLiteral("boton%1").arg(n));
    if (n <= -1 && n >= -MAX_NEGATIVA)
        return child<BotonSeleccionManos>(QStringLiteral("botonNeg%1").arg(-n));
    return nullptr;
}

void VentanaSubastaKing::clickButton(int n)
{
    // The pass, 0, has no bid button to look up and goes straight to the event. Any other bid
    // needs an enabled button, since the click listener stays attached to disabled ones too.
    if (n != 0) {
        BotonSeleccionManos* b = getBoton(n);
        if (!b || !b->habilitado)
            return;
    }
    dispatchEvent(TrickContratoEvent(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), n));
}

void VentanaSubastaKing::setup(int m, int flag)
{
    // Bids are compared by what they are worth, not by their number, because positive and negative
    // bids share one scale of points.
    const qint64 minimo = ContratosKing::puntosOferta(m);
    auto habilitar = [&](int n, bool siempre) {
        BotonSeleccionManos* b = getBoton(n);
        if (!b)
            return;
        const qint64 valor = ContratosKing::puntosOferta(n);
        b->etiquetar(QString::number(n), ContratosKing::textoPuntos(n));
        // With flag 0 the bid equal to m stays disabled, since its worth only ties the minimum;
        // with flag 1 the same bid is enabled. The first term overrides both tests and is true for
        // 8 alone.
        b->habilitar(siempre || minimo < valor || (minimo == valor && flag != 0));
    };
    for (int n = 1; n <= MAX_OFERTA; ++n)
        habilitar(n, n == MAX_OFERTA);
    for (int n = 1; n <= MAX_NEGATIVA; ++n)
        habilitar(-n, false);
}

void VentanaSubastaKing::mostrar()
{
    // idioma: etiquetas subasta pasar
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("subasta")));
    botonPasar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")));
    setPos(SITIO);
    setVisible(true);
    pedirColorMesa(fondo_, {titulo_});
}

void VentanaSubastaKing::ocultar()
{
    setVisible(false);
}
