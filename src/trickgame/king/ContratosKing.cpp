/*
 * Maps table type texts, contract indexes and auction remarks to numbers and label keys, and
 * prices an offer. formaDeTipo gives the form by which etiquetaContrato picks one of three tables,
 * and its 0 matches none of them. The labels returned are keys and not display text, and the
 * tables are constant, so calls do not affect one another.
 */
#include "trickgame/king/ContratosKing.h"

#include <iterator>

namespace ContratosKing {

namespace {

// idioma: etiquetas contrato1Corto contrato2Corto contrato3Corto contrato4Corto contrato5Corto
// idioma: etiquetas contrato6Corto sint sint1 sint2 sint3 laMuestra
const char* const CONTRATO[] = {"contrato1Corto", "contrato2Corto", "contrato4Corto", "contrato3Corto",
                                "contrato5Corto", "contrato6Corto", "laMuestra",      "laMuestra",
                                "laMuestra",      "laMuestra"};
// Each table has as many entries as its form has hands, and the last four share one key: 3 + 4
// here, 1 + 4 in the five-hand table below.
const char* const CONTRATO_SS[] = {"sint1",     "sint2",     "sint3",    "laMuestra",
                                   "laMuestra", "laMuestra", "laMuestra"};
const char* const CONTRATO_S[] = {"sint", "laMuestra", "laMuestra", "laMuestra", "laMuestra"};

struct Observacion {
    const char* tipo;
    const char* clave;
};

// idioma: etiquetas leiPontos leiComienzo leiConsidera leiNulos leiOfrece leiOfertando leiPaso
// idioma: etiquetas leiRechazo leiGanar lei8nulos
const Observacion OBSERVACIONES[] = {
    {"PUNTOS", "leiPontos"}, {"BENEFICIARIO", "leiComienzo"}, {"CONSIDERANDO", "leiConsidera"},
    {"NULOS", "leiNulos"},   {"OFRECE", "leiOfrece"},         {"OFRECIENDO", "leiOfertando"},
    {"PASAR", "leiPaso"},    {"RECHAZAR", "leiRechazo"},      {"GANAR", "leiGanar"},
    {"8NULOS", "lei8nulos"},
};

// N is deduced from the array, so the bound follows the table when entries are added. Index 6 is
// the last one valid in the seven-hand table, and 7 gives an empty key.
template <std::size_t N> QString entrada(const char* const (&tabla)[N], int indice)
{
    if (indice < 0 || indice >= int(N))
        return {};
    return QString::fromLatin1(tabla[indice]);
}

} // namespace

int formaDeTipo(QStringView tipo)
{
    if (tipo == u"10" || tipo == u"Full")
        return 10;
    if (tipo == u"7")
        return 7;
    if (tipo == u"5")
        return 5;
    return 0;
}

std::optional<QString> etiquetaContrato(int forma, int contrato)
{
    switch (forma) {
    case 10:
        return entrada(CONTRATO, contrato);
    case 7:
        return entrada(CONTRATO_SS, contrato);
    case 5:
        return entrada(CONTRATO_S, contrato);
    default:
        return std::nullopt;
    }
}

QString etiquetaLeilao(QStringView tipo)
{
    // The comparison is exact, case included.
    for (const Observacion& o : OBSERVACIONES)
        if (tipo == QLatin1String(o.tipo))
            return QString::fromLatin1(o.clave);
    return {};
}

qint64 puntosOferta(qint64 oferta)
{
    // Both branches give zero or more: an offer of 3 is worth 75 and one of -2 is worth 150.
    return oferta < 0 ? -75 * oferta : 25 * oferta;
}

QString textoPuntos(qint64 oferta)
{
    // The sign of the offer does not show in the text: 3 and -1 both read "(75p)".
    return QStringLiteral("(%1p)").arg(puntosOferta(oferta));
}

} // namespace ContratosKing
