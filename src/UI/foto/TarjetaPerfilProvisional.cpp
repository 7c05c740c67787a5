/*
 * Builds a small profile card out of drawn parts and fills it with a player's data. The
 * constructor creates the layers from back to front, so the order of creation decides what covers
 * what, and keeps pointers to the photo and the two texts. cargarDatos then writes into those
 * three, and the close button's click leads to cerrar, which takes the card away and disposes of
 * it.
 */
#include "UI/foto/TarjetaPerfilProvisional.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

#include <QPainter>

TarjetaPerfilProvisional::TarjetaPerfilProvisional(platform::View* parent)
    : platform::View(QString::fromLatin1(NOMBRE_ASSET), parent)
{
    auto* backdrop = new platform::View(QStringLiteral("backdrop"), this);
    // The veil reaches 1000 units from the card's origin in each direction, so it covers the
    // surroundings as well as the card's own 270 by 110 box.
    const QRectF velo(-1000, -1000, 2000, 2000);
    backdrop->setPainter(velo, [velo](QPainter& p) { p.fillRect(velo, PaletaUI::fondoNegro()); });
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(fondo, caja, QStringLiteral("tarjeta/fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja); });
    auto* marco = new platform::View(QStringLiteral("marco"), this);
    marco->setPos(18, 30);
    ArteUI::pintar(marco, QRectF(0, 0, 50, 50), QStringLiteral("tarjeta/avatar"),
                   [](QPainter& p) { DibujoUI::avatar(p, QRectF(0, 0, 50, 50), false); });
    // The photo is a child of the frame, so it shares the frame's origin and lies over the avatar
    // drawn there, which stands in until a picture is shown.
    foto_ = new FotoCargada(marco);
    TextoUI::Formato f;
    f.tamanio = 16;
    f.negrita = true;
    f.sombra = true;
    nick_ = TextoUI::crear(QStringLiteral("nick"), this, QRectF(82, 30, ANCHO - 100, 24), f);
    f.tamanio = 13;
    f.negrita = false;
    f.color = PaletaUI::ambarClaro();
    nivel_ = TextoUI::crear(QStringLiteral("nivel"), this, QRectF(82, 56, ANCHO - 100, 20), f);
    auto* cerrar = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(ANCHO - 30, 8, 22, 22),
                                         Icono::Cerrar, FormaBoton::Circulo, this);
    cerrar->addEventListener(platform::ViewEvents::CLICK, this,
                             [this](const platform::Event&) { this->cerrar(); });
}

// A null player leaves the card as it was. The background flag is ignored here, as this card has a
// single background.
void TarjetaPerfilProvisional::cargarDatos(Jugador* jugador, bool)
{
    if (!jugador)
        return;
    nick_->setText(jugador->nickname());
    nivel_->setText(Idioma::getEtiqueta("nivel") + QLatin1Char(' ') + jugador->letraNivel());
    // An image the player already holds is shown at once; only without one is the photo requested
    // by its address.
    if (!jugador->cachedImage.isNull())
        foto_->mostrar(jugador->cachedImage);
    else
        foto_->cargar(jugador->foto());
}

// This runs inside the click of a button that is a child of the card. Deleting the card directly
// would destroy that button while its event is still being handled, so deletion waits for the
// event loop.
void TarjetaPerfilProvisional::cerrar()
{
    removeFromParent();
    deleteLater();
}
