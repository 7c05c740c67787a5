/*
 * Builds a hidden panel of a title and five text lines around the countdown inherited from
 * SoloTimer. A single data entry point either starts that countdown or fills the lines, and
 * showing the window first recolours the panel and its texts. Texts are found again by child name,
 * so the names given in the constructor and those looked up later must stay equal.
 */
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"

#include "UI/Idioma.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"

using platform::TextField;

VentanaListaPerdedores::VentanaListaPerdedores(platform::View* parent) : SoloTimer(parent)
{
    fondo_ = ArtePaneles::fondo(this, CAJA, QStringLiteral("cabrero/perdedores"));
    // Index 0 keeps the panel behind the window's other children, which it would otherwise cover.
    setChildIndex(fondo_, 0);
    ArtePaneles::texto(QStringLiteral("titulo"), this,
                       QRectF(CAJA.left() + 12, CAJA.top() + 10, CAJA.width() - 24, 26), 16, true);
    for (int i = 1; i <= LINEAS; ++i) {
        TextField* t = ArtePaneles::texto(
            QStringLiteral("etiqueta%1").arg(i), this,
            QRectF(CAJA.left() + 16, CAJA.top() + 40 + (i - 1) * 22, CAJA.width() - 32, 22), 14);
        t->setText({});
    }
    Idioma::registrar(this, &VentanaListaPerdedores::etiquetar);
    // Nothing in it to press: the hand below it stays playable while it shows.
    setMouseEnabled(false);
    setVisible(false);
}

TextField* VentanaListaPerdedores::linea(int i) const
{
    return child<TextField>(QStringLiteral("etiqueta%1").arg(i));
}

void VentanaListaPerdedores::etiquetar()
{
    child<TextField>(QStringLiteral("titulo"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("perdedoresMano")));
}

void VentanaListaPerdedores::ocultar()
{
    setVisible(false);
}

void VentanaListaPerdedores::mostrar()
{
    QList<TextField*> textos{child<TextField>(QStringLiteral("titulo"))};
    for (int i = 1; i <= LINEAS; ++i)
        textos << linea(i);
    ArtePaneles::aplicarColorMesa(fondo_, textos);
    SoloTimer::mostrar();
}

void VentanaListaPerdedores::cargarDatos(int primero, int modo, const QVariantList& nombres)
{
    if (primero != -1) {
        SoloTimer::cargarDatos(primero, modo, nombres);
        return;
    }
    if (nombres.isEmpty())
        return;
    // Nicknames are other players' texts: set as plain text.
    for (int i = 1; i <= LINEAS; ++i)
        linea(i)->setText(i <= nombres.size() ? nombres[i - 1].toString() : QString());
}
