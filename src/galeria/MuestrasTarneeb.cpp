/*
 * Shows the Tarneeb family's bidding windows and score sheets with fixed values. Windows are
 * labelled first, then given their limits or current bid, and shown last; sheets are filled before
 * mostrar. The labels are written here because the sheet has no game to supply them.
 */
#include "galeria/MuestrasTarneeb.h"

#include "galeria/Galeria.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/tarneeb/UI/TablaResultadosTarneeb.h"
#include "trickgame/tarneeb/UI/VentanaSeleccionManosTarneeb.h"
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"
#include "trickgame/tarneeb/syrian/UI/TablaResultados400.h"
#include "trickgame/tarneeb/syrian/UI/VentanaSeleccionManos400.h"

#include <QVariantList>

void MuestrasTarneeb::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Tarneeb"));
    auto* manos = new VentanaSeleccionManosTarneeb();
    // Both limits are included, so each bid button gets its own number.
    for (int n = VentanaSeleccionManosTarneeb::MIN_BID; n <= VentanaSeleccionManosTarneeb::MAX_BID; ++n)
        manos->boton(n)->etiquetar(QString::number(n));
    manos->botonPasar()->etiquetar(QStringLiteral("Pass"));
    // By the captions, the value is the bid to beat: 8 is captioned as over 8, and the 4 given to
    // the next window as from 5.
    manos->setMinimum(8);
    manos->mostrar();
    g.celda("VentanaSeleccionManosTarneeb/8", "VentanaSeleccionManosTarneeb · sobre 8", manos,
            QSizeF(420, 190), true);

    auto* v400 = new VentanaSeleccionManos400();
    const char* puntos[] = {"(2p)",  "(3p)",  "(4p)",  "(10p)", "(12p)", "(14p)",
                            "(16p)", "(27p)", "(30p)", "(33p)", "(36p)", "(win)"};
    // Twelve labels serve bids 2 to 13, hence the offset of 2: bid 7 takes "(14p)" and bid 13
    // takes "(win)".
    for (int n = 2; n <= 13; ++n)
        v400->boton(n)->etiquetar(QString::number(n), QLatin1String(puntos[n - 2]));
    v400->setMinimum(4);
    v400->mostrar();
    g.celda("VentanaSeleccionManos400/5", "VentanaSeleccionManos400 · desde 5", v400, QSizeF(420, 190), true);

    auto* egipcia = new VentanaSeleccionTriunfoTarneebEgypt();
    egipcia->etiquetar();
    egipcia->setup(8, QStringLiteral("C"), true);
    egipcia->mostrar();
    g.celda("VentanaSeleccionTriunfoTarneebEgypt/8C",
            "VentanaSeleccionTriunfoTarneebEgypt · 8 corazones, doblar", egipcia, QSizeF(370, 240), true);

    auto* hoja = new TablaResultadosTarneeb();
    hoja->cargarDatos(10, 1, {5, 0});
    // The second pair holds the score in the caption, 12 to 7; it is not added to the 5 and 0
    // before it.
    hoja->cargarDatos(10, 1, {12, 7});
    hoja->mostrar();
    g.celda("TablaResultadosTarneeb", "TablaResultadosTarneeb · 12 a 7", hoja, QSizeF(300, 260), true);

    auto* hoja400 = new TablaResultados400();
    hoja400->etiquetar();
    // Odd seats lose s and even seats gain 2 * s, so both signs appear: seat 1 goes from 3 by -1
    // to 2, seat 4 from 12 by 8 to 20. The total repeats the expression of the middle column, so
    // the two must change together.
    for (int s = 1; s <= 4; ++s) {
        hoja400->getPrev(s)->setText(QString::number(s * 3));
        hoja400->getActual(s)->setText(QString::number(s % 2 ? -s : 2 * s));
        hoja400->getTotal(s)->setText(QString::number(s * 3 + (s % 2 ? -s : 2 * s)));
    }
    hoja400->mostrar();
    g.celda("TablaResultados400", "TablaResultados400 · cuatro asientos", hoja400, QSizeF(400, 260), true);
}
