#pragma once

#include "UI/mesa/CartaFrancesaC.h"

#include <optional>

// The Sueca card: the server numbers the cards 1 to 7 and 10 to 12; the sprite draws 10, 11 and
// 12 as the French jack, queen and king (faces 11 to 13). It shifts its own copy of the card and
// marks it with the deck copy "1"; every reader of the sprite's card sees the server's numbering.
class CartaSueca : public CartaFrancesaC {
public:
    static constexpr auto MAZO_DESPLAZADO = "1";

    explicit CartaSueca(platform::View* parent = nullptr) : CartaFrancesaC(parent) {}

    void valorCarta(const Carta* carta, const QString& modo = {}) override;
    const Carta* carta() const override;

private:
    mutable std::optional<Carta> leida_;
};
