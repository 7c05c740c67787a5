/*
 * Handles the user's own hand: it lets one card be played per enabling, places the trump card and
 * its label, and owns the announcement buttons. A press on a button travels from the hand through
 * the table area to the scene, which receives the announcement. Trump moves are delayed through
 * one timer id, so a newer one or a cleared table can cancel the one still waiting. puedeTirar
 * links habilitarCartas, which opens the turn, with clickCarta, which closes it.
 */
#include "trickgame/tute/UI/TuteBaza.h"

#include "UI/mesa/CartaJuego.h"
#include "core/Factory.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "trickgame/tute/TuteMesaScene.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"

TuteBaza::TuteBaza(platform::View* parent) : TrickBaza(parent) {}

LayoutParticularTute* TuteBaza::tuteLayout() const
{
    return qobject_cast<LayoutParticularTute*>(parentView());
}

void TuteBaza::clickCarta(CartaJuego* carta)
{
    if (!puedeTirar)
        return;
    // The flag drops before the base handles the press, so a second press, even one arriving
    // during that call, is ignored until cards are enabled again.
    puedeTirar = false;
    TrickBaza::clickCarta(carta);
}

void TuteBaza::habilitarCartas(const QList<Carta>& lista)
{
    TrickBaza::habilitarCartas(lista);
    puedeTirar = true;
}

void TuteBaza::componenteCreado()
{
    // The common step replaces the trump card view with one of the factory's deck.
    TrickBaza::componenteCreado();
    ubicarMuestra();
    crearControlesTute();
}

void TuteBaza::ubicarMuestra()
{
    if (platform::View* m = vistaMuestra())
        m->setPos(SITIO_MUESTRA_TUTE);
    ubicarEtiquetaMuestra();
}

void TuteBaza::ubicarEtiquetaMuestra()
{
    // The label hangs 2 below the card's lower edge and starts 8 to its left, at x = 173 - 8 =
    // 165.
    if (platform::View* e = etiquetaMuestra())
        e->setPos(SITIO_MUESTRA_TUTE.x() - 8, SITIO_MUESTRA_TUTE.y() + ALTO_CARTA + 2);
}

void TuteBaza::crearControlesTute()
{
    // The step runs each time the hand is shown: one set of buttons, never a second.
    delete controles_.data();
    controles_ = new ControlesTute();
    controles_->setPos(SITIO_CONTROLES);
    addChild(controles_);
    // Area and scene are looked up at each press rather than kept, and a press does nothing while
    // either is absent.
    controles_->registerHandlers([this](const QString& tipo) {
        if (LayoutParticularTute* area = tuteLayout())
            if (TuteMesaScene* escena = area->tuteDelegate())
                escena->mesaTute_Cantar(tipo);
    });
}

void TuteBaza::etiquetar()
{
    TrickBaza::etiquetar();
    if (controles_)
        controles_->etiquetar();
}

// The ace (14) and the three (13) rank above 12; other cards keep their number, and text that is
// no number gives 0.
int TuteBaza::getValorInt(const Carta& carta) const
{
    if (carta.valor == QLatin1String("1"))
        return 14;
    if (carta.valor == QLatin1String("3"))
        return 13;
    return carta.valor.toInt();
}

void TuteBaza::limpiarMesa()
{
    if (controles_)
        controles_->limpiar();
    // A trump move still waiting would otherwise run on the cleared table.
    platform::Services::scheduler().cancel(muestraPendiente_);
    muestraPendiente_ = 0;
    TrickBaza::limpiarMesa();
}

// Seat 1 is the user's: the taken card joins the hand and the given one leaves it. For another
// seat a temporary card flies from the trump's place to that seat's pile and is then deleted.
void TuteBaza::jugadorRobaMuestra(Jugador* jugador, const QList<Carta>& cartas)
{
    if (cartas.size() < 2)
        return;
    LayoutParticularTute* area = tuteLayout();
    const int puesto = area ? area->puestoDe(jugador) : 0;
    if (puesto == 1) {
        agregarCartasBaza({cartas.at(0)});
        if (CartaJuego* dada = getCarta(cartas.at(1))) {
            // The card leaves the list first, so that desplegarCartas lays out the remaining ones
            // without it. Its position is saved before the view goes.
            listaCartasMano.removeAll(dada);
            desplegarCartas();
            ULTIMA_POSICION_CARTA_X = int(dada->x());
            ULTIMA_POSICION_CARTA_Y = int(dada->y());
            dada->removeFromParent();
            dada->deleteLater();
        }
    } else if (area) {
        CartaJuego* dorso = Factory::crearCartaJuego();
        const platform::View* muestra = vistaMuestra();
        addChild(dorso);
        dorso->setPos(muestra ? muestra->pos() : QPointF());
        dorso->setWidth(ANCHO_CARTA);
        dorso->setHeight(ALTO_CARTA);
        const CartaJuego* destino = area->getMuertoAt(puesto);
        // The flying card is a child of this hand, so the pile's origin is converted to the hand's
        // coordinates. Without a pile the target is (0, 0).
        const QPointF punto = destino ? mapFromItem(destino, QPointF()) : QPointF();
        platform::ViewTween t;
        t.x = punto.x();
        t.y = punto.y();
        t.rotation = getMesaRotation(puesto);
        t.scale(0.5 * dorso->scaleX());
        platform::TweenOptions o;
        o.ease = platform::Ease::QuadOut;
        // The card can be destroyed before the tween ends, and the guarded pointer then reads null
        // in the callback.
        QPointer<CartaJuego> vuela = dorso;
        o.onComplete = [vuela] {
            if (vuela)
                vuela->deleteLater();
        };
        platform::Tween::to(dorso, ANIM_MS, t, o);
    }
    // Sounds for either kind of seat, and also when there is no area.
    sonar(SONIDO_TIRO);
}

void TuteBaza::animateMuestra(const Carta& carta, platform::View* origen)
{
    // Of several trump cards within the delay only the last moves in.
    platform::Services::scheduler().cancel(muestraPendiente_);
    // The origin view may be deleted during the delay; the base then receives null instead of a
    // dangling pointer.
    QPointer<platform::View> desde = origen;
    muestraPendiente_ = platform::Services::scheduler().callLater(
        DEMORA_MUESTRA_MS,
        [this, carta, desde] {
            // The timer has fired, so its id must no longer be offered for cancelling.
            muestraPendiente_ = 0;
            TrickBaza::animateMuestra(carta, desde.data());
            // The common move ends at the common place: this one replaces it.
            if (platform::View* m = vistaMuestra())
                platform::Tween::to(m, ANIM_MS, {.x = SITIO_MUESTRA_TUTE.x(), .y = SITIO_MUESTRA_TUTE.y()});
            ubicarEtiquetaMuestra();
        },
        diferidos());
}
