/*
 * Shows the cards, pot, bet controls and countdown of a table, and turns button presses into bets.
 * The scene drives it through the mostrar, ocultar, updatePozo and manoCounter calls; presses go
 * back to the scene through clickBoton. The pot's text is also its store: updatePozo writes it and
 * mostrarBotones reads it back to work out the betting range, so the pot must arrive before the
 * controls open.
 */
#include "acedouce/UI/AceDouceBaza.h"

#include "JuegoParticular/UI/LimitesMano.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/UI/AceDouceLayout.h"
#include "acedouce/UI/ControlesAceDouce.h"
#include "acedouce/UI/MonedasPozo.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

namespace E = platform::ViewEvents;

namespace {
// The height of the client's display area: a card starts half of it below its place.
constexpr double ALTO_PANTALLA = 610;
} // namespace

AceDouceBaza::AceDouceBaza(platform::View* parent) : TrickBaza(parent)
{
    setupCarta(ANCHO_CARTA, ALTO_CARTA, ANCHO_CARTA, ALTO_CARTA);
    pozo_ = new MonedasPozo(this);
    pozo_->setPos(SITIO_POZO);
    controles_ = new ControlesAceDouce(this);
    controles_->setPos(SITIO_CONTROLES);
    controles_->setVisible(false);
    for (BotonPresionable* b :
         {controles_->botonPasar(), controles_->botonApostar(), controles_->botonDoblar()})
        b->addEventListener(E::CLICK, this, [this, b](const platform::Event&) { clickBoton(b); });
    // The three card views are made once, hidden, and reused for every hand; later calls only
    // change their value, place and visibility.
    auto carta = [this](const char* nombre, QPointF sitio) {
        CartaJuego* c = CartaJuego::deLaFamilia(QString::fromLatin1(nombre));
        addChild(c);
        c->setPos(sitio);
        c->setWidth(ANCHO_CARTA);
        c->setHeight(ALTO_CARTA);
        c->setVisible(false);
        return c;
    };
    cartaHI_ = carta("cartaHI", SITIO_HI);
    cartaLO_ = carta("cartaLO", SITIO_LO);
    cartaMID_ = carta("cartaMID", SITIO_MID);
    avisoTimerMano_ = new CountdownSiguienteMano(this);
    avisoTimerMano_->setPos(SITIO_COUNTDOWN);
    avisoTimerMano_->setTimer(0);
}

void AceDouceBaza::componenteCreado()
{
    TrickBaza::componenteCreado();
    for (platform::View* b : {botonOrdenarColor(), botonOrdenarNumero()})
        if (b)
            b->setVisible(false);
}

AceDouceMesaScene* AceDouceBaza::escena() const
{
    // Asked for at each press, because the area's link to the scene is cleared at tear-down. The
    // result may be null.
    auto* a = dynamic_cast<AceDouceLayout*>(area());
    return a ? a->A2Delegate() : nullptr;
}

double AceDouceBaza::apuestaMesa() const
{
    const LayoutParticularJuego* a = area();
    return a && a->mesa() ? a->mesa()->apuesta() : 0;
}

void AceDouceBaza::limpiarMesa()
{
    TrickBaza::limpiarMesa();
    ocultarBotones();
    for (CartaJuego* c : {cartaHI_, cartaLO_, cartaMID_}) {
        // A slide still running is stopped first, so that it does not go on moving a card that has
        // been cleared away.
        platform::Tween::killTweensOf(c);
        c->setVisible(false);
    }
}

void AceDouceBaza::mostrarHI(const Carta* carta)
{
    mostrarCarta(carta, cartaHI_);
}

void AceDouceBaza::mostrarLO(const Carta* carta)
{
    mostrarCarta(carta, cartaLO_);
}

void AceDouceBaza::mostrarMID(const Carta* carta)
{
    mostrarCarta(carta, cartaMID_);
}

void AceDouceBaza::mostrarCarta(const Carta* carta, CartaJuego* vista)
{
    if (!vista)
        return;
    // An earlier slide of the same view would otherwise compete with the new one for its position.
    platform::Tween::killTweensOf(vista);
    if (!carta) {
        vista->setVisible(false);
        return;
    }
    const QPointF sitio = vista == cartaHI_ ? SITIO_HI : vista == cartaLO_ ? SITIO_LO : SITIO_MID;
    vista->valorCarta(carta);
    // The slide starts 305 below the final place: for a y of -187 that is 118. The position is set
    // before the view is shown, so the card does not flash at its old place.
    vista->setPos(CenterX(), sitio.y() + ALTO_PANTALLA / 2);
    vista->setVisible(true);
    platform::Tween::to(vista, LimitesMano::ANIM_CARTA_MS, {.x = sitio.x(), .y = sitio.y()});
}

void AceDouceBaza::updatePozo(double pozo)
{
    // The stake is set again with each pot, as it is read from the table and may be 0 while the
    // area has no table. A pot that is not finite is written as 0.
    pozo_->setBet(apuestaMesa());
    pozo_->setText(std::isfinite(pozo) ? NetDealer::decimal(pozo) : QStringLiteral("0"));
}

void AceDouceBaza::mostrarBotones(int)
{
    bool ok = false;
    const double pozo = pozo_->text().toDouble(&ok);
    // Text that is no number counts as a pot of 0, with which the controls offer only the pass.
    controles_->show(ok ? pozo : 0, apuestaMesa());
}

void AceDouceBaza::ocultarBotones()
{
    // A drag in progress is ended first, so the slider does not keep following the pointer behind
    // hidden controls.
    controles_->terminarArrastre();
    controles_->setVisible(false);
}

void AceDouceBaza::manoCounter(int segundos)
{
    avisoTimerMano_->setTimer(segundos);
}

void AceDouceBaza::clickBoton(platform::View* boton)
{
    // Hidden controls take no more presses: a double press sends one bet.
    if (!controles_->isVisible())
        return;
    AceDouceMesaScene* s = escena();
    // Despite its name, botonApostar doubles the amount and sends nothing; the controls stay open.
    // The bet itself is sent by botonDoblar, which is the case left at the end.
    if (boton == controles_->botonApostar()) {
        controles_->doubleBet();
        return;
    }
    if (boton == controles_->botonPasar()) {
        ocultarBotones();
        if (s)
            s->a2mesa_apostar(0);
        return;
    }
    if (!controles_->puedeApostar())
        return;
    // Read before the controls are hidden, because hiding ends a drag and that rewrites the field.
    // An empty field gives no amount, and the controls stay open for another try.
    const std::optional<double> monto = controles_->montoCampo();
    if (!monto)
        return;
    ocultarBotones();
    if (s)
        s->a2mesa_apostar(*monto);
}
