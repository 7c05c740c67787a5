#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// King's label tables: the contract of a hand by the match's form, the remark of an auction step,
// and what an offer is worth. Pure lookups; none of them reads past its table.
namespace ContratosKing {

// The number of hands of a table type text: "10" or "Full" 10, "7" 7, "5" 5; 0 for anything else
// (a table without the option included).
int formaDeTipo(QStringView tipo);

// The label key of contract `contrato` in the form's table: an empty key past the table's end or
// below its start; nothing when the form has no table (the label is then left as it was).
std::optional<QString> etiquetaContrato(int forma, int contrato);

// The label key of an auction remark kind ("PUNTOS" "leiPontos", ...); empty for an unknown kind.
QString etiquetaLeilao(QStringView tipo);

// An offer's points: 25 a trick for a positive bid, 75 a trick for a negative one. Wide enough
// for any bid the server may send.
qint64 puntosOferta(qint64 oferta);

// "(75p)": the description of a bid on the auction buttons and the marker's "75p" without brackets.
QString textoPuntos(qint64 oferta);

} // namespace ContratosKing
