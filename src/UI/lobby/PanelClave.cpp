/*
 * Asks for a password and sends it with a request to join or watch a table. abrir stores the table
 * and seat and raises esperando_; aceptar or cancelar ends that state through cerrar, which clears
 * the field. The accept button and the Enter key share aceptar, so both follow the same checks.
 */
#include "UI/lobby/PanelClave.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/clipMesa.h"
#include "platform/Log.h"
#include "platform/TextField.h"

#include <QPainter>

namespace E = platform::ViewEvents;

PanelClave::PanelClave(platform::View* parent) : platform::View(QStringLiteral("panelClave"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("panelClave/fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja); });
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_DESCRIPCION;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, QRectF(12, 12, ANCHO - 24, 22), f);
    input_ = new OurTextInput(QStringLiteral("inputClave"), this);
    input_->setPos((ANCHO - OurTextInput::ANCHO) / 2, 42);
    input_->setDisplayAsPassword(true);
    const double y = ALTO - BotonComun::ALTO - 14;
    aceptar_ = new BotonComun(QStringLiteral("botonAceptar"), {120, BotonComun::ALTO}, EstiloBoton::Principal,
                              true, this);
    // The two buttons of 120 stand 6 either side of the centre: 24 to 144 and 156 to 276 in the
    // width of 300.
    aceptar_->setPos(ANCHO / 2 - 126, y);
    cancelar_ = new BotonComun(QStringLiteral("botonCancelar"), {120, BotonComun::ALTO},
                               EstiloBoton::Secundario, true, this);
    cancelar_->setPos(ANCHO / 2 + 6, y);
    aceptar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { aceptar(); });
    cancelar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { cancelar(); });
    input_->addEventListener(E::ENTER, this, [this](const platform::Event&) { aceptar(); });
    setVisible(false);
    Idioma::registrar(this, &PanelClave::etiquetar);
}

void PanelClave::etiquetar()
{
    texto_->setText(Idioma::getEtiqueta("ingresaClave"));
    aceptar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    cancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
}

void PanelClave::abrir(Mesa* mesa, int asiento)
{
    mesa_ = mesa;
    asiento_ = asiento;
    // Opening again while the panel is up replaces the table and seat and drops what was typed.
    esperando_ = true;
    input_->setText({});
    setVisible(true);
    bringToFront();
    // Focus comes after showing, since a hidden item cannot take it.
    input_->focus();
}

void PanelClave::aceptar()
{
    // A click or Enter that arrives after closing finds the flag down and sends nothing.
    if (!esperando_)
        return;
    const QString clave = input_->text();
    if (clave.isEmpty())
        return;
    // mesa_ is a QPointer and turns null when the table is destroyed, so this test tells whether
    // there is still a table to ask for.
    if (!mesa_)
        qCDebug(lcLobby) << "password panel: the table went meanwhile; nothing sent";
    else
        clipMesa::pedirIngreso(this, mesa_, asiento_, &clave);
    // Closing comes last because it resets mesa_, which the request needs. clave is a copy, so
    // emptying the field does not touch it.
    cerrar();
}

void PanelClave::cancelar()
{
    cerrar();
}

void PanelClave::cerrar()
{
    esperando_ = false;
    mesa_ = nullptr;
    input_->setText({});
    input_->etiqueta()->blurInput();
    setVisible(false);
}
