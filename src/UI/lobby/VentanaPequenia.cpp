/*
 * Gives small windows their common base: a centred panel in the table's colour over a dimmed
 * stage, a title and a close button. Derived windows add their fields with texto, find them again
 * by name with campo, and end through cerrar, which detaches the window and has it deleted.
 */
#include "UI/lobby/VentanaPequenia.h"

#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/ventanas/ColorMesa.h"
#include "platform/DisplayConstants.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>

VentanaPequenia::VentanaPequenia(const QString& nombre, const QSizeF& tamanio, platform::View* parent)
    : platform::View(nombre, parent)
{
    const QRectF caja(QPointF(), tamanio);
    // Centred on the stage, which it dims.
    setPos((platform::display::STAGE_WIDTH - tamanio.width()) / 2,
           (platform::display::STAGE_HEIGHT - tamanio.height()) / 2);
    auto* fondoNegro = add(new View(QStringLiteral("fondoNegro")));
    // The whole stage in the window's own coordinates, so the position must be set before this
    // line.
    const QRectF escenario(-x(), -y(), platform::display::STAGE_WIDTH, platform::display::STAGE_HEIGHT);
    fondoNegro->setPainter(escenario,
                           [escenario](QPainter& p) { p.fillRect(escenario, PaletaUI::fondoNegro()); });
    fondoNegro->setMouseEnabled(true);
    auto* fondo = add(new View(QStringLiteral("fondo")));
    for (const QString& color : PaletaUI::coloresMesa()) {
        const TonosMesa tonos = PaletaUI::tonosMesa(color);
        ArteUI::estado(fondo, color, caja, QStringLiteral("VentanaPequenia/") + color,
                       [caja, tonos](QPainter& p) { DibujoUI::panel(p, caja, tonos); });
    }
    const std::optional<QString> color = ColorMesa::consultar();
    // Green stands in when no colour is known or the panel has no state for it.
    if (!color || !fondo->gotoState(*color))
        fondo->gotoState(QStringLiteral("verde"));
    // The window keeps the pointer to itself: nothing under it reacts.
    setHitArea(caja);
    titulo_ = texto(QStringLiteral("titulo"), QRectF(16, 12, tamanio.width() - 52, 28),
                    TextoUI::TAMANIO_MENSAJE + 1, true);
    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(0, 0, 26, 26), Icono::Cerrar,
                                         FormaBoton::Circulo, this);
    botonCerrar_->setPos(tamanio.width() - 34, 8);
    botonCerrar_->addEventListener(platform::ViewEvents::CLICK, this,
                                   [this](const platform::Event&) { cerrar(); });
}

platform::TextField* VentanaPequenia::texto(const QString& nombre, const QRectF& caja, int tamanio,
                                            bool negrita, Qt::Alignment al)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.sombra = negrita;
    f.alineacion = al;
    // A box of height 30 stays on one line; one of 40 or 50 may wrap.
    f.multilinea = caja.height() > 30;
    return TextoUI::crear(nombre, this, caja, f);
}

platform::TextField* VentanaPequenia::campo(const QString& nombre) const
{
    // Null when no descendant has that name or when it is not a text field.
    return dynamic_cast<platform::TextField*>(findDescendant(nombre));
}

void VentanaPequenia::cerrar()
{
    // A close button and a derived window may both call this for one click; the guard keeps the
    // second call from detaching again. Deletion waits for the event loop, as the call usually
    // comes from a child's own handler.
    if (cerrada_)
        return;
    cerrada_ = true;
    removeFromParent();
    deleteLater();
}
