/*
 * Gives the requests their message codes as text, which the methods of NetDealer pass to enviar
 * ahead of the message's fields. The codes are views on string literals, so they need no instance
 * and stay valid for the whole run.
 */
#pragma once

#include <QLatin1StringView>

// Codes of the lobby and connection requests the network dealer sends. The rummy family's own
// request catalogue extends this class.
class NetDealerMsg {
public:
    static constexpr QLatin1StringView CHAT_LOBBY{"2"};
    static constexpr QLatin1StringView CHAT_MESA{"20"};
    static constexpr QLatin1StringView CHAT_PRIV{"7"};
    // This list, the blocked one and the table list are requested with the code alone, without
    // fields.
    static constexpr QLatin1StringView LIST_JUGADORES{"4"};
    static constexpr QLatin1StringView LIST_JUGADORES_BLOQUEADOS{"9"};
    static constexpr QLatin1StringView LIST_MESAS{"12"};
    static constexpr QLatin1StringView QUERY_JUGADOR{"37"};
    static constexpr QLatin1StringView QUERY_SALDO{"25"}; // no request sends it
    static constexpr QLatin1StringView QUERY_META{"301"};
    static constexpr QLatin1StringView SET_META{"300"};
    // One code serves both directions; the field after the player's id tells them apart.
    static constexpr QLatin1StringView BLOQUEAR_JUGADOR{"8"};
    // Adding and removing take a player's id and the relation, while QUERY_RELACION takes the
    // relation alone.
    static constexpr QLatin1StringView ADD_RELACION{"48"};
    static constexpr QLatin1StringView REMOVE_RELACION{"49"};
    static constexpr QLatin1StringView QUERY_RELACION{"56"};
    static constexpr QLatin1StringView BUSQUEDA_AVANZADA{"42"};
    static constexpr QLatin1StringView CREAR_MESA{"10"};
    static constexpr QLatin1StringView JOIN_MESA{"17"};
    static constexpr QLatin1StringView LEAVE_MESA{"18"};
    static constexpr QLatin1StringView CONFIRMAR_PARTIDO{"70"};
    static constexpr QLatin1StringView COMPRAR_ANIMACION{"45"};
    static constexpr QLatin1StringView NET_RECONEXION{"47"};
    static constexpr QLatin1StringView PLAY_NOW{"1023"};
    static constexpr QLatin1StringView MSG_SETCHATMESA{"62"};
    static constexpr QLatin1StringView MSG_SHOWPERFIL{"61"};
    static constexpr QLatin1StringView MSG_WATCH_MESA{"27"};
    static constexpr QLatin1StringView CAMBIAR_NICK{"400"};
    static constexpr QLatin1StringView CONSULTAR_COSTO_CAMBIO_NICK{"401"};
    static constexpr QLatin1StringView CONSULTAR_TIPO_CAMBIO_VIDAS{"496"};
    // Covers both purchases: the field "ONE" or "FULL" says which.
    static constexpr QLatin1StringView COMPRAR_VIDA{"497"};
    static constexpr QLatin1StringView CONSULTAR_VIP{"498"};
    static constexpr QLatin1StringView CONSULTAR_VIDAS{"499"};
};
