/*
 * Converts between Carta objects and the flat string lists of the conga messages. The reading
 * methods differ in where the cards begin and how many fields each takes, and leave the checking
 * of suits and numbers to LectorCartas. The writing side flattens each card to suit, value and
 * deck. textoCorte builds the cut text for the views, and camposCorte splits and checks it again
 * before the dealer sends it.
 */
#include "conga/CongaNetMsg.h"

#include "core/net/LectorCartas.h"
#include "platform/Log.h"

namespace {

constexpr auto SEP = u'|';
constexpr auto NUEVA = "N";

void agregarCampos(QStringList& campos, const Carta& c)
{
    campos << c.palo << c.valor << c.mazo;
}

} // namespace

bool CongaNetMsg::esPalo(const QString& s)
{
    return LectorCartas::esPalo(s, LectorCartas::Baraja::EspanolaYFrancesa);
}

bool CongaNetMsg::esDecimal(const QString& s)
{
    return LectorCartas::esDecimal(s);
}

int CongaNetMsg::pasoDe(const QStringList& args, int desde)
{
    const int campoMazo = desde + 2;
    // In suit, 7, 0 the third field is numeric, so the step is 3; in suit, 7, suit, 4 it is a
    // letter, so the step is 2. A single card without a deck has no third field and also gives 2.
    return campoMazo < args.size() && esDecimal(args.at(campoMazo)) ? 3 : 2;
}

QList<Carta> CongaNetMsg::leerCartas(const QStringList& args, int desde, int paso)
{
    return LectorCartas::leerLista(args, desde, {LectorCartas::Baraja::EspanolaYFrancesa, paso});
}

QList<Carta> CongaNetMsg::leerReparto(const QStringList& args)
{
    return leerCartas(args, 0, pasoDe(args, 0));
}

QList<Carta> CongaNetMsg::leerJuegoExpuesto(const QStringList& args)
{
    const int paso = args.size() >= 5 ? pasoDe(args, 2) : 2;
    return leerCartas(args, 2, paso);
}

QList<Carta> CongaNetMsg::leerColocadas(const QStringList& args)
{
    QList<Carta> lista;
    if (args.size() <= 2)
        return lista;
    // Index 5 is the third field of the first card: its deck in a group of four, its marker in a
    // group of three. Seven arguments are the three leading ones plus one full group of four.
    const int grupo = args.size() >= 7 && esDecimal(args.at(5)) ? 4 : 3;
    for (qsizetype i = 3; i < args.size(); i += grupo) {
        if (i + grupo > args.size()) {
            qCDebug(lcDealer) << "1015: incomplete last card dropped at" << i;
            break;
        }
        // The card's own fields, then the new-card marker.
        Carta c;
        // The step excludes the marker. A card that cannot be read costs only itself, as the loop
        // still moves on by a whole group.
        if (!LectorCartas::leer(args, i, c, {LectorCartas::Baraja::EspanolaYFrancesa, grupo - 1})) {
            qCDebug(lcDealer) << "1015: card at" << i << "dropped";
            continue;
        }
        c.nueva = args.at(i + grupo - 1) == QLatin1StringView(NUEVA);
        lista.append(c);
    }
    return lista;
}

int CongaNetMsg::reenganches(const QStringList& params)
{
    bool ok = false;
    const int n = params.value(OPCION_REENGANCHES).toInt(&ok);
    // Negative counts are treated like text that is no number: -1 gives 0, 2 stays 2, and 7 is cut
    // to 3.
    if (!ok || n < 0)
        return 0;
    return std::min(n, MAX_REENGANCHES);
}

bool CongaNetMsg::comodines(const QStringList& params)
{
    return params.value(OPCION_COMODINES) == u"1";
}

QString CongaNetMsg::textoCorte(const Carta& corte, const QList<QList<Carta>>& juegos,
                                const QList<Carta>& mano)
{
    QStringList campos;
    agregarCampos(campos, corte);
    // Set by a card, not by a list, so melds that are all empty count as no melds and the closing
    // separator is still added.
    bool hayJuegos = false;
    for (const QList<Carta>& j : juegos) {
        for (const Carta& c : j) {
            agregarCampos(campos, c);
            hayJuegos = true;
        }
    }
    for (const Carta& c : mano)
        agregarCampos(campos, c);
    QString texto = campos.join(SEP);
    // Without melds each card is followed by the separator, the last one too.
    if (!hayJuegos)
        texto += SEP;
    return texto;
}

QStringList CongaNetMsg::camposCorte(const QString& texto)
{
    QStringList campos = texto.split(SEP);
    // The first form ends with the separator: one empty field after the last card.
    qsizetype n = campos.size();
    // Only the count leaves out the closing empty field; the list keeps it, so joining the fields
    // again gives the same text.
    if (n > 0 && campos.last().isEmpty())
        --n;
    if (n < 3 || n % 3 != 0) {
        qCDebug(lcDealer) << "cut text refused: not whole cards";
        return {};
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QString& f = campos.at(i);
        // The position within the triple decides the test: fields 0 and 3 must be suits, fields 1,
        // 2, 4 and 5 numbers.
        if (!(i % 3 == 0 ? esPalo(f) : esDecimal(f))) {
            qCDebug(lcDealer) << "cut text refused: field" << i;
            return {};
        }
    }
    return campos;
}

QStringList CongaNetMsg::aCampos(const QList<Carta>& cartas)
{
    QStringList campos;
    campos.reserve(cartas.size() * 3);
    for (const Carta& c : cartas)
        agregarCampos(campos, c);
    return campos;
}
