/*
 * Draws a box with a leave and a rematch button and sends both clicks into one path, which hands
 * false or true to the link's responder callback. Placing and withdrawing are static and work on a
 * guarded pointer held by the caller, which names the current panel. The link must be set before a
 * click can arrive, as the static placing does.
 */
#include "UI/mesa/PanelRevancha.h"

#include "UI/Capas.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"

#include <QPainter>

namespace E = platform::ViewEvents;

PanelRevancha::PanelRevancha(platform::View* parent) : platform::View(QStringLiteral("panelRevancha"), parent)
{
    const QRectF caja(0, 0, 262, 58);
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    ArteUI::pintar(fondo, caja, QStringLiteral("paneles/revancha"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 14); });
    const QSizeF tam(116, 38);
    botonAbandonar_ = new BotonComun(QStringLiteral("botonAbandonar"), tam, EstiloBoton::Alerta, true, this);
    botonAbandonar_->setPos(10, 10);
    botonRevancha_ = new BotonComun(QStringLiteral("botonRevancha"), tam, EstiloBoton::Principal, true, this);
    botonRevancha_->setPos(caja.right() - 10 - tam.width(), 10);
    // Written once: the panel lives only until it answers.
    botonAbandonar_->etiquetar(Idioma::getEtiqueta("abandonarMesa"));
    botonRevancha_->etiquetar(Idioma::getEtiqueta("aceptarRevancha"));
    botonAbandonar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { responder(false); });
    botonRevancha_->addEventListener(E::CLICK, this, [this](const platform::Event&) { responder(true); });
}

void PanelRevancha::responder(bool si)
{
    // A panel already off its parent gives no further answer.
    if (!parentView())
        return;
    botonAbandonar_->removeEventListener(E::CLICK, this);
    botonRevancha_->removeEventListener(E::CLICK, this);
    // The copy keeps the callback usable whatever it does to this panel, which is already off the
    // frame when the callback runs.
    const EnlacePaneles enlace = enlace_;
    removeFromParent();
    deleteLater();
    enlace.responder(si);
}

PanelRevancha* PanelRevancha::poner(platform::View* marco, QPointer<PanelRevancha>& actual,
                                    EnlacePaneles enlace)
{
    quitar(actual);
    auto* p = new PanelRevancha();
    p->setEnlace(std::move(enlace));
    p->setPos(X, Y);
    marco->addChild(Capas::poner(p, Capas::Mesa::Ventanas));
    actual = p;
    return p;
}

void PanelRevancha::quitar(QPointer<PanelRevancha>& actual)
{
    // Null once the panel is destroyed. After an answer it stays set until the deferred deletion
    // runs; Qt accepts the second deleteLater.
    if (actual) {
        actual->removeFromParent();
        actual->deleteLater();
    }
    actual = nullptr;
}
