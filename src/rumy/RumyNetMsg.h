#pragma once

#include "core/net/NetDealerMsg.h"

// The rummy requests: the lobby catalogue plus the turn requests and their words. The same words
// name the requests the server enables (1008) and the actions it reports (1011).
class RumyNetMsg : public NetDealerMsg {
public:
    static constexpr QLatin1StringView MSG_PETICION{"1010"};
    static constexpr QLatin1StringView MSG_EXPONER_JUEGO{"1014"};
    static constexpr QLatin1StringView MSG_COLOCAR_CARTA{"1015"};

    static constexpr QLatin1StringView PARAM_ROBAR_CARTA{"CB"};
    static constexpr QLatin1StringView PARAM_ROBAR_POZO{"TP"};
    static constexpr QLatin1StringView PARAM_TIRAR_CARTA{"TC"};
    static constexpr QLatin1StringView PARAM_PASAR_TURNO{"PT"};
};
