#include "trickgame/UI/TrickBaza.h"

#include "UI/mesa/CartaJuego.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"

TrickBaza::TrickBaza(platform::View* parent) : BazaPropiaParticularJuego(parent) {}

TrickBaza::~TrickBaza()
{
    platform::Services::scheduler().cancelOwner(&diferidos_);
}

void TrickBaza::completarConstruccion()
{
    if (completa_)
        return;
    completa_ = true;
    setupOrderBtns();
}

LayoutParticularTrickGame* TrickBaza::trickArea() const
{
    return qobject_cast<LayoutParticularTrickGame*>(parentView());
}

TrickGameMesaScene* TrickBaza::trickGameDelegate() const
{
    LayoutParticularTrickGame* area = trickArea();
    return area ? area->trickGameDelegate.data() : nullptr;
}

platform::View* TrickBaza::vistaMuestra() const
{
    return muestra();
}

platform::View* TrickBaza::etiquetaMuestra() const
{
    return child(QStringLiteral("etiquetaMuestra"));
}

void TrickBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    BazaPropiaParticularJuego::repartirCartasJugador(cartas);
}

void TrickBaza::setupOrderBtns() {}

int TrickBaza::getPaloInt(const Carta& carta) const
{
    const QString& p = carta.palo;
    if (p == u"P" || p == u"O")
        return 0;
    if (p == u"C")
        return 1;
    if (p == u"T" || p == u"E")
        return 2;
    if (p == u"D" || p == u"B")
        return 3;
    return 4;
}

int TrickBaza::getValorInt(const Carta& carta) const
{
    if (carta.valor == u"1")
        return 14;
    return carta.valor.toInt();
}

int TrickBaza::ordenarDefault(const CartaJuego* a, const CartaJuego* b) const
{
    return BazaPropiaParticularJuego::ordenarDefault(a, b);
}

void TrickBaza::habilitarCartas(const QList<Carta>& lista)
{
    BazaPropiaParticularJuego::habilitarCartas(lista);
}

void TrickBaza::deshabilitarTirarCarta()
{
    BazaPropiaParticularJuego::deshabilitarTirarCarta();
}

void TrickBaza::retirarPulsaciones() {}

void TrickBaza::componenteCreado()
{
    completarConstruccion();
    BazaPropiaParticularJuego::componenteCreado();
}

void TrickBaza::jugadorLevantaMesa(Jugador*) {}

void TrickBaza::quitarCarta(CartaJuego* carta)
{
    if (carta)
        carta->removeFromParent();
}

void TrickBaza::limpiarMesa()
{
    platform::Services::scheduler().cancelOwner(&diferidos_);
    reset();
}

void TrickBaza::tiroCarta(int, const Carta&) {}

double TrickBaza::getMesaX(int) const
{
    return 0;
}

double TrickBaza::getMesaY(int) const
{
    return 0;
}

double TrickBaza::getMesaRotation(int) const
{
    return 0;
}

void TrickBaza::clickCarta(CartaJuego*) {}

void TrickBaza::jugadorRobaCarta(Jugador*, const std::optional<Carta>&) {}

void TrickBaza::setMuestra(const std::optional<Carta>&) {}

void TrickBaza::etiquetar()
{
    BazaPropiaParticularJuego::etiquetar();
}

void TrickBaza::animateMuestra(const Carta&, platform::View*) {}
