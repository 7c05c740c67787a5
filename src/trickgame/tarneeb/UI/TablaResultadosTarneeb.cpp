/*
 * Shows both partnerships' scores and works out the last hand's points from the totals alone. The
 * text fields are the only store: a hand result reads the old total from its field, moves it to
 * the first row, then writes the new total and the difference. That is why limpiar puts zeros
 * back, or an old total would count as the previous score. The labels are set by a method
 * registered with the language service, and the background follows the user's table colour at each
 * showing.
 */
#include "trickgame/tarneeb/UI/TablaResultadosTarneeb.h"

#include "UI/Idioma.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "trickgame/tarneeb/UI/HojaTarneeb.h"

#include <QPointer>

namespace {

// Spaces around the number are ignored; text that is empty or not a whole number counts as 0.
int entero(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TablaResultadosTarneeb::TablaResultadosTarneeb(platform::View* parent) : TablaPuntaje(parent)
{
    avisoSiguienteMano_ = new CountdownSiguienteMano();
    avisoSiguienteMano_->setName(QStringLiteral("avisoSiguienteMano"));
    // The text fields exist only after this call, so it must precede the zeros below and the
    // registration of etiquetar.
    HojaTarneeb::construir(this, {QStringLiteral("A"), QStringLiteral("B")}, avisoSiguienteMano_);
    avisoSiguienteMano_->setTimer(0);
    for (int c = 1; c <= 2; ++c)
        for (const QString& n :
             {QStringLiteral("campo%1_1"), QStringLiteral("campo%1_2"), QStringLiteral("total%1")})
            campo(n.arg(c))->setText(QStringLiteral("0"));
    setPos(SITIO);
    setVisible(false);
    Idioma::registrar(this, &TablaResultadosTarneeb::etiquetar);
}

platform::TextField* TablaResultadosTarneeb::campo(const QString& nombre) const
{
    return HojaTarneeb::campo(this, nombre);
}

void TablaResultadosTarneeb::etiquetar()
{
    // idioma: etiquetas puntos total pAnterior pActual
    campo(QStringLiteral("titulo"))->setText(Idioma::getEtiqueta(QStringLiteral("puntos")));
    campo(QStringLiteral("etiquetaTotalPartido"))->setText(Idioma::getEtiqueta(QStringLiteral("total")));
    campo(QStringLiteral("etiqueta1"))->setText(Idioma::getEtiqueta(QStringLiteral("pAnterior")));
    campo(QStringLiteral("etiqueta2"))->setText(Idioma::getEtiqueta(QStringLiteral("pActual")));
}

void TablaResultadosTarneeb::mostrar()
{
    // The same sheet serves hands and winners, so the place and scale left by mostrarGanadores are
    // undone here.
    setPos(SITIO);
    setScaleXY(1);
    TablaPuntaje::mostrar();
    // The answer may come after the sheet is gone: it then finds no background.
    if (!Usuario::configurado())
        return;
    QPointer<platform::View> fondo = child(QStringLiteral("fondo"));
    Usuario::getMeta(QStringLiteral("mesa"), [fondo](const std::optional<QString>& color) {
        // A colour for which the background has no state leaves it as it is.
        if (fondo && color && fondo->hasState(*color))
            fondo->gotoState(*color);
    });
}

void TablaResultadosTarneeb::mostrarGanadores()
{
    TablaPuntaje::mostrarGanadores();
    setPos(SITIO_GANADORES);
    // 246 / 236, about 1.04, which makes the sheet 10 units taller and widens it in proportion.
    const double escala = (HojaTarneeb::ALTO + 10) / HojaTarneeb::ALTO;
    setScaleXY(escala);
}

void TablaResultadosTarneeb::limpiar()
{
    TablaPuntaje::limpiar();
    for (int c = 1; c <= 2; ++c)
        for (const QString& n :
             {QStringLiteral("campo%1_1"), QStringLiteral("campo%1_2"), QStringLiteral("total%1")})
            campo(n.arg(c))->setText(QStringLiteral("0"));
}

void TablaResultadosTarneeb::cargarDatos(int segundos, int modo, const QVariantList& valores)
{
    if (modo == 0)
        return;
    avisoSiguienteMano_->setTimer(segundos);
    // A short list fills only the columns it has values for, and values past the second are
    // ignored.
    for (int k = 1; k <= 2 && k <= valores.size(); ++k) {
        // The old total must be read before its field is overwritten. With 20 on show and 27
        // arriving the rows become 20, 7 and 27; with 14 arriving they become 20, -6 and 14. The
        // same totals sent twice would turn the last hand into 0.
        const int anterior = entero(campo(QStringLiteral("total%1").arg(k))->text());
        const int total = entero(valores.at(k - 1).toString());
        campo(QStringLiteral("campo%1_1").arg(k))->setText(QString::number(anterior));
        campo(QStringLiteral("total%1").arg(k))->setText(QString::number(total));
        // The difference is taken in 64 bits because two int totals far apart could overflow an
        // int.
        campo(QStringLiteral("campo%1_2").arg(k))->setText(QString::number(qint64(total) - anterior));
    }
}
