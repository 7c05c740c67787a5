/*
 * Implements a choice button made of stacked faces: normal, hover highlight, selected fill and
 * label. Selection has no flag of its own; the visibility of the fill is the state, and the other
 * methods read or change it. A click does not select by itself, so the owner calls elegirEn to
 * keep one choice per group.
 */
#include "UI/lobby/BotonCrearMesa.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

namespace E = platform::ViewEvents;

BotonCrearMesa::BotonCrearMesa(const QString& name, double ancho, platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(0, 0, ancho, ALTO);
    // The width is part of each art key, so buttons of different widths do not share a key: 60
    // gives "botonCrearMesa/cara60".
    const QString medida = QString::number(ancho);
    ArteUI::pintar(this, caja, QStringLiteral("botonCrearMesa/cara") + medida,
                   [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Normal, false); });
    resalte_ = new platform::View(QStringLiteral("resalte"), this);
    ArteUI::pintar(resalte_, caja, QStringLiteral("botonCrearMesa/resalte") + medida,
                   [caja](QPainter& p) { DibujoUI::caraConmutable(p, caja, VisualBoton::Encima, false); });
    resalte_->setVisible(false);
    relleno_ = new platform::View(QStringLiteral("relleno"), this);
    ArteUI::pintar(relleno_, caja, QStringLiteral("botonCrearMesa/relleno") + medida, [caja](QPainter& p) {
        DibujoUI::caraConmutable(p, caja, VisualBoton::Seleccionado, false);
    });
    relleno_->setVisible(false);
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, caja.adjusted(2, 0, -2, 0), f);
    setMouseChildren(false);
    setHandCursor(true);
    // A selected button shows no highlight when the pointer enters it.
    addEventListener(E::ROLL_OVER, this,
                     [this](const platform::Event&) { resalte_->setVisible(!isSeleccionado()); });
    addEventListener(E::ROLL_OUT, this, [this](const platform::Event&) { resalte_->setVisible(false); });
    // This sets the label's colour and the cursor for the initial unselected state.
    deseleccionar();
}

void BotonCrearMesa::etiquetar(const QString& texto)
{
    etiqueta_->setText(texto);
}

void BotonCrearMesa::seleccionar()
{
    relleno_->setVisible(true);
    resalte_->setVisible(false);
    etiqueta_->setTextColor(QColor::fromRgb(COLOR_SELECCIONADO));
    setHandCursor(false);
}

void BotonCrearMesa::deseleccionar()
{
    relleno_->setVisible(false);
    etiqueta_->setTextColor(QColor::fromRgb(COLOR_LIBRE));
    setHandCursor(true);
}

bool BotonCrearMesa::isSeleccionado() const
{
    // Visibility is asked relative to the button, so hiding the button or its panel does not make
    // it count as unselected.
    return relleno_->isVisibleTo(this);
}

// The whole group is cleared first, since the chosen button is normally one of its members and
// would otherwise lose its selection again. A null choice just leaves the group with nothing
// selected. The list itself must not hold null pointers.
void BotonCrearMesa::elegirEn(const QList<BotonCrearMesa*>& grupo, BotonCrearMesa* elegido)
{
    for (BotonCrearMesa* b : grupo)
        b->deseleccionar();
    if (!elegido)
        return;
    elegido->seleccionar();
    // The choice also takes the focus from whichever view had it, when the button is on a stage.
    if (platform::Stage* s = platform::Stage::of(elegido))
        s->setFocusedView(nullptr);
}
