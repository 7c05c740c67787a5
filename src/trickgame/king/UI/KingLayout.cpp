/*
 * Runs the user's side of the auction: it opens the bidding window, the trump window and the
 * question windows, and turns each click into one call on the King scene. The bidding and trump
 * windows are created once and then shown or hidden, while questions are built for each use and
 * destroyed on closing. ventana_ and ventana8Nulos_ point to the open questions and are null when
 * none is open. A question's handlers close it first and only then report the answer.
 */
#include "trickgame/king/UI/KingLayout.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/ventanas/Ventana.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/events/TrickMuestraEvent.h"
#include "trickgame/king/ContratosKing.h"
#include "trickgame/king/KingMesaScene.h"
#include "trickgame/king/UI/ColorMesaVentana.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"
#include "trickgame/king/UI/Ventana8Nulos.h"
#include "trickgame/king/UI/VentanaSeleccionTriunfoSimple.h"
#include "trickgame/king/UI/VentanaSubastaKing.h"

using platform::Event;
namespace E = platform::ViewEvents;

KingLayout::KingLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

KingLayout::~KingLayout() = default;

void KingLayout::completarConstruccion()
{
    // Read before the base call, so that a repeated completarConstruccion does not create a second
    // auction window.
    const bool primera = !seleccionContrato_;
    LayoutParticularTrickGame::completarConstruccion();
    if (primera)
        crearSeleccionContrato();
}

Ventana* KingLayout::ventana() const
{
    return ventana_.data();
}

Ventana8Nulos* KingLayout::ventana8Nulos() const
{
    return ventana8Nulos_.data();
}

// Null when the delegate is missing or is not a King scene; a click then still closes its question
// but sends nothing.
KingMesaScene* KingLayout::kingDelegate() const
{
    return qobject_cast<KingMesaScene*>(trickGameDelegate.data());
}

void KingLayout::crearSeleccionContrato()
{
    seleccionContrato_ = new VentanaSubastaKing(this);
    // The listener is attached once here, as the window is reused for every auction; a bid arrives
    // in elegirContrato.
    seleccionContrato_->addEventListener(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), this,
                                         &KingLayout::elegirContrato);
    seleccionContrato_->setVisible(false);
}

void KingLayout::crearSeleccionTriunfo()
{
    seleccionTriunfo_ = new VentanaSeleccionTriunfoSimple(this);
    seleccionTriunfo_->setVisible(false);
    seleccionTriunfo_->addEventListener(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA), this,
                                        &KingLayout::elegirMuestra);
}

void KingLayout::pedirContrato(int m, int flag)
{
    if (!seleccionContrato_)
        return;
    // The window is set up for the standing bid before it shows, then raised above whatever was
    // added to the area since.
    seleccionContrato_->setup(m, flag);
    seleccionContrato_->mostrar();
    seleccionContrato_->bringToFront();
}

void KingLayout::limpiarMesa()
{
    LayoutParticularTrickGame::limpiarMesa();
    // Questions left open from the last hand go too, so no late click can answer for a hand that
    // is over.
    ocultarSeleccionMano();
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ocultarMarcadoresPuntaje();
}

void KingLayout::mostrarKingSeleccionMuestra(bool nulos)
{
    if (!seleccionTriunfo_)
        return;
    seleccionTriunfo_->mostrar(nulos);
    seleccionTriunfo_->bringToFront();
}

void KingLayout::ocultarSeleccionMuestra()
{
    if (seleccionTriunfo_)
        seleccionTriunfo_->ocultar();
}

// Passes on just the suit of the chosen card and leaves the window open; netKing_showOferta is one
// place that closes it, through ocultarSeleccionMuestra.
void KingLayout::elegirMuestra(const TrickMuestraEvent& e)
{
    if (TrickGameMesaScene* d = trickGameDelegate.data())
        d->mesaTrick_enviarNuevaMuestra(e.carta.palo);
}

void KingLayout::elegirContrato(const TrickContratoEvent& e)
{
    // Hidden before the bid is sent, so one opening of the window yields one bid.
    if (seleccionContrato_)
        seleccionContrato_->ocultar();
    if (KingMesaScene* d = kingDelegate())
        d->kingMesa_enviarOferta(e.contrato);
}

// ---- questions ----

Ventana* KingLayout::nuevaPregunta(const char* mensaje, const char* descripcion, const char* aceptar,
                                   const char* cancelar)
{
    // The window comes back without a parent or listeners: the caller attaches both button
    // handlers, stores it in ventana_ and adds it to the area.
    auto* v = new Ventana(QStringLiteral("ventana"));
    v->mensaje()->setText(Idioma::getEtiqueta(QLatin1String(mensaje)));
    v->descripcion()->setText(Idioma::getEtiqueta(QLatin1String(descripcion)));
    v->botonAceptar()->etiquetar(Idioma::getEtiqueta(QLatin1String(aceptar)));
    v->botonCancelar()->etiquetar(Idioma::getEtiqueta(QLatin1String(cancelar)));
    v->botonSalir()->setVisible(false);
    v->botonGrande()->setVisible(false);
    v->ordenarTextos();
    return v;
}

void KingLayout::cerrarVentana()
{
    // Closing runs inside the question's own click handler: the window leaves now and is
    // deleted once the handler has returned.
    if (Ventana* v = ventana_.data()) {
        // The pointer is cleared before the window is touched, so a further close during these
        // steps finds nothing to do.
        ventana_.clear();
        v->setVisible(false);
        v->cerrarVentana();
    }
}

