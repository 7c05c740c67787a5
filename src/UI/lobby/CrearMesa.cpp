/*
 * Opens and closes the create-table form over a backdrop that fills the stage. cargarValores must
 * have run before mostrar, as the form's defaults build on the rows it sets up.
 */
#include "UI/lobby/CrearMesa.h"

#include "UI/botones/BotonComun.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "config/Usuario.h"
#include "platform/DisplayConstants.h"
#include "platform/Stage.h"

#include <QPainter>

namespace E = platform::ViewEvents;

CrearMesa::CrearMesa(platform::View* parent) : platform::View(QStringLiteral("crearMesa"), parent)
{
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    const QRectF todo(0, 0, platform::display::STAGE_WIDTH, platform::display::STAGE_HEIGHT);
    fondo_->setPainter(todo, [todo](QPainter& p) { p.fillRect(todo, PaletaUI::fondoNegro()); });
    // A press beside the form takes the focus from its inputs; off the stage there is no focus to
    // clear.
    fondo_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) {
        if (platform::Stage* s = platform::Stage::of(this))
            s->setFocusedView(nullptr);
    });
    gral_ = new CrearMesaGeneral(this);
    gral_->setPos((todo.width() - CrearMesaGeneral::ANCHO) / 2, (todo.height() - CrearMesaGeneral::ALTO) / 2);
    gral_->botonCancelar()->addEventListener(E::CLICK, this, [this](const platform::Event&) { esconder(); });
    setVisible(false);
}

void CrearMesa::cargarValores()
{
    gral_->cargarValores();
}

void CrearMesa::mostrar()
{
    setVisible(true);
    bringToFront();
    // This resets the form to its defaults, so stored settings have to be applied afterwards or
    // they would be overwritten.
    gral_->agregarListeners();
    if (!Usuario::configurado())
        return;
    if (const std::optional<QString> guardado =
            Usuario::getMeta(QString::fromLatin1(Usuario::META_PARAMETROS_CREAR_MESA)))
        gral_->cargarParametrosGuardados(*guardado);
}

void CrearMesa::esconder()
{
    // Without an opening there are no listeners to take off.
    if (!isVisible())
        return;
    setVisible(false);
    gral_->sacarListeners();
}
