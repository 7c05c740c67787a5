/*
 * Shows a player's photo inside a frame, under a text label, and opens or closes that player's
 * profile card. A photo comes either from the image cached on the player or from a new load, whose
 * result is stored on the players waiting in porCachear_. The current photo view, the card and the
 * players are held by QPointer, so each reads as null once destroyed. Leaving the stage drops the
 * photo and hides label and frame; returning brings back the last two.
 */
#include "UI/foto/PortaThumb.h"

#include "UI/Capas.h"
#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/TarjetaPerfil.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "model/Jugador.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

namespace C = ConstantesControles;

namespace {
const QRectF FOTO(0, 0, C::TAMANIO_FOTO, C::TAMANIO_FOTO);

void marco(QPainter& p, bool anonimo)
{
    DibujoUI::avatar(p, FOTO, anonimo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(anonimo ? QColor(0x9A, 0x84, 0xD6) : QColor(0xEE, 0xF2, 0xF7), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(DibujoUI::redondeado(FOTO.adjusted(-1.5, -1.5, 1.5, 1.5), 8.5));
}

// Gives null when the chain of parents is shorter than niveles.
platform::View* ancestro(platform::View* v, int niveles)
{
    for (int i = 0; v && i < niveles; ++i)
        v = v->parentView();
    return v;
}
} // namespace

PortaThumb::PortaThumb(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    // The frame's line runs 1.5 outside the photo and is 2 wide, so it reaches 2.5 beyond it; a
    // margin of 3 keeps it from being cut.
    const QRectF borde = FOTO.adjusted(-3, -3, 3, 3);
    ArteUI::estado(this, QString::fromLatin1(COMUN), borde, QStringLiteral("thumb/comun"),
                   [](QPainter& p) { marco(p, false); });
    ArteUI::estado(this, QString::fromLatin1(ANONIMO), borde, QStringLiteral("thumb/anonimo"),
                   [](QPainter& p) { marco(p, true); });
    TextoUI::Formato f;
    f.tamanio = 11;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.sombra = true;
    etiqueta_ =
        TextoUI::crear(QStringLiteral("etiqueta"), this, QRectF(-10, 31, C::TAMANIO_FOTO + 20, 18), f);
    addEventListener(platform::ViewEvents::REMOVED_FROM_STAGE, this,
                     [this](const platform::Event&) { vaciar(); });
    // Back on the screen it shows its frame again; the owner sets the photo again.
    addEventListener(platform::ViewEvents::ADDED_TO_STAGE, this, [this](const platform::Event&) {
        vaciado_ = false;
        etiqueta_->setVisible(true);
        update();
    });
}

void PortaThumb::setUrlFoto(const QString& direccion)
{
    if (direccion == urlFoto_)
        return;
    // Drops the old photo and its waiting players first, so that a picture from the new address is
    // not cached on players who asked for the old one.
    quitarFoto();
    urlFoto_ = direccion;
    if (direccion.isEmpty())
        return;
    auto* nueva = new FotoCargada();
    const bool empezo = nueva->cargar(direccion, [this](const QImage& imagen) {
        // The players that asked for this address keep the picture.
        const auto esperando = std::exchange(porCachear_, {});
        // The waiting list has already been emptied, so after a failed load these players stay
        // without a cached picture.
        if (imagen.isNull())
            return;
        for (const QPointer<Jugador>& j : esperando)
            if (j)
                j->cachedImage = imagen;
    });
    // The view has no parent yet and must be deleted here. lastFoto_ stays null, which tells
    // fotoJugador that no load is under way.
    if (!empezo) {
        delete nueva;
        return;
    }
    // Inserting at the label's index puts the photo just below the label, so the text stays on
    // top.
    addChildAt(nueva, childIndex(etiqueta_));
    lastFoto_ = nueva;
}

void PortaThumb::fotoJugador(Jugador* jugador)
{
    if (!jugador)
        return;
    if (!jugador->cachedImage.isNull()) {
        // Each thumbnail shows its own view of the one cached picture.
        quitarFoto();
        auto* vista = new FotoCargada();
        vista->mostrar(jugador->cachedImage);
        addChildAt(vista, childIndex(etiqueta_));
        lastFoto_ = vista;
        // Recording the address makes a later setUrlFoto with the same one leave this photo alone.
        urlFoto_ = jugador->foto();
        return;
    }
    const QString direccion = jugador->foto();
    // A photo view with a null image is still loading or has failed; in that case the player joins
    // the waiting list instead of starting a second load.
    if (direccion == urlFoto_ && lastFoto_) {
        // Already shown or on its way from the same address.
        if (!lastFoto_->imagen().isNull())
            jugador->cachedImage = lastFoto_->imagen();
        else
            porCachear_.append(jugador);
        return;
    }
    setUrlFoto(direccion);
    // The player is added after setUrlFoto because that call clears the list through quitarFoto.
    if (lastFoto_)
        porCachear_.append(jugador);
}

void PortaThumb::quitarFoto()
{
    porCachear_.clear();
    // The QPointer turns null by itself on the delete, so lastFoto_ needs no reset.
    if (lastFoto_)
        delete lastFoto_.data();
}

platform::View* PortaThumb::foto() const
{
    // A card that was taken out of its parent by other means counts as closed, so the next toggle
    // opens a new one.
    return tarjeta_ && tarjeta_->parentView() ? tarjeta_.data() : nullptr;
}

void PortaThumb::mostrarDatosJugador()
{
    // The card shows the player's record, not the photo: a deployment without the social
    // picture service gives no player a photo address, and the card opens all the same.
    if (!datosJugador_ || foto()) {
        ocultarDatosJugador();
        return;
    }
    platform::View* destino = ancestro(this, C::NIVELES_HASTA_TARJETA);
    if (!destino) {
        qCDebug(lcUi) << "no view to hold the profile card of" << path();
        return;
    }
    platform::View* tarjeta =
        platform::Services::assets().create(QString::fromLatin1(TarjetaPerfil::NOMBRE_ASSET));
    // The asset may be absent or of another class; then the built-in panel takes its place. That
    // panel has to be a TarjetaPerfil as well, since the cast before cargarDatos is used
    // unchecked.
    if (!dynamic_cast<TarjetaPerfil*>(tarjeta)) {
        delete tarjeta;
        tarjeta = new PanelDatosJugador();
    }
    if (platform::View* b = tarjeta->child(QStringLiteral("backdrop")))
        b->setVisible(false);
    if (platform::View* c = tarjeta->child(QStringLiteral("botonCerrar")))
        c->setVisible(true);
    dynamic_cast<TarjetaPerfil*>(tarjeta)->cargarDatos(datosJugador_, true);
    // The card stands with the shell's windows: over the table and its seats, whatever was
    // raised last.
    Capas::poner(tarjeta, Capas::Shell::Ventanas);
    destino->addChild(tarjeta);
    tarjeta->setPos(C::TARJETA_X, C::TARJETA_Y);
    tarjeta_ = tarjeta;
}

void PortaThumb::ocultarDatosJugador()
{
    if (!tarjeta_)
        return;
    platform::View* t = tarjeta_;
    // Cleared before the removal, so foto() already reports no card to anything that runs during
    // it.
    tarjeta_ = nullptr;
    t->removeFromParent();
    // Deletion waits for the event loop, so a handler of the card itself can close it without
    // destroying the object it is running in.
    t->deleteLater();
}

// The frame is art of this view and not a child, so it cannot be hidden like the label; vaciado_
// makes paintOwn skip it instead.
void PortaThumb::vaciar()
{
    quitarFoto();
    etiqueta_->setText({});
    etiqueta_->setVisible(false);
    vaciado_ = true;
    update();
}

void PortaThumb::paintOwn(QPainter& painter)
{
    if (!vaciado_)
        platform::View::paintOwn(painter);
}
