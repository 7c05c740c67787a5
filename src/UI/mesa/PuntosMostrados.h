#pragma once

#include <QString>
#include <QStringView>

// Points on the score sheets and markers. A sheet sums rows the server wrote and a marker adds
// each hand to what it shows, so whatever the rows hold, the sums are made wide and what is shown
// is held to the range of a score: no run of rows can overflow or wrap round to a negative total.
namespace PuntosMostrados {

// The integer of a text (a row the server wrote, or a field already shown) within the range of a
// score; a text that is no integer reads 0.
int leer(QStringView texto);
// A sum held to the range of a score.
int acotar(qint64 suma);
// The sum as shown.
QString texto(qint64 suma);

} // namespace PuntosMostrados
