#pragma once

#include "platform/Scheduler.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/tute/UI/ControlesTute.h"

#include <QPointF>
#include <QPointer>

class LayoutParticularTute;

// The own hand of Tute and the base of the Sueca, Cabrero and Pocha hands: the announcement
// buttons, the Tute order (the three ranks under the ace), one play per enabling, the exchange of
// a hand card for the trump card, and a trump card that moves in only when no newer one follows
// within 0.6 s.
class TuteBaza : public TrickBaza {
    Q_OBJECT
public:
    // Left of the right seat's plate and of the user's name and clock, under that seat's played
    // card.
    static constexpr QPointF SITIO_CONTROLES{413, -100};
    static constexpr int DEMORA_MUESTRA_MS = 2 * ANIM_MS;
    // The trump card lies below the stock, clear of the chat and of the played cards.
    static constexpr QPointF SITIO_MUESTRA_TUTE{173, -202};

    explicit TuteBaza(platform::View* parent = nullptr);

    void clickCarta(CartaJuego* carta) override;
    void habilitarCartas(const QList<Carta>& lista = {}) override;
    void componenteCreado() override;
    // Creates the announcement buttons (a second call replaces them); Sueca creates none.
    virtual void crearControlesTute();
    void etiquetar() override;
    int getValorInt(const Carta& carta) const override;
    void limpiarMesa() override;
    // The trump exchange: cartas is [the card taken, the card given].
    void jugadorRobaMuestra(Jugador* jugador, const QList<Carta>& cartas);
    void animateMuestra(const Carta& carta, platform::View* origen) override;

    LayoutParticularTute* tuteLayout() const;
    ControlesTute* controles() const { return controles_; }

    // From an enabling of playable cards to the next press on a card.
    bool puedeTirar = false;

private:
    void ubicarMuestra();
    void ubicarEtiquetaMuestra();

    QPointer<ControlesTute> controles_;
    platform::TimerId muestraPendiente_ = 0;
};
