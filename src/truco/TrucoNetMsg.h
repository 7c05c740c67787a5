/*
 * Names the request numbers and call codes that the dealer and the scene compare and send, so that
 * neither spells them out. The request numbers go to enviar as the message code, while the call
 * codes travel as arguments. All are compile-time views on literals, which compare directly with a
 * QString.
 */
#pragma once

#include "core/net/NetDealerMsg.h"

// The Truco requests and call codes. The same codes name the calls the server offers (1008), the
// ones the client asks for (1010) and the ones it announces to the table (1011).
class TrucoNetMsg : public NetDealerMsg {
public:
    static constexpr QLatin1StringView MSG_PETICION{"1010"};
    static constexpr QLatin1StringView MSG_CALCULAR_PUNTOS{"1013"};
    // Sent both to set the dogs and to call them off; the first argument, "1" or "0", decides.
    static constexpr QLatin1StringView MSG_ECHAR_PERROS{"1034"};
    static constexpr QLatin1StringView MSG_RESPUESTA_PERROS{"1036"};
    static constexpr QLatin1StringView MSG_RESPUESTA_MANO_DE_ONCE{"1027"};

    // In message 1011 these two codes are followed by a card and are handled as a throw; the
    // second marks it as covered.
    static constexpr QLatin1StringView PARAM_TIRAR_CARTA{"TC"};
    static constexpr QLatin1StringView PARAM_TIRAR_CARTA_CERRADA{"CC"};
    static constexpr QLatin1StringView PARAM_TRUCO{"T"};
    static constexpr QLatin1StringView PARAM_RETRUCO{"RT"};
    static constexpr QLatin1StringView PARAM_VALE_4{"V4"};
    static constexpr QLatin1StringView PARAM_VALE_9{"V9"};
    static constexpr QLatin1StringView PARAM_VALE_PARTIDO{"VP"};
    static constexpr QLatin1StringView PARAM_ENVIDO{"E"};
    static constexpr QLatin1StringView PARAM_REAL_ENVIDO{"RE"};
    static constexpr QLatin1StringView PARAM_FALTA_ENVIDO{"FE"};
    static constexpr QLatin1StringView PARAM_5_TANTOS_ENVIDO{"E5"};
    static constexpr QLatin1StringView PARAM_HASTA_IGUALAR_ENVIDO{"IE"};
    // The scene shows this call but does not store it as the last action.
    static constexpr QLatin1StringView PARAM_FLOR{"F"};
    static constexpr QLatin1StringView PARAM_CONTRA_FLOR_AL_RESTO{"CF"};
    static constexpr QLatin1StringView PARAM_CON_FLOR_ENVIDO{"EF"};
    static constexpr QLatin1StringView PARAM_LA_MIA_FLOR{"MF"};
    static constexpr QLatin1StringView PARAM_EN_LEY{"EL"};
    static constexpr QLatin1StringView PARAM_QUIERO{"Q"};
    static constexpr QLatin1StringView PARAM_NO_QUIERO{"NQ"};
    static constexpr QLatin1StringView PARAM_IRSE_MAZO{"I"};
    static constexpr QLatin1StringView PARAM_MANO_DE_ONCE{"MO"};
    static constexpr QLatin1StringView PARAM_ECHAR_PERROS{"EP"};
    static constexpr QLatin1StringView PARAM_CANCELAR_PERROS{"CP"};

    // The points reply that shows nothing.
    static constexpr QLatin1StringView RESPUESTA_SIN_PUNTOS{"error1"};
};
