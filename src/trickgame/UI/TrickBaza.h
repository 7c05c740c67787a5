#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"

#include <optional>

class LayoutParticularTrickGame;
class TrickGameMesaScene;

// The user's own hand in every trick game: it enables exactly the cards the server lists and
// sends the one pressed, shows every played card moving to its player's spot in the middle,
// sweeps a finished trick to its winner, shows the trump card with its label and the cards drawn
// from the stock. The hands of the games extend it; what they replace is virtual.
//
// Made in two steps (crearEnDosPasos): completarConstruccion() runs setupOrderBtns, so that it
// reaches a game's override.
class TrickBaza : public BazaPropiaParticularJuego {
    Q_OBJECT
public:
    // After the last deal step the hand is sorted this long later (0.3 s move, then 0.5 s).
    static constexpr int ORDEN_TRAS_REPARTO_MS = 800;
    // The hand closes up after a play and sorts again this long later.
    static constexpr int ORDEN_TRAS_TIRO_MS = 1000;
    static constexpr int ORDEN_TRAS_ROBO_MS = 500;
    static constexpr int ANIM_MS = 300;
    static constexpr double ESCALA_BARRIDO = 0.5;
    static constexpr int SONIDO_TIRO = 2;
    static constexpr int SONIDO_REPARTO = 3;
    // The table spots are given for a taller table than ours: their heights are drawn closer
    // together around the middle of the felt (hand y = ALTURA_MESA + ESCALA_ALTURA_MESA * spot y),
    // and each card stands centred on its spot, turning about its centre.
    static constexpr double ESCALA_ALTURA_MESA = 0.6;
    static constexpr double ALTURA_MESA = 12.4;

    explicit TrickBaza(platform::View* parent = nullptr);
    ~TrickBaza() override;

    // The second construction step; runs once.
    virtual void completarConstruccion();

    void deseleccionarCartasSinColor() override {}
    void repartirCartasJugador(const QList<Carta>& cartas) override;
    void setupOrderBtns() override;
    virtual int getPaloInt(const Carta& carta) const;
    virtual int getValorInt(const Carta& carta) const;
    int ordenarDefault(const CartaJuego* a, const CartaJuego* b) const override;
    void habilitarCartas(const QList<Carta>& lista = {}) override;
    void deshabilitarTirarCarta() override;
    // Withdraws the press handlers of the hand's cards and keeps their shading (a play was sent).
    void retirarPulsaciones();
    void componenteCreado() override;
    // The oldest cards in the middle (at most one per player) go to the winner's spot; with no
    // winner to the middle of the hand view.
    void jugadorLevantaMesa(Jugador* ganador);
    void quitarCarta(CartaJuego* carta);
    // Trump, cards in the middle and hand cleared; every pending step and move of the hand ends.
    virtual void limpiarMesa();
    // A card played from a seat (1 to 6; 1 is the user).
    void tiroCarta(int puesto, const Carta& carta);
    virtual double getMesaX(int puesto) const;
    virtual double getMesaY(int puesto) const;
    virtual double getMesaRotation(int puesto) const;
    // Where a card played from the seat stands on our table (its top-left corner, at its turn).
    QPointF posicionEnMesa(int puesto) const;
    void clickCarta(CartaJuego* carta) override;
    // With a card the user's draw; without, another player's, face down.
    void jugadorRobaCarta(Jugador* jugador, const std::optional<Carta>& carta);
    const Cartas& cartasMesa() const { return _cartasMesa; }
    // A card shows as the trump; none hides the trump card and its label.
    void setMuestra(const std::optional<Carta>& carta);
    void etiquetar() override;
    virtual void animateMuestra(const Carta& carta, platform::View* origen);

    // The label key under the trump card: "laMuestra", "contratoNulo" or empty.
    QString triunfoEtiqueta;

    // The table area that holds the hand; none outside one.
    LayoutParticularTrickGame* trickArea() const;
    // The trick scene, through the area; none while not set up.
    TrickGameMesaScene* trickGameDelegate() const;
    // The trump card's view and label (the trump view is replaced for a card back).
    platform::View* vistaMuestra() const;
    platform::View* etiquetaMuestra() const;

protected:
    // Owner of every delayed call and move of the hand, cancelled by limpiarMesa.
    const QObject* diferidos() const { return &diferidos_; }

private:
    int mpX_ = 0, mpY_ = 0;
    Cartas _cartasMesa;
    QObject diferidos_;
    bool completa_ = false;
};
