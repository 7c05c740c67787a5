/*
 * Turns a game-mode text into the factory that plays it, by scanning one constant table from the
 * top. Creating a factory and naming its class share the same lookup, so the name reported is that
 * of the class that would be built. A text that matches no row gets a separate fallback row, so
 * the lookup has a result for any input. Nothing is cached or registered here: the caller owns the
 * new object.
 */
#include "MainModalidades.h"

#include "acedouce/AceDouceFactory.h"
#include "conga/CongaFactory.h"
#include "conga/chinchon/ChinchonARFactory.h"
#include "conga/chinchon/ChinchonFactory.h"
#include "conga/ginrummy/GinRummyFactory.h"
#include "conga/indianrummy/IndianRummyFactory.h"
#include "conga/vintage/CongaVintageFactory.h"
#include "rumy/RumyFactory.h"
#include "rumy/burako/BurakoFactory.h"
#include "rumy/handandfoot/HandAndFootFactory.h"
#include "trickgame/cabrero/CabreroFactory.h"
#include "trickgame/copas/CopasFactory.h"
#include "trickgame/hokm/HokmFactory.h"
#include "trickgame/king/KingFactory.h"
#include "trickgame/pocha/PochaFactory.h"
#include "trickgame/podrida/PodridaFactory.h"
#include "trickgame/spades/SpadesFactory.h"
#include "trickgame/tarneeb/TarneebFactory.h"
#include "trickgame/tarneeb/egypt/EgyptFactory.h"
#include "trickgame/tarneeb/syrian/SyrianFactory.h"
#include "trickgame/tarneeb/t400/Factory400.h"
#include "trickgame/tute/TuteFactory.h"
#include "trickgame/tute/sueca/SuecaFactory.h"
#include "truco/TrucoFactory.h"
#include "truco/truco_pa/TrucoPAFactory.h"
#include "truco/truco_uy/TrucoUYFactory.h"
#include "truco/truco_ve/TrucoVEFactory.h"

#include <array>

namespace MainModalidades {

namespace {
struct Fila {
    const char* modalidad;
    const char* clase;
    std::unique_ptr<Factory> (*crear)();
};

// Gives each factory class a creator of one signature, so that different classes fit the same
// function pointer column. F must derive from Factory and need no constructor arguments.
template <class F> std::unique_ptr<Factory> nueva()
{
    return std::make_unique<F>();
}

// clang-format off
#define FILA(modo, F) Fila{modo, #F, &nueva<F>}
// The macro takes the class once and writes both its name and its creator, so the two cannot
// disagree. The array counts its own rows. The first match wins: a second row with the same mode
// text would never be reached, yet modalidades() would list it.
const std::array TABLA = {
    FILA("acedouce", AceDouceFactory),
    FILA("podrida", PodridaFactory),
    FILA("pocha", PochaFactory),
    FILA("cabrero", CabreroFactory),
    FILA("tute", TuteFactory),
    FILA("king", KingFactory),
    FILA("truco_ar2", TrucoFactory),
    FILA("truco_ar", TrucoFactory),
    FILA("truco_bo", TrucoFactory),
    FILA("truco_py", TrucoFactory),
    FILA("truco_cl", TrucoFactory),
    FILA("truco_pa", TrucoPAFactory),
    FILA("truco_ve", TrucoVEFactory),
    FILA("truco_uy", TrucoUYFactory),
    FILA("truco_uy2", TrucoUYFactory),
    FILA("tarneebegyptian", EgyptFactory),
    FILA("tarneebsyrian", SyrianFactory),
    FILA("400", Factory400),
    FILA("tarneeb", TarneebFactory),
    FILA("burako", BurakoFactory),
    FILA("hokm", HokmFactory),
    FILA("spades", SpadesFactory),
    FILA("sueca", SuecaFactory),
    FILA("sueca2", SuecaFactory),
    FILA("hearts", CopasFactory),
    FILA("copas", CopasFactory),
    FILA("congavintage", CongaVintageFactory),
    FILA("chinchonvintage", CongaVintageFactory),
    FILA("conga", CongaFactory),
    FILA("chinchon", ChinchonFactory),
    FILA("chinchon_es", ChinchonFactory),
    FILA("chinchon_ar", ChinchonARFactory),
    FILA("indianrummy", IndianRummyFactory),
    FILA("ginrummy", GinRummyFactory),
    FILA("handandfoot", HandAndFootFactory),
};
// clang-format on
#undef FILA
// Kept outside TABLA so that modalidades() leaves it out. The class is written twice here; change
// both together.
const Fila OTRA = Fila{"", "RumyFactory", &nueva<RumyFactory>};

const Fila& fila(const QString& modalidad)
{
    for (const Fila& f : TABLA)
        if (modalidad == QLatin1String(f.modalidad))
            return f;
    // The whole text has to match: "truco" is no row, although "truco_ar" is, so it ends here.
    return OTRA;
}
} // namespace

std::unique_ptr<Factory> crearFactory(const QString& modalidad)
{
    return fila(modalidad).crear();
}

QString nombreFactory(const QString& modalidad)
{
    return QString::fromLatin1(fila(modalidad).clase);
}

QStringList modalidades()
{
    QStringList modos;
    for (const Fila& f : TABLA)
        modos << QString::fromLatin1(f.modalidad);
    return modos;
}

} // namespace MainModalidades
