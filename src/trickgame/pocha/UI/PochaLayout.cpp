/*
 * Runs the bidding and the results grid of the table area. A bid request sets the window's limits,
 * lends the window to the frame and shows it; the chosen bid comes back as an event and goes on to
 * the scene. The window is made in completarConstruccion through a virtual hook, so PodridaLayout
 * can supply its own. setUp fits the results grid to the number of hands of the table.
 */
#include "trickgame/pocha/UI/PochaLayout.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "model/Mesa.h"
#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/pocha/PochaMesaScene.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"
#include "trickgame/pocha/UI/VentanasSeleccionManosPocha.h"

PochaLayout::PochaLayout(platform::View* parent) : LayoutParticularTute(parent) {}

PochaLayout::~PochaLayout()
{
    // Lent to the frame while it asked: it goes with the area (later, as the frame may be taking
    // its children down right now).
    if (seleccionMano_ && !containsView(seleccionMano_)) {
        // Hidden at once, because deleteLater leaves the window alive until the event loop runs.
        seleccionMano_->setVisible(false);
        seleccionMano_->deleteLater();
    }
}

void PochaLayout::completarConstruccion()
{
    // With a window already there, a repeated call makes no second one. The hook runs here and not
    // in the constructor, where a virtual call would not reach PodridaLayout.
    const bool primera = !seleccionMano_;
    LayoutParticularTute::completarConstruccion();
    if (primera)
        crearSeleccionContrato();
}

void PochaLayout::crearSeleccionContrato()
{
    usarSeleccionContrato(new VentanaSeleccionManosPocha(), SITIO_VENTANA);
}

void PochaLayout::usarSeleccionContrato(VentanaSeleccionManos* ventana, const QPointF& sitio)
{
    seleccionMano_ = ventana;
    // Kept because pedirContrato passes the same place again when the frame takes the window.
    sitioSeleccion_ = sitio;
    addChild(ventana);
    ventana->setPos(sitio);
    ventana->setVisible(false);
    ventana->addEventListener(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), this,
                              &PochaLayout::elegirContrato);
    ventana->etiquetar();
}

PochaMesaScene* PochaLayout::PochaDelegate() const
{
    return qobject_cast<PochaMesaScene*>(trickGameDelegate.data());
}

TablaResultadosPocha* PochaLayout::tablaResultados() const
{
    return qobject_cast<TablaResultadosPocha*>(tablaPuntaje());
}

bool PochaLayout::partidaCorta(const Mesa* mesa)
{
    // A table without option 1 reads as the full game.
    return mesa && mesa->params().value(1) == QLatin1String("32");
}

void PochaLayout::limpiarPuntos()
{
    LayoutParticularTute::limpiarPuntos();
    if (TablaResultadosPocha* t = tablaResultados()) {
        t->limpiar();
        t->ocultar();
    }
}

void PochaLayout::componenteCreado()
{
    LayoutParticularTute::componenteCreado();
    LayoutJuegoGral* marco = layoutGral();
    if (PuestoJugador* arriba = marco ? marco->getPuestoAt(2) : nullptr)
        arriba->setY(Y_PUESTO_2);
    if (platform::View* boton = child(QStringLiteral("botonVerPuntos")))
        boton->setVisible(true);
}

void PochaLayout::setUp(Mesa* mesa)
{
    LayoutParticularTute::setUp(mesa);
    // A null table counts as the long game too, so it gets 22 rows.
    if (TablaResultadosPocha* t = tablaResultados())
        t->setManos(partidaCorta(mesa) ? MANOS_CORTA : MANOS_LARGA);
}

void PochaLayout::pedirContrato(int maximo, int prohibido)
{
    if (!seleccionMano_)
        return;
    // The limits are set before the window is shown. prohibido is -1 by default, which matches no
    // bid from 0 up.
    seleccionMano_->setMaximum(maximo);
    seleccionMano_->disable(prohibido);
    // At its place in the area, in the frame's layer of windows that wait for an answer.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->agregarVentana(seleccionMano_, this, sitioSeleccion_);
    seleccionMano_->mostrar();
    seleccionMano_->etiquetar();
}

void PochaLayout::limpiarMesa()
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->hideMarcadoresPuntaje();
    ocultarSeleccionMano();
    LayoutParticularTute::limpiarMesa();
}

void PochaLayout::ocultarSeleccionMano()
{
    if (seleccionMano_)
        seleccionMano_->ocultar();
}

void PochaLayout::elegirContrato(const TrickContratoEvent& e)
{
    // The bid is dropped when the delegate is no Pocha scene.
    if (PochaMesaScene* escena = PochaDelegate())
        escena->pochaMesa_contratoElegido(e.contrato);
}

void PodridaLayout::crearSeleccionContrato()
{
    usarSeleccionContrato(new VentanaSeleccionManosPodrida(), SITIO_VENTANA_PODRIDA);
}

void PodridaLayout::setUp(Mesa* mesa)
{
    // The base sets 20 or 22 rows, so it has to run first: a short game then goes from 20 to 12,
    // and a long one stays at 22.
    PochaLayout::setUp(mesa);
    if (partidaCorta(mesa))
        if (TablaResultadosPocha* t = tablaResultados())
            t->setManos(MANOS_CORTA_PODRIDA);
}
