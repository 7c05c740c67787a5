/*
 * Finds the label key for a channel and an error code by searching a constant table row by row.
 * Both must match, since one code can mean different labels: "900" gives "noSumaPuntosSuficientes"
 * on "1011" but "noLlegaMinimoLevantar" on "1010".
 */
#include "JuegoParticular/RumyErrorCodes.h"

#include <array>

namespace {

struct Fila {
    QLatin1StringView canal;
    QLatin1StringView codigo;
    // A key into the labels, not the text shown; several rows may share one.
    const char* clave;
};

using E = RumyErrorCodes;
// Channels are compared as text, so they must arrive exactly in this form, with no blanks or
// leading zeros.
constexpr QLatin1StringView ACCION{"1011"};
constexpr QLatin1StringView PETICION{"1010"};
constexpr QLatin1StringView EXPONER{"1014"};
constexpr QLatin1StringView COLOCAR{"1015"};

// Every pair that shows a label; any pair not listed shows nothing.
constexpr std::array FILAS{
    Fila{ACCION, E::ERROR_NO_LLEGA_MINIMO, "noSumaPuntosSuficientes"},
    Fila{PETICION, E::ERROR_JUEGO_INVALIDO, "juegoNoValido"},
    Fila{PETICION, E::ERROR_CARTAS_INSUFICIENTES, "juegoNoValido"},
    Fila{PETICION, E::ERROR_JUEGO_DUPLICADO, "juegoNoValido"},
    Fila{PETICION, E::ERROR_JUEGO_NO_SELECCIONADO, "debeSeleccionarJuegoParaLevantar"},
    Fila{PETICION, E::ERROR_NO_PUEDE_LEVANTAR_POZO_SIN_JUEGO, "debeSeleccionarJuegoParaLevantar"},
    Fila{PETICION, E::ERROR_NO_PUEDE_LEVANTAR_POZO, "debeSeleccionarJuegoParaLevantar"},
    Fila{PETICION, E::ERROR_NO_LLEGA_MINIMO, "noLlegaMinimoLevantar"},
    Fila{PETICION, E::ERROR_POZO_TAPADO, "pozoEstaTapado"},
    Fila{PETICION, E::ERROR_POZO_ES_MADRE, "tooltip_2"},
    Fila{PETICION, E::ERROR_POZO_PREMIADO, "pozoEstaPremiado"},
    Fila{PETICION, E::ERROR_NO_PUEDE_TIRAR_SIN_ROBAR, "cartaNoPertenece"},
    Fila{PETICION, E::ERROR_NO_PUEDE_TIRAR_ULTIMA_CARTA_ROBADA, "noPuedeTirarMismaCarta"},
    Fila{EXPONER, E::ERROR_JUEGO_INVALIDO, "juegoNoValido"},
    Fila{EXPONER, E::ERROR_CARTA_NO_ES_DE_JUGADOR, "juegoNoValido"},
    Fila{EXPONER, E::ERROR_JUEGO_DUPLICADO, "juegoNoValido"},
    Fila{EXPONER, E::ERROR_NO_PUEDE_CORTAR, "todaviaNoPuedeCortar"},
    Fila{COLOCAR, E::ERROR_NO_PUEDE_COLOCAR, "noPuedeColocarCarta"},
    Fila{COLOCAR, E::ERROR_NO_PUEDE_CORTAR, "todaviaNoPuedeCortar"},
};

} // namespace

QString RumyErrorCodes::etiqueta(QLatin1StringView canal, const QString& codigo)
{
    // The first match wins, so a second row for the same pair would never be reached. Codes
    // without a row, such as "915", fall through to the empty text.
    for (const Fila& f : FILAS)
        if (f.canal == canal && f.codigo == codigo)
            return QString::fromLatin1(f.clave);
    return {};
}
