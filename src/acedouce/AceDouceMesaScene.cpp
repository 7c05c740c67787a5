/*
 * Passes calls between the Ace-Deuce dealer and the table views. Server messages come in as netA2_
 * calls and go on to the hand slot, the message line or the lobby shell; a bet goes from the slot
 * through a2mesa_apostar to the dealer. The views are looked up at each call instead of being
 * stored, so a table view that comes or goes leaves no stale pointer here. setUp links the dealer
 * and the area, and tearDown undoes both before the base class tears down.
 */
#include "acedouce/AceDouceMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "acedouce/AceDouceDealer.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/AceDouceLayout.h"
#include "config/Configuracion.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "platform/Services.h"
#include "platform/Sound.h"

#include <stdexcept>

AceDouceMesaScene::AceDouceMesaScene(Mesa* mesa) : MesaScene(mesa) {}

AceDouceDealer& AceDouceMesaScene::A2dealer()
{
    auto* d = dynamic_cast<AceDouceDealer*>(&NetDealer::instance());
    if (!d)
        throw std::logic_error(DEALER_INVALIDO);
    return *d;
}

AceDouceLayout* AceDouceMesaScene::A2Layout() const
{
    // The table view is the common frame and the family's area sits inside it, hence two casts.
    // Null comes back if either one fails.
    auto* marco = dynamic_cast<LayoutJuegoGral*>(mesaLayout());
    return marco ? dynamic_cast<AceDouceLayout*>(marco->layoutParticular()) : nullptr;
}

AceDouceBaza* AceDouceMesaScene::A2Baza() const
{
    AceDouceLayout* area = A2Layout();
    return area ? area->A2Baza() : nullptr;
}

void AceDouceMesaScene::setUp(Juego* owner)
{
    // With a dealer of another family this throws while neither the base scene nor the listeners
    // have been set up.
    AceDouceDealer& dealer = A2dealer(); // before anything is linked
    MesaScene::setUp(owner);
    dealer.setUpA2();
    if (AceDouceLayout* area = A2Layout())
        area->setA2Delegate(this);
}

void AceDouceMesaScene::tearDown()
{
    if (lobbyUI())
        if (AceDouceLayout* area = A2Layout())
            area->setA2Delegate(nullptr);
    // A2dealer would throw for another family's dealer, and tear-down has to go on to the base
    // class, so the dealer is tested here instead.
    if (NetDealer::hayInstancia())
        if (auto* d = dynamic_cast<AceDouceDealer*>(&NetDealer::instance()))
            d->tearDownA2();
    MesaScene::tearDown();
}

void AceDouceMesaScene::timerDelegate_showDesconexion(Jugador*, int) {}

void AceDouceMesaScene::timerDelegate_showReconexion(Jugador*, int) {}

void AceDouceMesaScene::a2mesa_apostar(double monto)
{
    A2dealer().apostar(monto);
}

void AceDouceMesaScene::netA2_habilitarJugar()
{
    // With no slot up the message is dropped, not kept for later; the other calls that go to the
    // slot do the same.
    if (AceDouceBaza* b = A2Baza())
        b->mostrarBotones(1);
}

void AceDouceMesaScene::netA2_habilitarApostar()
{
    if (AceDouceBaza* b = A2Baza())
        b->mostrarBotones(2);
}

void AceDouceMesaScene::netA2_habilitarComprar()
{
    // This one goes to the lobby shell; the slot's buttons stay as they were.
    if (VistaLobby* shell = lobbyUI())
        shell->obtenerCreditos();
}

void AceDouceMesaScene::netA2_habilitarNada()
{
    if (AceDouceBaza* b = A2Baza())
        b->ocultarBotones();
}

void AceDouceMesaScene::netA2_nextMano(int segundos)
{
    if (AceDouceBaza* b = A2Baza())
        b->manoCounter(segundos);
}

QString AceDouceMesaScene::textoResultado(int resultado, std::optional<double> monto)
{
    // 1 with 250 gives "WINS! 250" and -2 with 50 gives "LOSES DOUBLE! 50". Any value other than
    // 1, -1 and -2 takes the draw word.
    const char* palabra = resultado == 1    ? TEXTO_GANA
                          : resultado == -1 ? TEXTO_PIERDE
                          : resultado == -2 ? TEXTO_PIERDE_DOBLE
                                            : TEXTO_EMPATA;
    // The shortest form: a whole amount has no decimal point.
    return QString::fromLatin1(palabra) + (monto ? NetDealer::decimal(*monto) : QString());
}

void AceDouceMesaScene::netA2_avisoSaldo(int resultado, std::optional<double> monto)
{
    if (auto* marco = dynamic_cast<LayoutJuegoGral*>(mesaLayout()))
        marco->nuevoMensajeJuego(textoResultado(resultado, monto), QString());
    // Both kinds of loss share one sound. A draw leaves the pointer null and so plays nothing.
    const char* sonido = resultado == 1                       ? "cheerGanaste"
                         : resultado == -1 || resultado == -2 ? "cheerPerdiste"
                                                              : nullptr;
    if (sonido && Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(sonido));
}

void AceDouceMesaScene::netA2_cleanAll()
{
    if (AceDouceBaza* b = A2Baza())
        b->limpiarMesa();
}

void AceDouceMesaScene::netA2_setHI(const Carta& carta)
{
    if (AceDouceBaza* b = A2Baza())
        b->mostrarHI(&carta);
}

void AceDouceMesaScene::netA2_setLO(const Carta& carta)
{
    if (AceDouceBaza* b = A2Baza())
        b->mostrarLO(&carta);
}

void AceDouceMesaScene::netA2_setMID(const Carta& carta)
{
    if (AceDouceBaza* b = A2Baza())
        b->mostrarMID(&carta);
}

void AceDouceMesaScene::netA2_avizoPozo(double pozo)
{
    if (AceDouceBaza* b = A2Baza())
        b->updatePozo(pozo);
}
