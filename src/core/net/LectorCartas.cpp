/*
 * Turns the flat text arguments of a server message into cards, and cards back into text. Reading
 * goes through leer, which takes the fields at a position, first lets through the extras that the
 * format declares, and then demands a suit, value and deck copy that the deck's rules accept. The
 * readers built on it differ in how they report a refusal: an empty optional, a false result or a
 * skipped list entry. No state is kept between calls.
 */
#include "core/net/LectorCartas.h"

#include "platform/Log.h"

#include <algorithm>

namespace LectorCartas {

namespace {

constexpr QLatin1StringView HUECO_PALO{"N"};
constexpr QLatin1StringView HUECO_VALOR{"-1"};
// Trumps that are no suit: no trump, and the null contract.
constexpr QLatin1StringView TRIUNFOS_SIN_PALO[] = {QLatin1StringView("J"), QLatin1StringView("SIN_TRIUNFO"),
                                                   QLatin1StringView("NULAS")};

bool uno(const QString& s, std::initializer_list<const char*> palos)
{
    for (const char* p : palos)
        if (s == QLatin1StringView(p))
            return true;
    return false;
}

bool francesa(const QString& s)
{
    return uno(s, {Carta::PICA, Carta::CORAZON, Carta::TREBOL, Carta::DIAMANTE});
}

bool espanola(const QString& s)
{
    return uno(s, {Carta::ORO, Carta::COPA, Carta::ESPADA, Carta::BASTO});
}

// The 40-card numbering: no 8 or 9.
bool cuarenta(int v)
{
    return (v >= 1 && v <= 7) || (v >= 10 && v <= 12);
}

} // namespace

bool esPalo(const QString& s, Baraja baraja)
{
    switch (baraja) {
    case Baraja::Francesa:
        return francesa(s) || s == QLatin1StringView(Carta::COMODIN);
    case Baraja::EspanolaYFrancesa:
        return francesa(s) || espanola(s) || s == QLatin1StringView(Carta::COMODIN);
    case Baraja::Poker:
    case Baraja::Sueca:
        return francesa(s);
    case Baraja::PokerYComodines:
        return francesa(s) || s == QLatin1StringView(Carta::COMODIN);
    case Baraja::Espanola:
        return espanola(s);
    case Baraja::Truco:
        return francesa(s) || espanola(s);
    case Baraja::PokerYEspanola:
        return francesa(s) || espanola(s) || s == QLatin1StringView(Carta::COMODIN);
    }
    return false;
}

bool esDecimal(const QString& s)
{
    // Four digits at most keep a later toInt from overflowing. The range test below also refuses
    // the digits of other scripts, which QChar::isDigit would let in.
    if (s.isEmpty() || s.size() > 4)
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool esValor(const QString& s, Baraja baraja)
{
    if (baraja == Baraja::Francesa || baraja == Baraja::EspanolaYFrancesa)
        return esDecimal(s);
    // One or two digits, no leading zero: "01" names no card the sprites draw.
    if (s.isEmpty() || s.size() > 2 || s.at(0) == u'0' || !esDecimal(s))
        return false;
    // The first digit is not 0 here, so v is 1 to 99 and only the upper bounds are left to test:
    // "13" passes for Poker and fails for Espanola.
    const int v = s.toInt();
    switch (baraja) {
    case Baraja::Poker:
    case Baraja::PokerYComodines:
    case Baraja::PokerYEspanola:
        return v <= 13;
    case Baraja::Espanola:
        return v <= 12;
    case Baraja::Sueca:
    case Baraja::Truco:
        return cuarenta(v);
    default:
        return false;
    }
}

bool leer(const QStringList& args, qsizetype i, Carta& carta, Formato formato)
{
    if (formato.campos < CAMPOS_PAR || i < 0 || i >= args.size())
        return false;
    const QString& palo = args.at(i);
    // This comes before the length check because such a trump may be the last field sent; value(i
    // + 1) then gives an empty string, where at(i + 1) would be out of range.
    if (formato.extra == Extra::Triunfo &&
        std::find(std::begin(TRIUNFOS_SIN_PALO), std::end(TRIUNFOS_SIN_PALO), palo) !=
            std::end(TRIUNFOS_SIN_PALO)) {
        carta = Carta(args.value(i + 1), palo);
        return true;
    }
    if (i + formato.campos > args.size())
        return false;
    const QString& valor = args.at(i + 1);
    // Tested ahead of the deck's rules, which would refuse both marks. Either one is enough, and
    // both fields are kept.
    if (formato.extra == Extra::Hueco && (palo == HUECO_PALO || valor == HUECO_VALOR)) {
        carta = Carta(valor, palo);
        return true;
    }
    const QString mazo = formato.campos >= CAMPOS_CARTA ? args.at(i + 2) : QStringLiteral("0");
    if (!esPalo(palo, formato.baraja) || !esValor(valor, formato.baraja) || !esDecimal(mazo))
        return false;
    carta = Carta(valor, palo, mazo);
    return true;
}

std::optional<Carta> cartaEn(const QStringList& args, qsizetype i, Formato formato, const char* mensaje)
{
    Carta c;
    if (leer(args, i, c, formato))
        return c;
    qCDebug(lcDealer) << mensaje << "card at" << i << "dropped: not a whole card of the deck";
    return std::nullopt;
}

bool leerODorso(const QStringList& args, qsizetype i, std::optional<Carta>& carta, Formato formato,
                const char* mensaje)
{
    // A back and a broken card both leave carta empty; only the returned bool tells them apart.
    if (i >= args.size()) {
        carta.reset();
        return true;
    }
    carta = cartaEn(args, i, formato, mensaje);
    return carta.has_value();
}

QList<Carta> leerLista(const QStringList& args, qsizetype desde, Formato formato)
{
    QList<Carta> cartas;
    if (desde < 0 || formato.campos < CAMPOS_PAR)
        return cartas;
    cartas.reserve((args.size() - desde) / formato.campos + 1);
    // A refused card still moves i by a whole card, so the ones after it stay aligned. With seven
    // fields, three to a card, i is 0, 3 and 6, and the lone field at 6 is dropped.
    for (qsizetype i = desde; i < args.size(); i += formato.campos) {
        Carta c;
        if (leer(args, i, c, formato))
            cartas.append(c);
        else
            qCDebug(lcDealer) << "card at" << i << "dropped: not a whole card of the deck";
    }
    return cartas;
}

QStringList aTexto(const QList<Carta>& cartas)
{
    QStringList t;
    t.reserve(cartas.size() * CAMPOS_CARTA);
    // The wire order puts the suit first, while Carta's constructor takes the value first.
    for (const Carta& c : cartas)
        t << c.palo << c.valor << c.mazo;
    return t;
}

} // namespace LectorCartas
