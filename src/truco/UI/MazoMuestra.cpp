/*
 * Builds the dealer's marker as a hidden slot card lying under three backs, then swaps that slot
 * for the real face-up card when one is given. The swap copies the old slot's placement and depth,
 * so the layout is set only in the constructor.
 */
#include "truco/UI/MazoMuestra.h"

#include "UI/mesa/CartaJuego.h"

namespace {
// The slot lies across under the stack, sticking out on the right, as a muestra is shown.
constexpr QPointF SITIO_MUESTRA{70, 30};
constexpr double GIRO_MUESTRA = 90;
constexpr double ANCHO_CARTA = 30, ALTO_CARTA = 48;
constexpr int CARTAS_PILA = 3;
} // namespace

MazoMuestra::MazoMuestra(platform::View* parent) : View(QStringLiteral("mazoMuestra"), parent)
{
    // A marker of the dealer: nothing in it is pressed.
    setMouseEnabled(false);
    muestra_ = CartaJuego::deLaFamilia(QStringLiteral("muestra"));
    // Added before the backs, so it is drawn beneath them. Turned 90 degrees about its top left
    // corner at (70, 30), the 30 by 48 card covers x 22 to 70, while the backs end at x 35.
    addChild(muestra_);
    muestra_->setWidth(ANCHO_CARTA);
    muestra_->setHeight(ALTO_CARTA);
    muestra_->setRotationDeg(GIRO_MUESTRA);
    muestra_->setPos(SITIO_MUESTRA);
    muestra_->setVisible(false);
    muestra_->setMouseEnabled(false);
    for (int i = 0; i < CARTAS_PILA; ++i) {
        CartaJuego* dorso = CartaJuego::deLaFamilia(QStringLiteral("dorso%1").arg(i + 1));
        addChild(dorso);
        dorso->setWidth(ANCHO_CARTA);
        dorso->setHeight(ALTO_CARTA);
        dorso->setPos(2 + 1.5 * i, 6 - 1.5 * i);
        dorso->setMouseEnabled(false);
    }
}

void MazoMuestra::setMuestra(CartaJuego* carta)
{
    if (!carta)
        return;
    CartaJuego* viejo = muestra_;
    addChild(carta);
    if (viejo) {
        viejo->setVisible(true);
        carta->setPos(viejo->pos());
        carta->setScaleX(viejo->scaleX());
        carta->setScaleY(viejo->scaleY());
        carta->setRotationDeg(viejo->rotationDeg());
        // addChild put the card on top of the backs; this moves it to the old slot's depth, index
        // 0 at first. It must run before the old slot is deleted.
        setChildIndex(carta, childIndex(viejo));
        delete viejo;
    }
    carta->setName(QStringLiteral("muestra"));
    carta->setMouseEnabled(false);
    carta->setVisible(true);
    muestra_ = carta;
}
