#pragma once

#include <QLatin1StringView>
#include <QString>

// The server's error codes. An error arrives as message "666" whose first argument is an error
// text: the code of the request that failed (the channel), a capital "E" and the error code, so a
// join refused for a wrong password reads "17E102".
class ErrorCode {
public:
    static constexpr QLatin1StringView ERROR_NIVEL_INSUFICIENTE{"100"};
    static constexpr QLatin1StringView ERROR_CREDITOS_INSUFICIENTES{"101"};
    static constexpr QLatin1StringView ERROR_PASSWORD_INVALIDO{"102"};
    static constexpr QLatin1StringView ERROR_APUESTA_MINIMA{"103"};
    static constexpr QLatin1StringView ERROR_CANTIDAD_JUGADORES{"104"};
    static constexpr QLatin1StringView ERROR_NOMBRE_YA_EXISTE{"105"};
    static constexpr QLatin1StringView ERROR_JUGADOR_YA_ESTA_EN_MESA{"106"};
    static constexpr QLatin1StringView ERROR_NICK_YA_EXISTE{"400"};
    static constexpr QLatin1StringView ERROR_VIDAS_INSUFICIENTES{"1000"};
    static constexpr QLatin1StringView ERROR_INVALID_ARGS{"000"};

    // The text before the first capital "E" (the whole text when there is none).
    static QString getChannel(const QString& error);
    // The text between the first "E" and the next one or the end. A text without any "E" has no
    // code: the result is a null text, which matches none of the constants.
    static QString getCode(const QString& error);
};
