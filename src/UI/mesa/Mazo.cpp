/*
 * Holds a deck spot's two card sprites and releases them when the view loses its parent.
 * itemChange watches for that moment and liberar does the work once.
 */
#include "UI/mesa/Mazo.h"

#include "UI/mesa/CartaJuego.h"

Mazo::Mazo(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    // A parent given at construction is recorded here, since the base constructor cannot reach
    // this class's itemChange.
    enPantalla_ = parentItem() != nullptr;
    cartaTapa_ = add(CartaJuego::deLaFamilia(QStringLiteral("cartaTapa")));
    cartaMuestra_ = add(CartaJuego::deLaFamilia(QStringLiteral("cartaMuestra")));
    cartaMuestra_->setPos(6, -4);
}

QVariant Mazo::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged) {
        if (parentItem())
            enPantalla_ = true;
        else if (enPantalla_)
            liberar();
    }
    return platform::View::itemChange(change, value);
}

void Mazo::liberar()
{
    if (liberado_)
        return;
    // Set before the cards are released, so a nested call returns at once.
    liberado_ = true;
    for (CartaJuego* c : {cartaMuestra_.data(), cartaTapa_.data()})
        if (c)
            c->eliminarCarta();
    cartaMuestra_ = nullptr;
    cartaTapa_ = nullptr;
    removeChildren();
}
