/*
 * Turns a meld type number into its label pair with a plain switch that keeps no state.
 */
#include "rumy/TipoJuegoRumy.h"

namespace TipoJuegoRumy {

Etiquetas etiquetas(int tipo)
{
    switch (tipo) {
    case LIMPIA:
        return {QStringLiteral("canastaLimpia"), QStringLiteral("limpia")};
    case SEMI_REAL:
        return {QStringLiteral("canastaSemiReal"), QStringLiteral("semireal")};
    case SUCIA:
        return {QStringLiteral("canastaSucia"), QStringLiteral("sucia")};
    case COMODINES:
        return {QStringLiteral("canastaComodines"), QStringLiteral("Comodines")};
    // The third value sets cortaLiteral, so the short names 14 and 13 are shown as they stand.
    case ESCALERA_14:
        return {QStringLiteral("escalera14"), QStringLiteral("14"), true};
    case ESCALERA_13:
        return {QStringLiteral("escalera13"), QStringLiteral("13"), true};
    default:
        return {};
    }
}

} // namespace TipoJuegoRumy
