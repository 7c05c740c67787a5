/*
 * Assembles a passive panel: background, two text fields and a row of three buttons, all created
 * as children of the window in the constructor. Only the title and message geometry follows the
 * panel width; the texts stay unset here, and the accessors in the header are the way in for
 * whoever fills and listens.
 */
#include "trickgame/king/UI/Ventana8Nulos.h"

#include "UI/botones/BotonComun.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"

namespace {
constexpr double ANCHO_BOTON = 124;
constexpr double Y_BOTONES = 116;
} // namespace

Ventana8Nulos::Ventana8Nulos(platform::View* parent) : View(QStringLiteral("ventana8Nulos"), parent)
{
    fondo_ = ArtePaneles::fondo(this, QRectF(QPointF(0, 0), TAMANIO), QStringLiteral("king/oferta"));
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(16, 14, TAMANIO.width() - 32, 28), 17,
                                 true);
    mensaje_ = ArtePaneles::texto(QStringLiteral("mensaje"), this, QRectF(20, 50, TAMANIO.width() - 40, 56),
                                  14, false, Qt::AlignHCenter, true);
    const QSizeF tam(ANCHO_BOTON, BotonComun::ALTO);
    botonAceptar_ = new BotonComun(QStringLiteral("botonAceptar"), tam, EstiloBoton::Principal, true, this);
    botonCancelar_ =
        new BotonComun(QStringLiteral("botonCancelar"), tam, EstiloBoton::Secundario, true, this);
    boton8Nulos_ = new BotonComun(QStringLiteral("boton8Nulos"), tam, EstiloBoton::Alerta, true, this);
    // The width left over by the three buttons is split into four equal gaps: (420 - 3 * 124) / 4
    // = 12, so the buttons start at x 12, 148 and 284 and the last ends at 408. A wider button or
    // a fourth one needs this sum redone.
    const double paso = (TAMANIO.width() - 3 * ANCHO_BOTON) / 4;
    botonAceptar_->setPos(paso, Y_BOTONES);
    botonCancelar_->setPos(2 * paso + ANCHO_BOTON, Y_BOTONES);
    boton8Nulos_->setPos(3 * paso + 2 * ANCHO_BOTON, Y_BOTONES);
    for (BotonComun* b : {botonAceptar_, botonCancelar_, boton8Nulos_})
        b->setMouseChildren(false);
    setPos(SITIO);
}
