#pragma once

#include "platform/Art.h"

#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

// Our own drawings of the card faces, the backs and the tiles, at any size: rounded corners,
// index corners and clean pips, legible down to about 27 x 40 pixels.
//
// Decks and their suit letters:
// - French: "P" spades, "C" hearts, "T" clubs, "D" diamonds; values "1" (ace) to "13"; joker "J".
// - Spanish: "O" oros, "C" copas, "E" espadas, "B" bastos; values "1" to "12" ("8" and "9" for
//   the games that use them; 10, 11, 12 are the sota, caballo and rey); joker "J" for the games
//   that play with jokers.
// - Tiles: numbers "1" to "13" in four colours (the French letters: "C" red, "D" orange,
//   "T" blue, "P" black); joker "J".
class CardArt {
public:
    enum class Deck { French, Spanish, Tiles };
    enum class Back { Red, Blue };

    // Natural sizes (width x height) of a card and of a tile.
    static QSizeF cardSize() { return {65, 100}; }
    static QSizeF tileSize() { return {55, 106}; }

    // Whether the deck has that face (joker: any value with suit "J").
    static bool hasFace(Deck deck, const QString& valor, const QString& palo);
    // Art names: "card/french/12C", "card/spanish/1O", "tile/7T", "card/back/red", "tile/back".
    static QString faceName(Deck deck, const QString& valor, const QString& palo);
    static QString backName(Deck deck, Back back = Back::Red);

    // The art of a face (nullptr when the deck has no such face) and of a back.
    static std::shared_ptr<const Art> face(Deck deck, const QString& valor, const QString& palo);
    static std::shared_ptr<const Art> back(Deck deck, Back back = Back::Red);

    // A face rendered for `size` logical pixels at `dpr`, from the pixmap cache; a null pixmap
    // when the deck has no such face.
    static QPixmap facePixmap(Deck deck, const QString& valor, const QString& palo, const QSize& size,
                              qreal dpr = 1.0);
    static QPixmap backPixmap(Deck deck, const QSize& size, qreal dpr = 1.0, Back back = Back::Red);

    // Every face and back of the three decks, for registering in an art library.
    static std::vector<std::shared_ptr<const Art>> all();
};

} // namespace platform
