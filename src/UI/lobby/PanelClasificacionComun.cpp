#include "UI/lobby/PanelClasificacionComun.h"

#include "UI/Idioma.h"
#include "UI/lobby/PanelLobby.h"
#include "platform/TextField.h"

#include <QJsonObject>

PanelClasificacionComun::PanelClasificacionComun(const QString& nombre, platform::View* parent)
    : platform::View(nombre, parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    filas_ = PanelLobby::cuerpo(
        this, QStringLiteral("filas"),
        QRectF(12, PanelLobby::ALTO_TITULO + 6, ANCHO - 24, ALTO - PanelLobby::ALTO_TITULO - 12));
    Idioma::registrar(this, &PanelClasificacionComun::etiquetar);
}

void PanelClasificacionComun::etiquetar()
{
    dibujar();
}

void PanelClasificacionComun::cargarDatos(const std::optional<QJsonArray>& lista)
{
    // No list held: the panel keeps what it shows (the web build's lists come from its page).
    if (!lista)
        return;
    lineas_.clear();
    cantidad_ = 0;
    for (const QJsonValue& v : *lista) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        ++cantidad_;
        if (lineas_.size() >= PUESTOS_VISIBLES)
            continue;
        const QJsonValue puesto = o.value(QLatin1String("posicion_ranking"));
        const QString textoPuesto =
            puesto.isDouble() ? QString::number(puesto.toInteger()) : puesto.toString();
        lineas_ << textoPuesto.left(6) + QStringLiteral(". ") +
                       o.value(QLatin1String("nick")).toString().left(24);
    }
    dibujar();
}

void PanelClasificacionComun::dibujar()
{
    // Nicknames are other players' texts: plain text only.
    filas_->setText(lineas_.isEmpty() ? Idioma::getEtiqueta("rankingVacio")
                                      : lineas_.join(QLatin1Char('\n')));
}
