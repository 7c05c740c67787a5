#pragma once

#include "model/Carta.h"
#include "platform/CardArt.h"
#include "platform/Tween.h"
#include "platform/View.h"

#include <QPointer>
#include <optional>

// The card sprite: every card and tile on screen. A deck is a sprite with one named state per
// face, named by the value and a suit letter ("1E", "12O", "10C", "0J"; the French suits under
// the Spanish letters: spades "E", clubs "B", diamonds "O"); state 1 is shown without a card,
// with the back child "reverso" over it. The decks (CartaFrancesa and the others) only say which
// faces and back they draw; views get sprites from the factory, never by naming a deck.
class CartaJuego : public platform::View {
    Q_OBJECT
public:
    // Pixels by which a hand raises a locked card.
    static constexpr int LOCK_OFFSET = 10;
    static constexpr auto ESTADO_SIN_CARTA = "sinCarta";
    static constexpr auto SOMBRA_ALPHA = 0.4;

    // The faces a deck draws: the state names, in order, and the art kind and back they use.
    struct Baraja {
        platform::CardArt::Deck arte = platform::CardArt::Deck::French;
        platform::CardArt::Back dorso = platform::CardArt::Back::Red;
        bool conComodin = true;
        bool sinOchoNueve = false; // the 40-card Spanish deck
    };

    explicit CartaJuego(platform::View* parent = nullptr);
    explicit CartaJuego(const Baraja& baraja, platform::View* parent = nullptr);
    ~CartaJuego() override;

    // Shows a card (its face) or none (state 1 and the back). The mode names a deck kind; the base
    // does not use it. A face the deck lacks shows the back, with a debug line.
    virtual void valorCarta(const Carta* carta, const QString& modo = {});
    // The card shown (the sprite holds its own copy); none while the back is shown.
    virtual const Carta* carta() const;
    // A card is shown with its face: false without a card, and for a card the deck lacks.
    bool muestraCara() const { return cara_; }

    // Suit, value and deck copy of the card shown; empty without a card.
    QString palo() const;
    QString valor() const;
    QString mazo() const;
    // Writes the deck copy of the card shown; nothing without a card.
    void setMazo(const QString& mazo);
    // Comparisons of the cards shown; false when either side shows none.
    bool equalsCarta(const CartaJuego* otra) const;
    bool equalsModel(const Carta* carta) const;
    bool equals(const QString& palo, const QString& valor, const QString& mazo) const;

    bool isLocked() const { return locked_; }
    void setLocked(bool b) { locked_ = b; }
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    void toggleLock() { locked_ = !locked_; }
    bool seleccionada() const { return seleccionada_; }
    void setSeleccionada(bool s) { seleccionada_ = s; }
    double offset() const { return offset_; }
    void setOffset(double o) { offset_ = o; }
    // The meld the card lies in (set by the meld view).
    platform::View* juego() const { return juego_; }
    void setJuego(platform::View* juego) { juego_ = juego; }
    // The moves a meld layout last started for the card, so the next layout stops just those;
    // none before the card's first meld layout.
    const std::optional<QList<platform::TweenId>>& movimientosJuego() const { return movimientosJuego_; }
    void setMovimientosJuego(QList<platform::TweenId> ids) { movimientosJuego_ = std::move(ids); }

    void mostrarReverso(bool mostrar);
    void agregarSombraCarta();
    void sacarSombraCarta();
    // Turns the card over to its back: edge-on in half the seconds, then open again; the model is
    // cleared at the turn.
    void mostrarReversoFlip(double duracion = 1.0);
    // For callers that discard a card view; the base does nothing.
    virtual void eliminarCarta();

    platform::View* reverso() const { return reverso_; }
    platform::View* reversoMirror() const { return reversoMirror_; }
    const Baraja& baraja() const { return baraja_; }
    // A sprite of the running family's deck (the factory's), or of the French deck before a
    // family is registered (the shell and its seats are built early).
    static CartaJuego* deLaFamilia(const QString& nombre = {});
    // The state name of a card: value part and letter as the table of faces says.
    static QString nombreEstado(const Carta& carta);
    // Every face state of a deck, in order.
    static QStringList estadosDe(const Baraja& baraja);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    Baraja baraja_;
    std::optional<Carta> carta_;
    bool cara_ = false;
    bool locked_ = false;
    bool seleccionada_ = false;
    bool agregada_ = false;
    double offset_ = 0;
    QPointer<platform::View> juego_;
    std::optional<QList<platform::TweenId>> movimientosJuego_;
    platform::View* reverso_ = nullptr;
    platform::View* reversoMirror_ = nullptr;
    platform::TweenId giro_ = 0;
};
