/*
 * Draws one card at a time by switching a sprite between named states, one per face of its deck.
 * Faces and backs are made once per deck and shared through static caches; the constructor
 * registers them as states. valorCarta() then goes to the state that nombreEstado() computes, so
 * nombreEstado() and estadosDe() must spell a face the same way, or the card shows its back. The
 * flip to the back reuses valorCarta() between its two tweens.
 */
#include "UI/mesa/CartaJuego.h"

#include "UI/mesa/CartaFrancesa.h"
#include "core/Factory.h"
#include "platform/Art.h"
#include "platform/Log.h"

#include <map>

using platform::CardArt;

namespace {

struct Cara {
    QString estado;
    std::shared_ptr<const platform::Art> arte;
};

// The suit letter of the art for a state letter: the French and tile faces are held under the
// Spanish letters.
QString paloDelArte(CardArt::Deck arte, const QString& letra)
{
    // "C" and "J" match no case below and pass through unchanged, so only three suits need a
    // translation.
    if (arte == CardArt::Deck::Spanish)
        return letra;
    if (letra == QLatin1String("E"))
        return QStringLiteral("P");
    if (letra == QLatin1String("B"))
        return QStringLiteral("T");
    if (letra == QLatin1String("O"))
        return QStringLiteral("D");
    return letra;
}

// Packs a deck into one number: kind in the hundreds, back in the tens, the two flags in the
// units. Kind 1, back 1, with joker and with 8 and 9 gives 112. Two decks share a key only when
// all four fields agree, as long as the back's value stays below 10.
int claveDe(const CartaJuego::Baraja& b)
{
    return int(b.arte) * 100 + int(b.dorso) * 10 + (b.conComodin ? 2 : 0) + (b.sinOchoNueve ? 1 : 0);
}

// One list of faces per deck for the whole run: the sprites share the art, and the art caches
// its renderings by size and device pixel ratio.
const std::vector<Cara>& carasDe(const CartaJuego::Baraja& b)
{
    static std::map<int, std::vector<Cara>> cache;
    // Inserts an empty list only for a new key, so the faces are built once. Map nodes do not
    // move, which keeps the returned reference valid as other decks are added.
    auto [it, nueva] = cache.try_emplace(claveDe(b));
    if (nueva) {
        for (const QString& estado : CartaJuego::estadosDe(b)) {
            // The last character is the suit and the rest is the value: "12O" splits into "12" and
            // "O".
            const QString letra = estado.right(1);
            const QString valor = estado.chopped(1);
            it->second.push_back({estado, CardArt::face(b.arte, valor, paloDelArte(b.arte, letra))});
        }
    }
    return it->second;
}

std::shared_ptr<const platform::Art> dorsoDe(const CartaJuego::Baraja& b)
{
    // The key leaves out the joker and the 8 and 9 flags, since decks that differ only in those
    // share a back.
    static std::map<int, std::shared_ptr<const platform::Art>> cache;
    auto& arte = cache[int(b.arte) * 10 + int(b.dorso)];
    if (!arte)
        arte = CardArt::back(b.arte, b.dorso);
    return arte;
}

} // namespace

QStringList CartaJuego::estadosDe(const Baraja& b)
{
    // Tiles take the French branch here and in the maximum below. A Spanish deck yields 4 x 12 =
    // 48 faces, or 40 without 8 and 9; the others yield 52, each plus one for the joker.
    const QStringList letras =
        b.arte == CardArt::Deck::Spanish ? QStringList{"O", "C", "E", "B"} : QStringList{"E", "C", "B", "O"};
    const int maximo = b.arte == CardArt::Deck::Spanish ? 12 : 13;
    QStringList estados;
    for (const QString& letra : letras) {
        for (int v = 1; v <= maximo; ++v) {
            if (b.sinOchoNueve && (v == 8 || v == 9))
                continue;
            estados << QString::number(v) + letra;
        }
    }
    if (b.conComodin)
        estados << QStringLiteral("0J");
    return estados;
}

CartaJuego* CartaJuego::deLaFamilia(const QString& nombre)
{
    // The sprite has no parent yet, so the caller must place or delete it.
    CartaJuego* c = Factory::registrada() ? Factory::crearCartaJuego() : new CartaFrancesa();
    if (!nombre.isEmpty())
        c->setName(nombre);
    return c;
}

QString CartaJuego::nombreEstado(const Carta& carta)
{
    const QString& palo = carta.palo;
    // A joker's own value is ignored: every joker maps to the single joker face.
    if (palo == QLatin1String(Carta::COMODIN))
        return QStringLiteral("0J");
    // Suits not listed below serve as the letter as they stand. A spade of value "12" becomes
    // "12E".
    QString letra = palo;
    if (palo == QLatin1String(Carta::PICA))
        letra = QStringLiteral("E");
    else if (palo == QLatin1String(Carta::TREBOL))
        letra = QStringLiteral("B");
    else if (palo == QLatin1String(Carta::DIAMANTE))
        letra = QStringLiteral("O");
    return carta.valor + letra;
}

CartaJuego::CartaJuego(platform::View* parent) : CartaJuego(Baraja{}, parent) {}

