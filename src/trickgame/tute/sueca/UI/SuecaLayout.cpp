/*
 * Sets up the Sueca table area: lowered chat, coloured and titled sheet, plates for the sides, and
 * a badge that appears when a trick is won. Each badge fades in, waits and fades out by itself. At
 * most one is tracked, so a new trick, a cleared table or a tear-down removes the previous one
 * through quitarNumero.
 */
#include "trickgame/tute/sueca/UI/SuecaLayout.h"

#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PuestoJugador.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "trickgame/hokm/UI/LadosHokm.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/tute/sueca/UI/NumeroSueca.h"

SuecaLayout::SuecaLayout(platform::View* parent) : LayoutParticularTute(parent) {}

TablaPuntosHokm* SuecaLayout::tablaPuntos() const
{
    return qobject_cast<TablaPuntosHokm*>(tablaPuntaje());
}

void SuecaLayout::componenteCreado()
{
    LayoutParticularTute::componenteCreado();
    if (platform::View* fondo = mesaRedonda())
        fondo->setVisible(false);
    LayoutJuegoGral* marco = layoutGral();
    // ocultarMostrar toggles, so it is called only when the chat is not already low; otherwise it
    // would move a lowered chat away.
    if (ChatMesa* chat = marco ? marco->chatMesa() : nullptr)
        if (chat->posicion() != ChatMesa::POSICION_BAJA)
            chat->ocultarMostrar();
}

void SuecaLayout::setUp(Mesa* mesa)
{
    LayoutParticularTute::setUp(mesa);
    if (TablaPuntosHokm* hoja = tablaPuntos()) {
        hoja->setMode();
        LadosHokm::colorear(hoja);
        LadosHokm::titular(hoja, mesa);
    }
    LadosHokm::placas(layoutGral(), this, mesa);
}

void SuecaLayout::etiquetar()
{
    LayoutParticularTute::etiquetar();
    LadosHokm::titular(tablaPuntos(), this->mesa());
}

void SuecaLayout::hayGanadorMano(Jugador* jugador, int n)
{
    LayoutParticularTute::hayGanadorMano(jugador, n);
    // The previous number goes at once, without its fade-out, so two never overlap when tricks
    // follow quickly.
    quitarNumero();
    LayoutJuegoGral* marco = layoutGral();
    PuestoJugador* puesto = marco && jugador ? marco->getPuestoJugador(jugador) : nullptr;
    // With no frame, player or seat the index falls back to 1, which keeps the user's own spot.
    const int indice = puesto ? puesto->indice() : 1;
    QPointF sitio = SITIO_NUMERO_PROPIO;
    if (indice == 2)
        sitio = QPointF(318, 62);
    else if (indice == 3)
        sitio = QPointF(538, 228);
    else if (indice == 4)
        sitio = QPointF(90, 228);
    auto* numero = new NumeroSueca(this);
    numero->etiquetar(n);
    numero->setPos(sitio);
    // Starts fully transparent, so that the tween has something to fade in from.
    numero->setAlpha(0);
    numeroSueca_ = numero;
    platform::Tween::to(numero, FUNDIDO_NUMERO_MS, {.alpha = 1.0});
    // Both later callbacks check this guarded pointer, as the number may already be deleted. The
    // fade-out starts 4000 - 500 = 3500 ms after creation and lasts 500, which makes 4000 in all.
    QPointer<NumeroSueca> este = numero;
    // The number's calls end with the area's clearing and tear-down, and with the number.
    platform::Services::scheduler().callLater(
        VIDA_NUMERO_MS - FUNDIDO_NUMERO_MS,
        [este] {
            if (!este)
                return;
            platform::TweenOptions o;
            o.onComplete = [este] {
                if (este)
                    este->deleteLater();
            };
            platform::Tween::to(este, FUNDIDO_NUMERO_MS, {.alpha = 0.0}, o);
        },
        numero);
}

void SuecaLayout::quitarNumero()
{
    if (numeroSueca_) {
        // Detaching takes the badge off the table immediately, while deleteLater leaves the actual
        // deletion to the event loop.
        numeroSueca_->removeFromParent();
        numeroSueca_->deleteLater();
    }
    // The guarded pointer turns null by itself only on deletion, so it is cleared here to keep
    // numeroSueca from returning a badge already on its way out.
    numeroSueca_ = nullptr;
}

void SuecaLayout::limpiarMesa()
{
    quitarNumero();
    LayoutParticularTute::limpiarMesa();
}

void SuecaLayout::tearDown()
{
    // The badge goes while the area is still whole, before the base takes it down.
    quitarNumero();
    LayoutParticularTute::tearDown();
}
