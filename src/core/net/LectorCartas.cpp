#include "core/net/LectorCartas.h"

#include "platform/Log.h"

namespace {

bool esPalo(const QString& s)
{
    return s == QLatin1StringView(Carta::PICA) || s == QLatin1StringView(Carta::CORAZON) ||
           s == QLatin1StringView(Carta::TREBOL) || s == QLatin1StringView(Carta::DIAMANTE) ||
           s == QLatin1StringView(Carta::COMODIN);
}

} // namespace

namespace LectorCartas {

bool esDecimal(const QString& s)
{
    if (s.isEmpty() || s.size() > 4)
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool leer(const QStringList& args, qsizetype i, Carta& carta)
{
    if (i < 0 || i + CAMPOS_CARTA > args.size())
        return false;
    const QString& palo = args.at(i);
    const QString& valor = args.at(i + 1);
    const QString& mazo = args.at(i + 2);
    if (!esPalo(palo) || !esDecimal(valor) || !esDecimal(mazo))
        return false;
    carta = Carta(valor, palo, mazo);
    return true;
}

QList<Carta> leerLista(const QStringList& args, qsizetype desde)
{
    QList<Carta> cartas;
    if (desde < 0)
        return cartas;
    cartas.reserve((args.size() - desde) / CAMPOS_CARTA + 1);
    for (qsizetype i = desde; i < args.size(); i += CAMPOS_CARTA) {
        Carta c;
        if (leer(args, i, c))
            cartas.append(c);
        else
            qCDebug(lcDealer) << "card at" << i << "dropped: not a whole, known card";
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
