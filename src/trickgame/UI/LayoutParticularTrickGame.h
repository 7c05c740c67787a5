#pragma once

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "model/Jugador.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class CartaJuego;
class TrickBaza;
class TrickGameMesaScene;

// The table area of the trick-taking games: it places what belongs to a seat (the dealer marker,
// the origin and destination of played and swept cards, the seat's bid marker), forwards the
// scene's calls to the hand, toggles the score table and offers the hooks through which each
// game opens and closes its bid and trump windows. Every trick game's area extends it, and so
// does the Ace-Deuce area.
//
// Made in two steps (crearEnDosPasos): completarConstruccion() runs the construction hooks
// (crearSeleccionTriunfo, and a game's own), so they reach the game's overrides.
class LayoutParticularTrickGame : public LayoutParticularJuego {
    Q_OBJECT
public:
    // A won trick is swept this long after its winner is announced.
    static constexpr int DEMORA_BARRIDO_MS = 1000;
    static constexpr QPointF SITIO_VER_PUNTOS{640, 502};

    explicit LayoutParticularTrickGame(platform::View* parent = nullptr);
    ~LayoutParticularTrickGame() override;

    // The second construction step; runs once. A game that adds construction hooks overrides it
    // and calls the base first.
    virtual void completarConstruccion();

    // A seat's bid marker: the other text in valor1, the contract in valor2; shown when the
    // contract reads as a number of 0 or more (the user's own such bid also hides the bid window).
    void setContrato(Jugador* jugador, const QString& contrato, const QString& otro);
    // Hook: hides the game's bid window; nothing here.
    virtual void ocultarSeleccionMano() {}
    // Hook: shows the game's trump window; nothing here.
    virtual void pedirMuestra() {}
    void limpiarMesa() override;
    void setUp(Mesa* mesa) override;
    void tearDown() override;
    void setMuerto(Jugador* jugador, bool visible);
    // The seat spot of the player's seat, or of a seat number (1 to 6); none without one.
    CartaJuego* getMuerto(Jugador* jugador) const;
    CartaJuego* getMuertoAt(int puesto) const;
    // A player not seated here plays nothing (debug line).
    virtual void tirarCarta(Jugador* jugador, const Carta& carta);
    // The trick is swept to the winner's spot 1 s later; n is for the games.
    virtual void hayGanadorMano(Jugador* jugador, int n);
    // For each player in order, the score table's cargarDatos with the seconds, the seat and the
    // values; a player not seated here is skipped (debug line).
    void puntosContrato(const QList<Jugador*>& jugadores, const QList<QStringList>& valores,
                        int segundos = 0);
    // Hook: shows the game's bid window with a limit and a bid that may not be chosen (-1: none).
    virtual void pedirContrato(int limite, int prohibido = -1)
    {
        Q_UNUSED(limite);
        Q_UNUSED(prohibido);
    }
    // Hook: hides the game's trump window; nothing here.
    virtual void ocultarSeleccionMuestra() {}

    Jugador* repartidor() const { return _repartidor; }
    // Hides the old dealer's spot and shows the new one's; the same dealer again changes nothing.
    void setRepartidor(Jugador* jugador);
    TrickBaza* trickBaza() const;

    // The count of the last dealer message.
    int contrato = 0;
    // The trick scene, set by the scene while it is set up.
    QPointer<TrickGameMesaScene> trickGameDelegate;

    // The score-table toggle of the show-scores button.
    void alternarTablaPuntaje();

protected:
    // Draws a game's mark on the felt: `palo` fills the square of side `lado` (art named `clave`),
    // centred on the table and letting the pointer through.
    static void marcaDeFondo(platform::View* v, double lado, const QString& clave,
                             const std::function<void(QPainter&, const QRectF&)>& palo);
    // Hook: a game with a trump choice creates its window here, adds it and hides it.
    virtual void crearSeleccionTriunfo() {}
    void componenteCreado() override;
    void cantJugadores() override;
    // Owner of the area's delayed calls (the sweep), cancelled by limpiarMesa and tear-down.
    const QObject* diferidos() const { return &diferidos_; }

    bool teams = false;

private:
    // A seat's spot that the frame's plate of that seat covers stands right over the plate.
    void despejarPuntos();

    QPointer<Jugador> _repartidor;
    QObject diferidos_;
    bool completa_ = false;
};
