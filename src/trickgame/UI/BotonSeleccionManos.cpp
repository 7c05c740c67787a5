/*
 * A button with resting, hover and disabled faces, a label and an optional small description. The
 * constructor registers the faces, builds both text fields and ends in habilitar, which picks the
 * face and connects or drops the hover listeners. Texts are kept in members and written by
 * escribir alone, which runs again after each change of face, label or enabled state.
 */
#include "trickgame/UI/BotonSeleccionManos.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {

// Names this class's own hover listeners, so habilitar can remove exactly those.
const QByteArray CLAVE_ENCIMA("botonSeleccionManos");

// A disabled face: the resting face, greyed and sunk into the window.
void caraDeshabilitada(QPainter& p, const QRectF& r)
{
    // Opacity returns to 1 before the dark veil is painted, or the veil would be faded as well.
    // The veil stops 3 pixels above the bottom edge.
    p.setOpacity(0.45);
    DibujoUI::caraConmutable(p, r, VisualBoton::Normal, false);
    p.setOpacity(1);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(DibujoUI::redondeado(r.adjusted(0, 0, 0, -3), 7), QColor(0, 0, 0, 70));
}

} // namespace

BotonSeleccionManos::BotonSeleccionManos(const QString& name, QSizeF tamano, platform::View* parent)
    : View(name, parent)
{
    const QRectF caja(QPointF(), tamano);
    // The faces are drawn to size, so the size is part of the key: a 60 by 40 button uses
    // "BotonSeleccionManos/60x40/normal".
    const QString clave =
        QStringLiteral("BotonSeleccionManos/%1x%2/").arg(tamano.width()).arg(tamano.height());
    ArteUI::estado(this, QStringLiteral("normal"), caja, clave + QStringLiteral("normal"),
                   [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Normal, false); });
    ArteUI::estado(this, QStringLiteral("rollOver"), caja, clave + QStringLiteral("rollOver"),
                   [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Encima, false); });
    ArteUI::estado(this, QStringLiteral("disable"), caja, clave + QStringLiteral("disable"),
                   [caja](QPainter& p) { caraDeshabilitada(p, caja); });
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_BOTON + 1;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this,
                               QRectF(0, 0, tamano.width(), tamano.height() - 3), f);
    // The same format is reused, so the description keeps the label's centring and shadow.
    f.tamanio = 9;
    f.negrita = false;
    f.color = PaletaUI::textoTenue();
    descripcion_ = TextoUI::crear(QStringLiteral("descripcion"), this,
                                  QRectF(0, tamano.height() - 15, tamano.width(), 12), f);
    // The texts ignore the mouse, so the button itself, with the whole box as hit area, receives
    // it.
    for (platform::View* v :
         {static_cast<platform::View*>(etiqueta_), static_cast<platform::View*>(descripcion_)})
        v->setMouseEnabled(false);
    setHitArea(caja);
    habilitar(true);
}

void BotonSeleccionManos::etiquetar(const QString& etiqueta, const QString& descripcion)
{
    textoEtiqueta_ = etiqueta;
    textoDescripcion_ = descripcion;
    escribir();
}

void BotonSeleccionManos::habilitar(bool on)
{
    // Removing first, in both cases, keeps a repeated habilitar(true) from stacking listeners.
    removeEventListener(platform::ViewEvents::MOUSE_OVER, this, CLAVE_ENCIMA);
    removeEventListener(platform::ViewEvents::MOUSE_OUT, this, CLAVE_ENCIMA);
    if (on) {
        addEventListener(
            platform::ViewEvents::MOUSE_OVER, this,
            [this](const platform::Event&) {
                // The texts are written again after the change of state, here and on the way out.
                gotoState(QStringLiteral("rollOver"));
                escribir();
            },
            platform::Hold::Weak, CLAVE_ENCIMA);
        addEventListener(
            platform::ViewEvents::MOUSE_OUT, this,
            [this](const platform::Event&) {
                gotoState(QStringLiteral("normal"));
                escribir();
            },
            platform::Hold::Weak, CLAVE_ENCIMA);
    }
    gotoState(on ? QStringLiteral("normal") : QStringLiteral("disable"));
    setHandCursor(on);
    // Must be set before escribir, which takes the label's opacity from it.
    habilitado = on;
    escribir();
}

void BotonSeleccionManos::escribir()
{
    if (etiqueta_) {
        etiqueta_->setText(textoEtiqueta_);
        etiqueta_->setAlpha(habilitado ? 1.0 : 0.45);
        // With a description the label makes room above it.
        etiqueta_->setY(textoDescripcion_.isEmpty() ? 0 : -6);
    }
    if (descripcion_) {
        descripcion_->setText(textoDescripcion_);
        descripcion_->setVisible(!textoDescripcion_.isEmpty());
    }
}
