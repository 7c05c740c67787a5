#include "UI/mesa/CartaJuego.h"

using platform::CardArt;

CartaJuego::CartaJuego(CardArt::Deck mazo, platform::View* parent)
    : platform::View(QStringLiteral("cartaJuego"), parent), mazo_(mazo)
{
    const QSizeF tamanio = mazo == CardArt::Deck::Tiles ? CardArt::tileSize() : CardArt::cardSize();
    setArt(CardArt::back(mazo), QRectF(QPointF(0, 0), tamanio));
}
