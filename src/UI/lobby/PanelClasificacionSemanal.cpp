#include "UI/lobby/PanelClasificacionSemanal.h"

#include "UI/Idioma.h"
#include "UI/lobby/PanelLobby.h"
#include "model/Ranking.h"
#include "platform/TextField.h"

PanelClasificacionSemanal::PanelClasificacionSemanal(platform::View* parent)
    : platform::View(QStringLiteral("panelClasificacion"), parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    filas_ = PanelLobby::cuerpo(
        this, QStringLiteral("filas"),
        QRectF(12, PanelLobby::ALTO_TITULO + 6, ANCHO - 24, ALTO - PanelLobby::ALTO_TITULO - 12));
    Idioma::registrar(this, &PanelClasificacionSemanal::etiquetar);
}

void PanelClasificacionSemanal::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("rankingSemanal"));
    dibujar();
}

void PanelClasificacionSemanal::addListeners()
{
    escuchando_ = true;
    Ranking::addEventListener(QString::fromLatin1(Ranking::EVENT_UPDATED), this,
                              [this](const platform::Event&) { dibujar(); });
}

void PanelClasificacionSemanal::removeListeners()
{
    escuchando_ = false;
    Ranking::removeListenersOf(this);
}

void PanelClasificacionSemanal::dibujar()
{
    QStringList lineas;
    const QList<RankingItem>& lista = Ranking::actual();
    for (int i = 0; i < lista.size() && i < PUESTOS_VISIBLES; ++i)
        lineas << QStringLiteral("%1. %2 — %3").arg(i + 1).arg(lista[i].nickname).arg(lista[i].points);
    if (lineas.isEmpty())
        lineas << Idioma::getEtiqueta("rankingVacio");
    // Nicknames are other players' texts: plain text only.
    filas_->setText(lineas.join(QLatin1Char('\n')));
}
