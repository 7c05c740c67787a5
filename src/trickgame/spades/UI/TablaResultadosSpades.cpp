#include "trickgame/spades/UI/TablaResultadosSpades.h"

#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/TextField.h"

TablaResultadosSpades::TablaResultadosSpades(platform::View* parent) : TablaPuntaje(parent) {}

void TablaResultadosSpades::etiquetar() {}

void TablaResultadosSpades::limpiar()
{
    TablaPuntaje::limpiar();
    anterior_.fill(0);
}

platform::TextField* TablaResultadosSpades::getPrev(int c) const
{
    return child<platform::TextField>(QStringLiteral("campo%1_1").arg(c));
}

platform::TextField* TablaResultadosSpades::getActual(int c) const
{
    return child<platform::TextField>(QStringLiteral("campo%1_2").arg(c));
}

platform::TextField* TablaResultadosSpades::getTotal(int c) const
{
    return child<platform::TextField>(QStringLiteral("total%1").arg(c));
}

void TablaResultadosSpades::mostrar()
{
    setPos(SITIO);
    TablaPuntaje::mostrar();
}

void TablaResultadosSpades::mostrarGanadores()
{
    TablaPuntaje::mostrarGanadores();
}

void TablaResultadosSpades::setPuntosTimer(int, const QStringList&, const QStringList&) {}

void TablaResultadosSpades::setPuntos(const QStringList&, const QStringList&) {}

void TablaResultadosSpades::setMode(int asientos)
{
    tag1_ = asientos == 2 ? QStringLiteral("ini_s") : QStringLiteral("ini_ns");
    tag2_ = asientos == 2 ? QStringLiteral("ini_n") : QStringLiteral("ini_eo");
    etiquetar();
}
