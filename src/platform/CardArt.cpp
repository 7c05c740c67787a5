/*
 * Turns a deck, value and suit into named art that is drawn only when painted. face() rejects
 * cards the deck lacks, then wraps the call to CardPainter in a function; the pixmap methods go
 * through the same art. The name is the key of the pixmap cache, so two different drawings must
 * never share one.
 */
#include "platform/CardArt.h"

#include "platform/CardPainter.h"

namespace platform {

namespace {
const QStringList& frenchSuits()
{
    static const QStringList s{"P", "C", "T", "D"};
    return s;
}
const QStringList& spanishSuits()
{
    static const QStringList s{"O", "C", "E", "B"};
    return s;
}
int valueOf(const QString& valor)
{
    bool ok = false;
    const int v = valor.toInt(&ok);
    // Text that is not a number becomes 0, which lies below every deck's range, so hasFace()
    // refuses it unless the suit is the joker's.
    return ok ? v : 0;
}
} // namespace

bool CardArt::hasFace(Deck deck, const QString& valor, const QString& palo)
{
    // Tested before the value is read, so a joker passes with any value, even an empty one.
    if (palo == QLatin1String("J"))
        return true;
    const int v = valueOf(valor);
    switch (deck) {
    case Deck::French:
    case Deck::Tiles:
        return frenchSuits().contains(palo) && v >= 1 && v <= 13;
    case Deck::Spanish:
        return spanishSuits().contains(palo) && v >= 1 && v <= 12;
    }
    return false;
}

QString CardArt::faceName(Deck deck, const QString& valor, const QString& palo)
{
    // Built from the parsed number, so "07" and "7" share one name; a joker is always 0, as in
    // "card/french/0J".
    const QString v = palo == QLatin1String("J") ? QStringLiteral("0") : QString::number(valueOf(valor));
    switch (deck) {
    case Deck::French:
        return QStringLiteral("card/french/") + v + palo;
    case Deck::Spanish:
        return QStringLiteral("card/spanish/") + v + palo;
    case Deck::Tiles:
        return QStringLiteral("tile/") + v + palo;
    }
    return {};
}

QString CardArt::backName(Deck deck, Back back)
{
    // Tiles have a single back, so the colour is ignored here just as it is when painting.
    if (deck == Deck::Tiles)
        return QStringLiteral("tile/back");
    // French and Spanish cards share these names, which is sound because their backs are drawn
    // alike.
    return back == Back::Blue ? QStringLiteral("card/back/blue") : QStringLiteral("card/back/red");
}

std::shared_ptr<const Art> CardArt::face(Deck deck, const QString& valor, const QString& palo)
{
    if (!hasFace(deck, valor, palo))
        return nullptr;
    const int v = palo == QLatin1String("J") ? 0 : valueOf(valor);
    const QSizeF size = deck == Deck::Tiles ? tileSize() : cardSize();
    // Everything is captured by value, since the art is painted after this call has returned and
    // the caller's strings may be gone.
    return Art::fromPainter(faceName(deck, valor, palo), size, [deck, v, palo](QPainter& p, const QRectF& r) {
        CardPainter::paintFace(p, r, deck, v, palo);
    });
}

std::shared_ptr<const Art> CardArt::back(Deck deck, Back back)
{
    const QSizeF size = deck == Deck::Tiles ? tileSize() : cardSize();
    return Art::fromPainter(backName(deck, back), size, [deck, back](QPainter& p, const QRectF& r) {
        CardPainter::paintBack(p, r, deck, back);
    });
}

QPixmap CardArt::facePixmap(Deck deck, const QString& valor, const QString& palo, const QSize& size,
                            qreal dpr)
{
    // Each call builds a new Art, but the cache goes by name, so a repeated size and ratio reuses
    // the earlier rendering.
    auto a = face(deck, valor, palo);
    return a ? a->pixmap(size, dpr) : QPixmap();
}

QPixmap CardArt::backPixmap(Deck deck, const QSize& size, qreal dpr, Back back)
{
    // The parameter hides the method of the same name, hence the qualified call. The result needs
    // no null check: fromPainter() always returns an object.
    return CardArt::back(deck, back)->pixmap(size, dpr);
}

std::vector<std::shared_ptr<const Art>> CardArt::all()
{
    // The list comes to 158 pieces: 104 French and tile faces, 48 Spanish faces, 3 jokers and 3
    // backs.
    std::vector<std::shared_ptr<const Art>> out;
    for (const QString& s : frenchSuits())
        for (int v = 1; v <= 13; ++v) {
            out.push_back(face(Deck::French, QString::number(v), s));
            out.push_back(face(Deck::Tiles, QString::number(v), s));
        }
    out.push_back(face(Deck::French, QStringLiteral("0"), QStringLiteral("J")));
    out.push_back(face(Deck::Tiles, QStringLiteral("0"), QStringLiteral("J")));
    for (const QString& s : spanishSuits())
        for (int v = 1; v <= 12; ++v)
            out.push_back(face(Deck::Spanish, QString::number(v), s));
    out.push_back(face(Deck::Spanish, QStringLiteral("0"), QStringLiteral("J")));
    // These two also serve the Spanish deck; adding its backs would only repeat their names.
    out.push_back(back(Deck::French, Back::Red));
    out.push_back(back(Deck::French, Back::Blue));
    out.push_back(back(Deck::Tiles));
    return out;
}

} // namespace platform
