#pragma once

#include "model/Carta.h"
#include "trickgame/UI/TrickBaza.h"

class AceDouceMesaScene;
class CartaJuego;
class ControlesAceDouce;
class CountdownSiguienteMano;
class MonedasPozo;

// The hand slot of an Ace-Deuce table, which holds everything on it: the high, low and middle
// cards at their fixed places, the pot, the bet controls and the countdown to the next hand.
// The user holds no cards here: the trick hand serves only as the container.
class AceDouceBaza : public TrickBaza {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_POZO{305, -346};
    static constexpr QPointF SITIO_CONTROLES{225, -50};
    static constexpr QPointF SITIO_HI{442, -187};
    static constexpr QPointF SITIO_LO{172, -187};
    static constexpr QPointF SITIO_MID{308, -187};
    static constexpr QPointF SITIO_COUNTDOWN{373, -50};
    static constexpr int ANCHO_CARTA = 65;
    static constexpr int ALTO_CARTA = 99;

    explicit AceDouceBaza(platform::View* parent = nullptr);

    void componenteCreado() override;
    void limpiarMesa() override;

    void mostrarHI(const Carta* carta);
    void mostrarLO(const Carta* carta);
    void mostrarMID(const Carta* carta);
    // No card hides the view; a card slides in from below the hand's centre to its place.
    void mostrarCarta(const Carta* carta, CartaJuego* vista);
    void updatePozo(double pozo);
    // The kind ("J" or "B" of the server) is not used: both offer the same controls.
    void mostrarBotones(int tipo = 1);
    void ocultarBotones();
    void manoCounter(int segundos);

    MonedasPozo* POZO() const { return pozo_; }
    CartaJuego* cartaHI() const { return cartaHI_; }
    CartaJuego* cartaLO() const { return cartaLO_; }
    CartaJuego* cartaMID() const { return cartaMID_; }
    CountdownSiguienteMano* avisoTimerMano() const { return avisoTimerMano_; }
    ControlesAceDouce* controles() const { return controles_; }

private:
    // The one handler of the three buttons.
    void clickBoton(platform::View* boton);
    AceDouceMesaScene* escena() const;
    double apuestaMesa() const;

    MonedasPozo* pozo_ = nullptr;
    ControlesAceDouce* controles_ = nullptr;
    CartaJuego* cartaHI_ = nullptr;
    CartaJuego* cartaLO_ = nullptr;
    CartaJuego* cartaMID_ = nullptr;
    CountdownSiguienteMano* avisoTimerMano_ = nullptr;
};
