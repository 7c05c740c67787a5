#pragma once

#include <QString>

// A card as the server names it: value text ("1" is the ace), suit letter and deck copy. Server
// messages give the suit first; the dealers swap the two when they build a card.
class Carta {
public:
    static constexpr const char* PICA = "P";     // French spades
    static constexpr const char* CORAZON = "C";  // French hearts
    static constexpr const char* TREBOL = "T";   // French clubs
    static constexpr const char* DIAMANTE = "D"; // French diamonds
    static constexpr const char* ORO = "O";      // Spanish coins
    static constexpr const char* COPA = "C";     // Spanish cups, the letter of hearts
    static constexpr const char* ESPADA = "E";   // Spanish swords
    static constexpr const char* BASTO = "B";    // Spanish clubs
    static constexpr const char* COMODIN = "J";  // joker

    Carta() = default;
    Carta(QString valor, QString palo, QString mazo = QStringLiteral("0"))
        : valor(std::move(valor)), palo(std::move(palo)), mazo(std::move(mazo))
    {
    }

    QString valor;
    QString palo;
    QString mazo = QStringLiteral("0");
    // Just received; only the Conga family sets it. Not part of the card's identity.
    bool nueva = false;

    // Suit, value and deck copy equal as texts.
    bool equals(const Carta& other) const;
    bool operator==(const Carta& other) const { return equals(other); }

    // Hearts, cups or diamonds; false for no card.
    static bool esRoja(const Carta* carta);
    static bool esRoja(const Carta& carta) { return esRoja(&carta); }

    // "[5|P|0]"
    QString toString() const;
};
