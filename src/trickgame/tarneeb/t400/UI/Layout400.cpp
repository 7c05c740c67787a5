#include "trickgame/tarneeb/t400/UI/Layout400.h"

Layout400::Layout400(platform::View* parent) : SyrianLayout(parent) {}

QString Layout400::descripcion(int bid) const
{
    // The points of each bid, 2 to 13; the highest wins the match.
    static const char* const PUNTOS[] = {"(2p)",  "(3p)",  "(4p)",  "(10p)", "(12p)", "(14p)",
                                         "(16p)", "(27p)", "(30p)", "(33p)", "(36p)", "(win)"};
    return bid >= 2 && bid <= 13 ? QString::fromLatin1(PUNTOS[bid - 2]) : QString();
}
