/*
 * Lays out two purchase offers side by side, one life on the left and the full refill on the
 * right, and sends the chosen one to the dealer. The constructor does all the work, reading the
 * prices once, so an open window does not follow later price changes. The file-level pointer
 * abierta_ lets other code find the open window through abierta().
 */
#include "UI/lobby/VentanaVidasInsuficientes.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/lobby/ArtePropio.h"
#include "config/Opciones.h"
#include "core/net/NetDealer.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPointer>

namespace {
// A QPointer turns null when the window is deleted, so the destructor has nothing to reset.
QPointer<VentanaVidasInsuficientes> abierta_;

// Prices not received yet read "-".
QString precio(int v)
{
    return v > 0 ? QString::number(v) : QStringLiteral("-");
}
} // namespace

VentanaVidasInsuficientes::VentanaVidasInsuficientes(platform::View* parent)
    : VentanaPequenia(QStringLiteral("ventanaVidasInsuficientes"), {ANCHO, ALTO}, parent)
{
    // The newest window takes this place without a look at an older one; a caller that wants a
    // single window asks abierta() first.
    abierta_ = this;
    titulo()->setText(Idioma::getEtiqueta("teQuedasteSinVidas"));
    texto(QStringLiteral("subtitulo"), QRectF(24, 44, ANCHO - 48, 40), 13)
        ->setText(Idioma::getEtiqueta("intercambiaVidas"));
    const Opciones::PreciosVidas precios =
        Opciones::configurado() ? Opciones::tipoCambioVidas() : Opciones::PreciosVidas{};
    const double columna = ANCHO / 2;
    for (int n = 1; n <= 2; ++n) {
        // Left edge of the offer's column: 0 for the first, 200 for the second.
        const double x = (n - 1) * columna;
        const QRectF c(0, 0, 22, 20);
        for (int h = 0; h < (n == 1 ? 1 : 3); ++h) {
            auto* corazon = add(new View(QStringLiteral("corazon%1_%2").arg(n).arg(h + 1)));
            ArteUI::pintar(corazon, c, QStringLiteral("MarcadorVidas.corazon"),
                           [c](QPainter& p) { ArtePropio::corazon(p, c, true); });
            // The row of hearts is centred in its column with a step of 24. Three hearts take 72,
            // so in the second column, whose middle is 300, they start at 264, 288 and 312.
            const double ancho = (n == 1 ? 1 : 3) * 24;
            corazon->setPos(x + columna / 2 - ancho / 2 + h * 24, 92);
        }
        auto* moneda = add(new View(QStringLiteral("moneda%1").arg(n)));
        const QRectF m(0, 0, 18, 18);
        ArteUI::pintar(moneda, m, QStringLiteral("VentanaVidas.moneda"),
                       [m](QPainter& p) { ArtePropio::moneda(p, m); });
        moneda->setPos(x + columna / 2 - 40, 124);
        texto(QStringLiteral("campoMonedas%1").arg(n), QRectF(x + columna / 2 - 18, 120, 70, 26), 16, true,
              Qt::AlignLeft)
            ->setText(precio(n == 1 ? precios.one : precios.full));
        auto* b = add(new BotonComun(QStringLiteral("botonIntercambiar%1").arg(n), {140, BotonComun::ALTO}));
        b->setPos(x + columna / 2 - 70, 156);
        b->etiquetar(Idioma::getEtiqueta("intercambiar"));
        // The offer number is captured by value, since the loop variable is gone when the press
        // comes. The window closes even when there is no dealer and nothing was sent.
        b->addEventListener(platform::ViewEvents::MOUSE_DOWN, this, [this, n](const platform::Event&) {
            if (NetDealer::hayInstancia())
                n == 1 ? NetDealer::instance().comprarUnaVida() : NetDealer::instance().comprarVidaFull();
            cerrar();
        });
        (n == 1 ? boton1_ : boton2_) = b;
    }
    texto(QStringLiteral("pie"), QRectF(24, 206, ANCHO - 48, 50), 12)
        ->setText(Idioma::getAccion("esperaRegeneracionVidas"));
}

VentanaVidasInsuficientes::~VentanaVidasInsuficientes() = default;

VentanaVidasInsuficientes* VentanaVidasInsuficientes::abierta()
{
    // A closed window may still exist, so the pointer alone does not prove that one is open.
    return abierta_ && !abierta_->cerrada() ? abierta_.data() : nullptr;
}
