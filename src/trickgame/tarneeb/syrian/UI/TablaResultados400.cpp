/*
 * Keeps one score column per seat and updates it from player rows. The text fields themselves are
 * the only store of the scores: new values are worked out from the numbers read back from them.
 * cargarFilas adds a hand to the totals, and setTotales then replaces the totals with given ones
 * and recomputes the previous column. Rows are matched to columns through the seat that the table
 * area gives for the player.
 */
#include "trickgame/tarneeb/syrian/UI/TablaResultados400.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/Idioma.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "trickgame/tarneeb/UI/HojaTarneeb.h"

namespace {

// A missing field, an empty text or one that is not a whole number counts as 0, so the sums always
// have a value to start from.
qint64 entero(const platform::TextField* t)
{
    bool ok = false;
    const qint64 n = t ? t->text().trimmed().toLongLong(&ok) : 0;
    return ok ? n : 0;
}

void escribir(platform::TextField* t, qint64 n)
{
    if (t)
        t->setText(QString::number(n));
}

} // namespace

TablaResultados400::TablaResultados400(platform::View* parent) : TablaPuntaje(parent)
{
    avisoSiguienteMano_ = new CountdownSiguienteMano();
    avisoSiguienteMano_->setName(QStringLiteral("avisoSiguienteMano"));
    // The headings point at the seats: the user below, opposite, right and left.
    HojaTarneeb::construir(this,
                           {QStringLiteral("\u25BC"), QStringLiteral("\u25B2"), QStringLiteral("\u25B6"),
                            QStringLiteral("\u25C0")},
                           avisoSiguienteMano_);
    // etiquetar needs the title and label fields that construir has just made, so the registration
    // follows it.
    Idioma::registrar(this, &TablaResultados400::etiquetar);
    avisoSiguienteMano_->setTimer(0);
    for (int s = 1; s <= COLUMNAS; ++s)
        for (platform::TextField* t : {getPrev(s), getActual(s), getTotal(s)})
            escribir(t, 0);
    setPos(SITIO);
    setVisible(false);
}

// Fields are found by name: seat 2 has campo2_1 for the previous total, campo2_2 for the hand and
// total2 for the match. The names must match those HojaTarneeb gives them.
platform::TextField* TablaResultados400::getPrev(int puesto) const
{
    return HojaTarneeb::campo(this, QStringLiteral("campo%1_1").arg(puesto));
}

platform::TextField* TablaResultados400::getActual(int puesto) const
{
    return HojaTarneeb::campo(this, QStringLiteral("campo%1_2").arg(puesto));
}

platform::TextField* TablaResultados400::getTotal(int puesto) const
{
    return HojaTarneeb::campo(this, QStringLiteral("total%1").arg(puesto));
}

void TablaResultados400::etiquetar()
{
    // idioma: etiquetas puntos pAnterior pActual Total
    HojaTarneeb::campo(this, QStringLiteral("titulo"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("puntos")));
    HojaTarneeb::campo(this, QStringLiteral("etiqueta1"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("pAnterior")));
    HojaTarneeb::campo(this, QStringLiteral("etiqueta2"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("pActual")));
    HojaTarneeb::campo(this, QStringLiteral("etiquetaTotalPartido"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("Total")));
}

void TablaResultados400::limpiar()
{
    TablaPuntaje::limpiar();
    for (int s = 1; s <= COLUMNAS; ++s)
        for (platform::TextField* t : {getPrev(s), getActual(s), getTotal(s)})
            escribir(t, 0);
}

void TablaResultados400::mostrar()
{
    // Position and scale are set again at each showing because mostrarGanadores changes both.
    setPos(SITIO);
    setScaleXY(1);
    TablaPuntaje::mostrar();
}

void TablaResultados400::mostrarGanadores()
{
    TablaPuntaje::mostrarGanadores();
    setScaleXY((HojaTarneeb::ALTO + 10) / HojaTarneeb::ALTO);
    setPos(SITIO_GANADORES);
}

int TablaResultados400::puestoDe(Jugador* jugador) const
{
    LayoutParticularJuego* area = layout();
    // A null player or a sheet without a table area gives 0, which fails the range test below just
    // like a seat beyond the four columns.
    const int puesto = area && jugador ? area->puestoDe(jugador) : 0;
    if (puesto < 1 || puesto > COLUMNAS) {
        qCDebug(lcFamily) << "score sheet row skipped: the player has no seat here";
        return 0;
    }
    return puesto;
}

void TablaResultados400::cargarDatos(int segundos, int, const QVariantList&)
{
    // Hand results reach this sheet as player rows (cargarFilas); only the countdown applies.
    avisoSiguienteMano_->setTimer(segundos);
}

void TablaResultados400::cargarFilas(int segundos, const QList<Fila>& filas)
{
    // Set outside the loop, so the countdown starts even when there are no rows or none has a
    // seat.
    avisoSiguienteMano_->setTimer(segundos);
    for (const Fila& f : filas) {
        const int s = puestoDe(f.first);
        if (!s)
            continue;
        // The old total is read before it is overwritten. With a total of 40 and a hand of 5 the
        // column becomes 40, 5 and 45. Each call adds again, so a hand's rows must be loaded once.
        const qint64 anterior = entero(getTotal(s));
        escribir(getPrev(s), anterior);
        escribir(getActual(s), f.second);
        escribir(getTotal(s), anterior + f.second);
    }
}

void TablaResultados400::setTotales(const QList<Fila>& filas)
{
    for (const Fila& f : filas) {
        const int s = puestoDe(f.first);
        if (!s)
            continue;
        escribir(getTotal(s), f.second);
        // Works back from the new total: 50 with a hand of 5 gives 45 as the previous total. The
        // hand's points must already be in the column, so this belongs after cargarFilas; rows
        // loaded later would be added on top of the new total.
        escribir(getPrev(s), qint64(f.second) - entero(getActual(s)));
    }
}
