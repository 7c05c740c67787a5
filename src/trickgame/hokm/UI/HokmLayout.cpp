/*
 * Arranges the Hokm table area on top of the common trick-game one. componenteCreado makes the
 * fixed changes to the views, setUp fits crowns, sheet and plates to a given table, and
 * limpiarMesa empties them again. A trump request opens the suit window, whose choice event
 * reaches elegirMuestra and goes on to the scene. The sheet, the frame and the named child views
 * are looked up at each use, and one that is missing is passed over.
 */
#include "trickgame/hokm/UI/HokmLayout.h"

#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "event/CartaEvent.h"
#include "platform/TextField.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/events/TrickMuestraEvent.h"
#include "trickgame/hokm/HokmMesaScene.h"
#include "trickgame/hokm/UI/LadosHokm.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

HokmLayout::HokmLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

HokmMesaScene* HokmLayout::hokmDelegate() const
{
    return qobject_cast<HokmMesaScene*>(trickGameDelegate.data());
}

TablaPuntosHokm* HokmLayout::hokmPuntaje() const
{
    return qobject_cast<TablaPuntosHokm*>(tablaPuntaje());
}

void HokmLayout::crearSeleccionTriunfo()
{
    // The pointer is null until this step runs, so the methods that use the window test it first.
    seleccionTriunfo_ = new VentanaSeleccionTriunfoTarneeb(this);
    seleccionTriunfo_->setPos(SITIO_VENTANA);
    seleccionTriunfo_->setVisible(false);
    seleccionTriunfo_->addEventListener(QString::fromLatin1(TrickMuestraEvent::ELEGIR_MUESTRA), this,
                                        &HokmLayout::elegirMuestra);
}

void HokmLayout::etiquetar()
{
    LayoutParticularTrickGame::etiquetar();
    if (seleccionTriunfo_)
        seleccionTriunfo_->etiquetar();
    LadosHokm::titular(hokmPuntaje(), mesa());
}

void HokmLayout::limpiarMesa()
{
    LayoutParticularTrickGame::limpiarMesa();
    if (TablaPuntosHokm* h = hokmPuntaje())
        h->limpiar();
    if (LayoutJuegoGral* marco = layoutGral())
        marco->limpiarCoronas();
    // The window is closed as well, so that no trump request stays open on a cleared table.
    ocultarSeleccionMuestra();
}

void HokmLayout::pedirMuestra()
{
    if (!seleccionTriunfo_)
        return;
    seleccionTriunfo_->mostrar();
    seleccionTriunfo_->etiquetar();
}

void HokmLayout::ocultarSeleccionMuestra()
{
    if (seleccionTriunfo_)
        seleccionTriunfo_->ocultar();
}

void HokmLayout::elegirMuestra(const CartaEvent& e)
{
    if (HokmMesaScene* escena = hokmDelegate())
        escena->mesaHokm_pickMuestra(e.carta);
}

void HokmLayout::componenteCreado()
{
    LayoutParticularTrickGame::componenteCreado();
    if (TablaPuntosHokm* h = hokmPuntaje())
        h->mostrar();
    // The sheet is always on view, which leaves the button for showing the points with nothing to
    // do.
    if (platform::View* boton = child(QStringLiteral("botonVerPuntos")))
        boton->setVisible(false);
    if (platform::View* mazo = child(QStringLiteral("graficoMazo")))
        mazo->setX(X_MAZO);
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    if (PuestoJugador* arriba = marco->getPuestoAt(2))
        arriba->setY(Y_PUESTO_2);
    // ocultarMostrar is called only when the chat is not at POSICION_BAJA, so a chat already there
    // stays as it is.
    if (ChatMesa* chat = marco->chatMesa())
        if (chat->posicion() != ChatMesa::POSICION_BAJA)
            chat->ocultarMostrar();
}

void HokmLayout::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
    LayoutJuegoGral* marco = layoutGral();
    if (marco)
        marco->limpiarCoronas();
    if (TablaPuntosHokm* h = hokmPuntaje()) {
        // setMode empties the values and shows the sheet. The titles depend on the number of
        // seats, so they are written again for each table.
        h->setMode();
        LadosHokm::colorear(h);
        LadosHokm::titular(h, mesa);
    }
    LadosHokm::placas(marco, this, mesa);
    if (marco) {
        // This must follow placas, which puts the same button at (698, 530): here x becomes 706
        // and y stays 530.
        if (platform::View* regalos = marco->child(QStringLiteral("botonAnimaciones")))
            regalos->setX(X_BOTON_REGALOS);
        if (platform::TextField* t = marco->texto())
            t->setY(Y_TEXTO);
        if (platform::TextField* d = marco->detalles())
            d->setY(Y_DETALLES);
    }
}
