/*
 * Goes straight to the MesaRules tile mode, bypassing the one of CongaRules.
 */
#include "conga/ginrummy/GinRummyRules.h"

QString GinRummyRules::clipMesaMode(const Mesa& mesa) const
{
    return MesaRules::clipMesaMode(mesa);
}
