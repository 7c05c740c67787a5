#pragma once

#include <QLatin1StringView>
#include <QString>

// The server's rummy error codes (the part after the "E" of an error text such as "1010E913"),
// also read by the Conga family, and the label each pair of channel and code shows at a rummy
// table.
class RumyErrorCodes {
public:
    static constexpr QLatin1StringView ERROR_NO_LLEGA_MINIMO{"900"};
    static constexpr QLatin1StringView ERROR_JUEGO_INVALIDO{"901"};
    static constexpr QLatin1StringView ERROR_JUEGO_NO_SELECCIONADO{"902"};
    static constexpr QLatin1StringView ERROR_POZO_TAPADO{"903"};
    static constexpr QLatin1StringView ERROR_POZO_ES_MADRE{"904"};
    static constexpr QLatin1StringView ERROR_POZO_PREMIADO{"905"};
    static constexpr QLatin1StringView ERROR_CARTAS_INSUFICIENTES{"906"};
    static constexpr QLatin1StringView ERROR_CARTA_NO_ES_DE_JUGADOR{"907"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_CORTAR{"908"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_COLOCAR{"909"};
    static constexpr QLatin1StringView ERROR_JUEGO_DUPLICADO{"910"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_TIRAR_SIN_ROBAR{"911"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_LEVANTAR_POZO_SIN_JUEGO{"912"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_LEVANTAR_POZO{"913"};
    static constexpr QLatin1StringView ERROR_NO_PUEDE_TIRAR_ULTIMA_CARTA_ROBADA{"914"};
    static constexpr QLatin1StringView ERROR_NO_ES_TU_TURNO{"915"};
    static constexpr QLatin1StringView ACCION_NO_CORRECTA{"916"};
    static constexpr QLatin1StringView ERROR_GENERICO_POZO{"999"};

    // The labels-section key a rummy table shows for the error code on the channel ("1010",
    // "1011", "1014", "1015"); the empty text when that pair shows nothing.
    static QString etiqueta(QLatin1StringView canal, const QString& codigo);
};