void KingLayout::cerrarVentana8Nulos()
{
    // Same order as in cerrarVentana. deleteLater matters here because the call usually comes from
    // a click on one of this window's own buttons, which must outlive the handler.
    if (Ventana8Nulos* v = ventana8Nulos_.data()) {
        ventana8Nulos_.clear();
        v->setVisible(false);
        v->removeFromParent();
        v->deleteLater();
    }
}

void KingLayout::mostrarPocaBaza()
{
    // This question and the ultimatum share ventana_, so opening one closes the other.
    cerrarVentana();
    // idioma: etiquetas bazasmenor3 puntosojugarmano Jugar puntos
    Ventana* v = nuevaPregunta("bazasmenor3", "puntosojugarmano", "Jugar", "puntos");
    pedirColorMesa(v->fondo(), {v->mensaje(), v->descripcion()});
    v->botonAceptar()->addEventListener(E::CLICK, this, [this](const Event&) {
        cerrarVentana();
        if (KingMesaScene* d = kingDelegate())
            d->kingMesa_jugarPocaBaza();
    });
    // Cancelling is an answer too: the scene sends 0 for it, against 1 for accepting.
    v->botonCancelar()->addEventListener(E::CLICK, this, [this](const Event&) {
        cerrarVentana();
        if (KingMesaScene* d = kingDelegate())
            d->kingMesa_cancelarPocaBaza();
    });
    ventana_ = v;
    addChild(v);
}

void KingLayout::preguntarUltimatum()
{
    cerrarVentana();
    // idioma: etiquetas 8onulos oferta8onulos oferta8 contratoNulo
    Ventana* v = nuevaPregunta("8onulos", "oferta8onulos", "oferta8", "contratoNulo");
    // Both buttons answer with an offer, not with a yes or no: 8 for accepting, 0 for cancelling.
    v->botonAceptar()->addEventListener(E::CLICK, this, [this](const Event&) {
        cerrarVentana();
        if (KingMesaScene* d = kingDelegate())
            d->kingMesa_enviarOferta(8);
    });
    v->botonCancelar()->addEventListener(E::CLICK, this, [this](const Event&) {
        cerrarVentana();
        if (KingMesaScene* d = kingDelegate())
            d->kingMesa_enviarOferta(0);
    });
    ventana_ = v;
    addChild(v);
}

void KingLayout::ofrecerSubasta(int n, bool ultimatum)
{
    // Replaces an earlier offer question only; a question held in ventana_ stays open.
    cerrarVentana8Nulos();
    auto* v = new Ventana8Nulos();
    // idioma: etiquetas aceptasubasta ofertabazas Aceptar rechazaroferta 8onulos
    v->titulo()->setText(Idioma::getEtiqueta(QStringLiteral("aceptasubasta")));
    v->mensaje()->setText(Idioma::reemplazar(Idioma::getEtiqueta(QStringLiteral("ofertabazas")),
                                             QStringLiteral("%"), QString::number(n)));
    v->botonAceptar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("Aceptar")));
    v->botonCancelar()->etiquetar(Idioma::getEtiqueta(QStringLiteral("rechazaroferta")));
    v->boton8Nulos()->etiquetar(Idioma::getEtiqueta(QStringLiteral("8onulos")));
    // The third button appears just when the ultimatum is allowed; its handler is attached in
    // either case.
    v->boton8Nulos()->setVisible(ultimatum);
    pedirColorMesa(v->fondo(), {v->titulo(), v->mensaje()});
    // Builds the click handler for a button from the one call that differs. The handler closes the
    // question, then runs that call on the scene if there is one. enviar is captured by value
    // because the click comes after ofrecerSubasta has returned.
    auto responder = [this](auto enviar) {
        return [this, enviar](const Event&) {
            cerrarVentana8Nulos();
            if (KingMesaScene* d = kingDelegate())
                enviar(d);
        };
    };
    v->botonAceptar()->addEventListener(
        E::CLICK, this, responder([](KingMesaScene* d) { d->kingMesa_responderSubasta(true); }));
    v->botonCancelar()->addEventListener(
        E::CLICK, this, responder([](KingMesaScene* d) { d->kingMesa_responderSubasta(false); }));
    v->boton8Nulos()->addEventListener(E::CLICK, this,
                                       responder([](KingMesaScene* d) { d->kingMesa_ultimatum(); }));
    ventana8Nulos_ = v;
    addChild(v);
}

void KingLayout::ocultarSeleccionMano()
{
    cerrarVentana();
    cerrarVentana8Nulos();
    // The auction window is only hidden, as the next pedirContrato uses it again.
    if (seleccionContrato_)
        seleccionContrato_->ocultar();
}

void KingLayout::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
    if (auto* hoja = qobject_cast<TablaPuntajeKing*>(tablaPuntaje())) {
        const QString tipo = mesa && mesa->params().size() > 1 ? mesa->params().at(1) : QString();
        // "Full" becomes 10 and other types are read as numbers, so " 7 " gives 7. A missing or
        // unreadable type gives 0, for which the sheet has no row labels and leaves them as they
        // are.
        hoja->setupFor(tipo == u"Full" ? 10 : tipo.trimmed().toInt());
    }
}