CartaJuego::CartaJuego(const Baraja& baraja, platform::View* parent)
    : platform::View(QStringLiteral("cartaJuego"), parent), baraja_(baraja)
{
    const QSizeF tamanio = baraja.arte == CardArt::Deck::Tiles ? CardArt::tileSize() : CardArt::cardSize();
    const QRectF caja(QPointF(0, 0), tamanio);
    const auto dorso = dorsoDe(baraja);
    // This must be added first: valorCarta() reaches it by number, as state 1.
    addArtState(QString::fromLatin1(ESTADO_SIN_CARTA), dorso, caja);
    for (const Cara& cara : carasDe(baraja))
        addArtState(cara.estado, cara.arte, caja);
    reverso_ = new platform::View(QStringLiteral("reverso"), this);
    reverso_->setArt(dorso, caja);
    // The mirrored back: the same drawing turned half round about the card's centre.
    reversoMirror_ = new platform::View(QStringLiteral("reversoMirror"), this);
    reversoMirror_->setArt(dorso, caja);
    reversoMirror_->setRotationDeg(180);
    // A half turn about the origin throws the drawing up and to the left; moving it by the full
    // width and height puts it back on the card's rectangle.
    reversoMirror_->setPos(tamanio.width(), tamanio.height());
    reversoMirror_->setVisible(false);
    // The sprite takes the pointer as one object.
    setMouseChildren(false);
    // Made inside its parent: that was its first addition.
    agregada_ = parentItem() != nullptr;
}

CartaJuego::~CartaJuego() = default;

QVariant CartaJuego::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The first time the sprite is placed its selection mark is cleared; later moves keep it.
    if (change == ItemParentHasChanged && !agregada_ && parentItem()) {
        agregada_ = true;
        seleccionada_ = false;
    }
    return platform::View::itemChange(change, value);
}

void CartaJuego::valorCarta(const Carta* carta, const QString&)
{
    // Cleared first, so that both early returns below leave the sprite reported as faceless.
    cara_ = false;
    if (!carta) {
        carta_.reset();
        gotoState(1);
        mostrarReverso(true);
        return;
    }
    // Stored before the face is looked up: a card that this deck lacks is still returned by
    // carta() although its back shows.
    carta_ = *carta;
    const QString estado = nombreEstado(*carta);
    if (!hasState(estado)) {
        qCDebug(lcMesa) << "card sprite: no face" << estado.left(16) << "in this deck, showing the back";
        gotoState(1);
        mostrarReverso(true);
        return;
    }
    cara_ = true;
    gotoState(estado);
    mostrarReverso(false);
}

// The pointer leads into the sprite's own copy, so it must not be kept past the next valorCarta()
// or the sprite's end.
const Carta* CartaJuego::carta() const
{
    return carta_ ? &*carta_ : nullptr;
}

QString CartaJuego::palo() const
{
    const Carta* c = carta();
    return c ? c->palo : QString();
}

QString CartaJuego::valor() const
{
    const Carta* c = carta();
    return c ? c->valor : QString();
}

QString CartaJuego::mazo() const
{
    const Carta* c = carta();
    return c ? c->mazo : QString();
}

void CartaJuego::setMazo(const QString& mazo)
{
    if (carta_)
        carta_->mazo = mazo;
}

bool CartaJuego::equalsCarta(const CartaJuego* otra) const
{
    return otra && equalsModel(otra->carta());
}

bool CartaJuego::equalsModel(const Carta* carta) const
{
    const Carta* propia = this->carta();
    return propia && carta && propia->equals(*carta);
}

bool CartaJuego::equals(const QString& palo, const QString& valor, const QString& mazo) const
{
    const Carta* c = carta();
    return c && c->palo == palo && c->valor == valor && c->mazo == mazo;
}

// Moves only the covering child. The card held and muestraCara() stay as they were, so a known
// card can lie face down.
void CartaJuego::mostrarReverso(bool mostrar)
{
    if (reverso_)
        reverso_->setVisible(mostrar);
}

void CartaJuego::agregarSombraCarta()
{
    platform::GlowFilter sombra;
    sombra.color = QColor(0, 0, 0);
    sombra.alpha = SOMBRA_ALPHA;
    sombra.blurX = 5;
    sombra.blurY = 5;
    sombra.strength = 1.1;
    // Replaces the whole filter list, and removing the shadow clears it whole.
    setFilters({sombra});
}

void CartaJuego::sacarSombraCarta()
{
    clearFilters();
}

void CartaJuego::mostrarReversoFlip(double duracion)
{
    // Half the duration in milliseconds: 1.0 second gives 500 for each tween, and a negative
    // duration gives 0.
    const int mitad = qMax(0, int(duracion * 500));
    // A flip under way is re-aimed: this one closes from where the card stands.
    platform::Tween::cancel(giro_, platform::TweenStop::Here);
    platform::ViewTween cerrar;
    cerrar.scaleX = 0;
    platform::TweenOptions opciones;
    opciones.property = QStringLiteral("giro");
    opciones.onComplete = [this, mitad] {
        // The swap happens at zero width, where the change of face cannot be seen.
        valorCarta(nullptr);
        platform::ViewTween abrir;
        abrir.scaleX = 1;
        platform::TweenOptions fin;
        fin.property = QStringLiteral("giro");
        // Kept in the same field as the closing half, so a new flip cancels whichever half is
        // running.
        giro_ = platform::Tween::to(this, mitad, abrir, fin);
    };
    giro_ = platform::Tween::to(this, mitad, cerrar, opciones);
}

void CartaJuego::eliminarCarta() {}
