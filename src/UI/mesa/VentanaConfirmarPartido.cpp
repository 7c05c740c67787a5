/*
 * Asks the user whether to start the match, in one of two modes chosen by the time given. With
 * time left, a countdown runs and cancelling sends a refusal through enlace_; with none, the same
 * button only closes the window and sends nothing. Accepting sends a yes in both modes. Each
 * opening rebuilds the click listeners, and each way out stops the countdown and removes them.
 */
#include "UI/mesa/VentanaConfirmarPartido.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <algorithm>

namespace C = ConstantesPaneles;
namespace E = platform::ViewEvents;

VentanaConfirmarPartido::VentanaConfirmarPartido(platform::View* parent)
    : platform::View(QStringLiteral("ventanaConfirmarPartido"), parent)
{
    const QRectF p = panel();
    fondo_ = ArtePaneles::fondo(this, p, QStringLiteral("confirmar"));
    mensaje_ =
        ArtePaneles::texto(QStringLiteral("mensaje"), this, QRectF(24, 26, p.width() - 48, 28), 18, true);
    descripcion_ = ArtePaneles::texto(QStringLiteral("descripcion"), this, QRectF(30, 62, p.width() - 60, 44),
                                      15, false, Qt::AlignHCenter, true);
    etiquetaTiempo_ = ArtePaneles::texto(QStringLiteral("etiquetaTiempo"), this,
                                         QRectF(24, 112, p.width() - 48, 26), 17, true);
    etiquetaTiempo_->setTextColor(PaletaUI::ambarClaro());
    // The two buttons share this height and stand 10 to either side of the panel's centre, leaving
    // a gap of 20.
    const double y = p.bottom() - 24 - BotonComun::ALTO;
    botonAceptar_ = new BotonComun(QStringLiteral("botonAceptar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                   EstiloBoton::Principal, true, this);
    botonAceptar_->setPos(p.center().x() - 10 - BotonComun::ANCHO, y);
    botonCancelar_ = new BotonComun(QStringLiteral("botonCancelar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonCancelar_->setPos(p.center().x() + 10, y);
    botonSalir_ = BotonSimple::conIcono(QStringLiteral("botonSalir"), QRectF(p.right() - 40, 10, 28, 28),
                                        Icono::Cerrar, FormaBoton::Circulo, this);
    // The close mark is part of the drawing but never offered: the window must be answered.
    botonSalir_->setVisible(false);
    addOnceListener(E::ADDED_TO_STAGE, this,
                    [this](const platform::Event&) { botonSalir_->setVisible(false); });
    ArtePaneles::aplicarColorMesa(fondo_, {mensaje_, descripcion_});
    setVisible(false);
    Idioma::registrar(this, &VentanaConfirmarPartido::etiquetar);
}

void VentanaConfirmarPartido::etiquetar()
{
    etiquetaTiempo_->setText(Idioma::getEtiqueta("tiempoRestante") + QLatin1Char(':'));
    mensaje_->setText(Idioma::getEtiqueta("deseaComenzarPartido"));
    botonCancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
    botonAceptar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
}

// The accept listener must be added last, because iniciarCountdown begins by removing the click
// listeners of all three buttons, that one included.
void VentanaConfirmarPartido::iniciar(int ms)
{
    setVisible(true);
    bringToFront();
    iniciarCountdown(ms);
    agregarListeners();
}

// Sets up the timed or the untimed mode. It can run on a window that is already open, so it first
// clears what the previous run left behind.
void VentanaConfirmarPartido::iniciarCountdown(int ms)
{
    // A negative or huge time from the server is no time / one day.
    ms = std::clamp(ms, 0, C::MAX_MS);
    // Without this a reopening would stack listeners, and one click could run both rehusar and
    // cerrar, or the same one twice.
    quitarListeners();
    cuenta_.detener();
    // The mode hangs on the milliseconds, not on the seconds: 500 ms shows 0 seconds but is still
    // the timed mode, where cancelling is an answer.
    if (ms != 0) {
        segundos_ = ms / 1000;
        escribirTiempo();
        cuenta_.iniciar([this] { paso(); });
        etiquetaTiempo_->setVisible(true);
        descripcion_->setText({});
        botonCancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
        for (platform::View* b :
             {static_cast<platform::View*>(botonCancelar_), static_cast<platform::View*>(botonSalir_)})
            b->addEventListener(E::CLICK, this, [this](const platform::Event&) { rehusar(); });
        if (Configuracion::SONIDO_ON())
            platform::Services::sound().play(QString::fromLatin1(SONIDO_CAMPANA));
    } else {
        segundos_ = 0;
        etiquetaTiempo_->setVisible(false);
        if (Idioma::isReady()) {
            descripcion_->setText(Idioma::getEtiqueta("deseaComenzarConJugadoresActuales"));
            botonCancelar_->etiquetar(Idioma::getEtiqueta("esperar"));
        }
        // Here the button means waiting, so the click closes the window without answering.
        for (platform::View* b :
             {static_cast<platform::View*>(botonCancelar_), static_cast<platform::View*>(botonSalir_)})
            b->addEventListener(E::CLICK, this, [this](const platform::Event&) { cerrar(); });
    }
    ArtePaneles::aplicarColorMesa(fondo_, {mensaje_, descripcion_});
    if (!Opciones::isApp())
        crecer();
}

void VentanaConfirmarPartido::agregarListeners()
{
    botonAceptar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { aceptar(); });
}

void VentanaConfirmarPartido::escribirTiempo()
{
    etiquetaTiempo_->setText(Idioma::getEtiqueta("tiempoRestante") + QStringLiteral(": ") +
                             QString::number(segundos_));
}

// From 3 the label goes to 2 and then 1; the step to 0 is not written, so the label stays at 1
// while the window remains open for an answer.
void VentanaConfirmarPartido::paso()
{
    // Running out answers nothing: the server decides what follows.
    if (--segundos_ > 0)
        escribirTiempo();
    // Nothing here stops cuenta_, so further steps would otherwise take the count below zero.
    segundos_ = std::max(segundos_, 0);
}

// Grows the window from a reduced scale to full size. The position moves along with the scale,
// from an offset place back to lugar_.
void VentanaConfirmarPartido::crecer()
{
    // A reopening while the window still grows starts from the place it grows to.
    if (creciendo_)
        platform::Tween::killTweensOf(this);
    else
        lugar_ = pos();
    // While this is set, pos() is a point on the way and must not be saved as lugar_, or repeated
    // openings would shift the window.
    creciendo_ = true;
    setScaleXY(C::ESCALA_CRECER);
    setPos(lugar_ + QPointF(C::CRECER_DX, C::CRECER_DY));
    platform::ViewTween destino;
    destino.x = lugar_.x();
    destino.y = lugar_.y();
    destino.scale(1.0);
    platform::TweenOptions o;
    o.onComplete = [this] { creciendo_ = false; };
    platform::Tween::to(this, C::DURACION_CRECER_MS, destino, o);
}

// The answer goes out last, when the window is already hidden and its listeners are gone. If the
// receiver reopened the window during the call, an earlier answer would let the remaining steps
// undo that opening.
void VentanaConfirmarPartido::aceptar()
{
    setVisible(false);
    cuenta_.detener();
    quitarListeners();
    enlace_.responder(true);
}

// Reached only in the timed mode; it keeps the same order as aceptar, with the answer last.
void VentanaConfirmarPartido::rehusar()
{
    setVisible(false);
    cuenta_.detener();
    quitarListeners();
    enlace_.responder(false);
}

void VentanaConfirmarPartido::cerrar()
{
    cuenta_.detener();
    quitarListeners();
    setVisible(false);
}

// Removes the listeners by their owner, this object, so it need not know whether rehusar or cerrar
// was attached.
void VentanaConfirmarPartido::quitarListeners()
{
    botonAceptar_->removeEventListener(E::CLICK, this);
    botonCancelar_->removeEventListener(E::CLICK, this);
    botonSalir_->removeEventListener(E::CLICK, this);
}
