#pragma once

#include "trickgame/UI/TrickBaza.h"

#include <QPointer>

class BotonComun;

// The Hearts hand: the trick hand with the passing of cards. After a deal nothing can be pressed
// until the server's next request; on a pass request the user selects up to n cards (each
// lifted 15) and presses the pass button; the passed cards fly to their receiver's seat spot and
// the cards passed to the user grow from the passer's spot into the sorted hand.
class CopasBaza : public TrickBaza {
    Q_OBJECT
public:
    static constexpr double ALZADA = 15;
    static constexpr QPointF SITIO_BOTON{255, -150};
    static constexpr int VUELO_MS = 2 * ANIM_MS;
    static constexpr int DESPLIEGUE_MS = 100;
    static constexpr QSizeF TAMANIO_RECIBIDA{10, 20};

    explicit CopasBaza(platform::View* parent = nullptr);
    ~CopasBaza() override;

    void repartirCartasJugador(const QList<Carta>& cartas) override;
    void habilitarPasarCartas(int n);
    // The user's passed cards leave toward `jugador`; pass selection ends.
    void avisoPasarCartas(Jugador* jugador, const QList<Carta>& cartas);
    // Cards `jugador` passed to the user join the hand.
    void avisoCartasRecibidas(Jugador* jugador, const QList<Carta>& cartas);
    void sacarBotonPasar();
    void limpiarMesa() override;

    BotonComun* botonPasarCartas() const;
    int maxCartasPasar() const { return _maxCartasPasar; }
    int cartasSeleccionadas() const { return _cartasSeleccionadas; }

private:
    void seleccionarParaPasar(CartaJuego* carta);
    void pasarCartas();
    void terminarSeleccion();
    // The place of a player's seat spot in the hand's coordinates, and its turn; the middle of
    // the table for a player without a seat here.
    QPointF sitioDe(Jugador* jugador, double* giro = nullptr) const;

    int _maxCartasPasar = 0;
    int _cartasSeleccionadas = 0;
    QPointer<BotonComun> botonPasarCartas_;
};
