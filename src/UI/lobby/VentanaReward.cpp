/*
 * Shows a message with an optional money bag and marks the reward as seen when the user closes it.
 * The constructor builds the parts, alPonerse() makes the button live once the view is on the
 * stage, cargarDatos() fills in the content, and cerrar() takes the window down and stores the
 * flag.
 */
#include "UI/lobby/VentanaReward.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArteLobby.h"
#include "config/Usuario.h"
#include "platform/TextField.h"

#include <QPainter>
#include <cmath>

namespace E = platform::ViewEvents;

VentanaReward::VentanaReward(platform::View* parent) : platform::View(QStringLiteral("ventanaReward"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("reward/panel"), [caja](QPainter& p) {
        DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("verde")));
    });
    bolsa_ = new platform::View(QStringLiteral("bolsa"), this);
    const QRectF b(0, 0, 70, 78);
    ArteUI::pintar(bolsa_, b, QStringLiteral("reward/bolsa"), [b](QPainter& p) { ArteLobby::bolsa(p, b); });
    bolsa_->setPos(24, 46);
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_DESCRIPCION + 1;
    f.negrita = true;
    f.multilinea = true;
    f.alineacion = Qt::AlignHCenter;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, QRectF(104, 36, ANCHO - 124, 110), f);
    cerrar_ = new BotonComun(QStringLiteral("botonCerrar"), {BotonComun::ANCHO, BotonComun::ALTO},
                             EstiloBoton::Principal, true, this);
    cerrar_->setPos((ANCHO - BotonComun::ANCHO) / 2, ALTO - BotonComun::ALTO - 22);
    cerrar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    // A parent already on the stage may have made the event pass before this listener existed,
    // hence the direct check that follows.
    addEventListener(E::ADDED_TO_STAGE, this, [this](const platform::Event&) { alPonerse(); });
    if (onStage())
        alPonerse();
}

void VentanaReward::alPonerse()
{
    // Both paths from the constructor, and any later return to the stage, end here; a second
    // listener would run cerrar() twice for one press.
    if (puesto_)
        return;
    puesto_ = true;
    cerrar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    cerrar_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { cerrar(); });
}

void VentanaReward::cargarDatos(double amount, const QString& message)
{
    texto_->setHtmlText(message);
    // An amount of 0.5 hides the bag, 1 shows it. NaN fails the comparison by itself; isfinite()
    // is there for infinity.
    bolsa_->setVisible(std::isfinite(amount) && amount >= 1);
}

void VentanaReward::cerrar()
{
    // The object lives on until the event loop deletes it, so the button is disconnected first.
    cerrar_->removeListenersOf(this);
    removeFromParent();
    deleteLater();
    if (Usuario::configurado())
        Usuario::setMeta(QString::fromLatin1(Usuario::META_REWARD_STATUS), QStringLiteral("false"));
}
