#include "conga/vintage/GruposVintage.h"

#include "core/net/LectorCartas.h"
#include "platform/Log.h"

namespace {

constexpr int CAMPOS_CARTA = LectorCartas::CAMPOS_CARTA;
constexpr int GRUPOS = 3;
// What must remain for one more group (1016) and for the cut card after the groups.
constexpr qsizetype RESTO_GRUPO_CORTE = 4;
constexpr qsizetype RESTO_CARTA_CORTE = 2;

bool esMarca(const QString& s)
{
    return s == QLatin1StringView(GruposVintage::MARCA_JUEGO2) ||
           s == QLatin1StringView(GruposVintage::MARCA_SUELTAS) ||
           s == QLatin1StringView(GruposVintage::MARCA_CORTE);
}

bool esUno(const QString& s)
{
    bool ok = false;
    return s.trimmed().toInt(&ok) == 1 && ok;
}

// One group from i: its flag, then cards three at a time up to a marker (consumed) or the end.
qsizetype leerGrupo(const QStringList& args, qsizetype i, GruposVintage::Grupo& grupo)
{
    grupo.bandera = args.at(i++);
    while (i < args.size()) {
        if (esMarca(args.at(i)))
            return i + 1;
        Carta c;
        if (GruposVintage::leerCarta(args, i, c))
            grupo.cartas.append(c);
        else
            qCDebug(lcFamily) << "vintage group: card at" << i << "dropped";
        i += CAMPOS_CARTA;
    }
    return args.size();
}

// Steps 1 and 2 of both replies: the first argument skipped, then up to three groups while more
// than `resto` arguments remain. Gives the index after the last group read.
qsizetype leerGrupos(const QStringList& args, qsizetype resto, GruposVintage::Respuesta& r)
{
    GruposVintage::Grupo* grupos[GRUPOS] = {&r.juego1, &r.juego2, &r.sueltas};
    qsizetype i = 1;
    for (GruposVintage::Grupo* g : grupos) {
        if (args.size() - i <= resto)
            break;
        i = leerGrupo(args, i, *g);
    }
    return i;
}

void agregarCarta(QStringList& campos, const Carta& c)
{
    campos << c.palo << c.valor << c.mazo;
}

// Each card followed by a bar: its three fields, the next card's suit taking the place after
// the bar; the last bar leaves an empty field at the end, added by the caller.
void agregarCartas(QStringList& campos, const QList<Carta>& cartas)
{
    for (const Carta& c : cartas)
        agregarCarta(campos, c);
}

} // namespace

namespace GruposVintage {

bool Grupo::valido() const
{
    return bandera && esUno(*bandera);
}

bool leerCarta(const QStringList& args, qsizetype i, Carta& carta)
{
    return LectorCartas::leer(args, i, carta, LectorCartas::CONGA);
}

Respuesta leerSolicitudCorte(const QStringList& args)
{
    Respuesta r;
    const qsizetype i = leerGrupos(args, RESTO_GRUPO_CORTE, r);
    if (args.size() - i > RESTO_CARTA_CORTE) {
        Carta c;
        if (leerCarta(args, i, c))
            r.corte = c;
        else
            qCDebug(lcFamily) << "vintage group: cut card dropped";
    }
    return r;
}

Respuesta leerSolicitudBajada(const QStringList& args)
{
    Respuesta r;
    leerGrupos(args, 0, r);
    return r;
}

Veredicto leerValidoCorte(const QStringList& args)
{
    auto bandera = [&args](qsizetype i) { return i < args.size() && esUno(args.at(i)); };
    return {bandera(1), bandera(3), bandera(5), false};
}

QStringList cadenaMano(const QList<Carta>& cartas)
{
    QStringList campos;
    if (cartas.isEmpty())
        return {QString()};
    campos.reserve(cartas.size() * CAMPOS_CARTA + 1);
    agregarCartas(campos, cartas);
    campos << QString();
    return campos;
}

QStringList cadenaArreglo(const QList<Carta>& juego1, const QList<Carta>& juego2, const QList<Carta>& sueltas,
                          const std::optional<Carta>& corte)
{
    QStringList campos;
    campos.reserve((juego1.size() + juego2.size() + sueltas.size() + 1) * CAMPOS_CARTA + 5);
    campos << QLatin1StringView(MARCA_JUEGO1);
    agregarCartas(campos, juego1);
    campos << QLatin1StringView(MARCA_JUEGO2);
    agregarCartas(campos, juego2);
    campos << QLatin1StringView(MARCA_SUELTAS);
    agregarCartas(campos, sueltas);
    campos << QLatin1StringView(MARCA_CORTE);
    if (corte)
        agregarCarta(campos, *corte);
    else
        campos << QString();
    return campos;
}

bool arregloValido(const QStringList& campos)
{
    const char* marcas[] = {MARCA_JUEGO1, MARCA_JUEGO2, MARCA_SUELTAS, MARCA_CORTE};
    qsizetype i = 0;
    for (const char* marca : marcas) {
        if (i >= campos.size() || campos.at(i) != QLatin1StringView(marca))
            return false;
        ++i;
        Carta c;
        while (i < campos.size() && !esMarca(campos.at(i)) &&
               campos.at(i) != QLatin1StringView(MARCA_JUEGO1)) {
            if (!leerCarta(campos, i, c))
                break;
            i += CAMPOS_CARTA;
        }
    }
    // After the cut marker: one card, or the empty field of a bare "corte|".
    return i == campos.size() || (i == campos.size() - 1 && campos.at(i).isEmpty());
}

bool manoValida(const QStringList& campos)
{
    if (campos.size() == 1 && campos.at(0).isEmpty())
        return true;
    if (campos.size() % CAMPOS_CARTA != 1 || !campos.last().isEmpty())
        return false;
    Carta c;
    for (qsizetype i = 0; i + CAMPOS_CARTA <= campos.size(); i += CAMPOS_CARTA)
        if (!leerCarta(campos, i, c))
            return false;
    return true;
}

bool corteValido(const QStringList& campos)
{
    if (campos.isEmpty() || (campos.size() == 1 && campos.at(0).isEmpty()))
        return false;
    if (manoValida(campos))
        return true;
    if (campos.size() % CAMPOS_CARTA != 0)
        return false;
    Carta c;
    for (qsizetype i = 0; i < campos.size(); i += CAMPOS_CARTA)
        if (!leerCarta(campos, i, c))
            return false;
    return true;
}

QStringList cadenaCorteAuto(const QStringList& cadenaCorte)
{
    QStringList campos{QStringLiteral("auto")};
    campos += cadenaCorte;
    return campos;
}

} // namespace GruposVintage
