/*
 * Shows a tab in one of two frames and keeps the label's colour in step with the frame. The
 * changes of frame made here go through mostrar(), whether they come from the owner's selection or
 * from the pointer. presionado_ decides whether the pointer has a say, and the hover listeners
 * exist only after the first arrival on the stage.
 */
#include "UI/botones/BotonPestana.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;
using platform::Event;

BotonPestana::BotonPestana(const QString& name, const QSizeF& tamanio, platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(QPointF(0, 0), tamanio);
    ArteUI::estado(this, QString::fromLatin1(NORMAL), caja, QStringLiteral("pestana/normal"),
                   [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Normal, true); });
    // The hover frame is drawn with the selected face, so a hovered tab looks like the chosen one;
    // only presionado_ tells them apart.
    ArteUI::estado(
        this, QString::fromLatin1(ROLL_OVER), caja, QStringLiteral("pestana/elegida"),
        [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Seleccionado, true); });
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, caja.adjusted(6, 0, -6, 0), f);
    setHandCursor(true);
    setMouseChildren(false);
    addEventListener(E::ADDED_TO_STAGE, this, [this](const Event&) { alPonerseEnPantalla(); });
}

void BotonPestana::seleccionar()
{
    presionado_ = true;
    mostrar(ROLL_OVER);
}

void BotonPestana::deseleccionar()
{
    // The tab goes to normal even with the pointer still over it; the next roll-over lights it
    // again.
    presionado_ = false;
    mostrar(NORMAL);
}

void BotonPestana::etiquetar(const QString& texto)
{
    textoEtiqueta_ = texto;
    // Rewrites the label in the current frame; any state other than "rollOver" counts as normal.
    mostrar(currentState() == QLatin1String(ROLL_OVER) ? ROLL_OVER : NORMAL);
}

void BotonPestana::mostrar(const char* cuadro)
{
    // Compares the characters, since equal names need not share a pointer.
    const bool encendida = QLatin1String(cuadro) == QLatin1String(ROLL_OVER);
    gotoState(QString::fromLatin1(cuadro));
    etiqueta_->setTextColor(encendida ? PaletaUI::textoOscuro() : PaletaUI::textoTenue());
    etiqueta_->setHtmlText(textoEtiqueta_);
}

void BotonPestana::alPonerseEnPantalla()
{
    // Without this, a tab put back on the stage would gain a second pair of hover listeners.
    if (mostrado_)
        return;
    mostrado_ = true;
    addEventListener(E::ROLL_OVER, this, [this](const Event&) {
        if (!presionado_)
            mostrar(ROLL_OVER);
    });
    addEventListener(E::ROLL_OUT, this, [this](const Event&) {
        if (!presionado_)
            mostrar(NORMAL);
    });
}
