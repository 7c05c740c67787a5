#include "core/net/LectorCartas.h"

#include "platform/Log.h"

namespace LectorCartas {

bool esPalo(const QString& s, Baraja baraja)
{
    for (const char* p : {Carta::PICA, Carta::CORAZON, Carta::TREBOL, Carta::DIAMANTE, Carta::COMODIN})
        if (s == QLatin1StringView(p))
            return true;
    if (baraja == Baraja::Francesa)
        return false;
    for (const char* p : {Carta::ORO, Carta::ESPADA, Carta::BASTO})
        if (s == QLatin1StringView(p))
            return true;
    return false;
}

bool esDecimal(const QString& s)
{
    if (s.isEmpty() || s.size() > 4)
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool leer(const QStringList& args, qsizetype i, Carta& carta, Formato formato)
{
    if (formato.campos < 2 || i < 0 || i + formato.campos > args.size())
        return false;
    const QString& palo = args.at(i);
    const QString& valor = args.at(i + 1);
    const QString mazo = formato.campos >= CAMPOS_CARTA ? args.at(i + 2) : QStringLiteral("0");
    if (!esPalo(palo, formato.baraja) || !esDecimal(valor) || !esDecimal(mazo))
        return false;
    carta = Carta(valor, palo, mazo);
    return true;
}

QList<Carta> leerLista(const QStringList& args, qsizetype desde, Formato formato)
{
    QList<Carta> cartas;
    if (desde < 0 || formato.campos < 2)
        return cartas;
    cartas.reserve((args.size() - desde) / formato.campos + 1);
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
    for (const Carta& c : cartas)
        t << c.palo << c.valor << c.mazo;
    return t;
}

} // namespace LectorCartas
