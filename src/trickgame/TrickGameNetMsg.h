#pragma once

#include "core/net/NetDealerMsg.h"

// The requests every trick game sends. The bid and the trump choice share one code: the
// arguments tell them apart.
class TrickGameNetMsg : public NetDealerMsg {
public:
    // A card played (and the Ace-Deuce bets).
    static constexpr QLatin1StringView MSG_PETICION{"1010"};
    static constexpr QLatin1StringView MSG_NUEVA_MUESTRA{"1007"};
    static constexpr QLatin1StringView MSG_CONTRATO{"1007"};

    // The request kind of a card permission (1008).
    static constexpr QLatin1StringView PARAM_TIRAR_CARTA{"TC"};
    // The replay mark of the hand scores (1034).
    static constexpr QLatin1StringView PARAM_RECONEXION{"RECO"};
};
