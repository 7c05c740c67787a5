#pragma once

#include "UI/mesa/MarcoRumy.h"
#include "model/Carta.h"

#include <QList>
#include <QString>

class Jugador;
class RumyMesaScene;

// How the rummy scene and rules reach the family's views without knowing their classes: the rummy
// own hand implements ManoRumy, the table area (with the stock and the points marker in it)
// VistaRumy, and the table frame MarcoRumy (with the frame's own interfaces).

// The own hand: cards, melds, discard pile and dead hands.
class ManoRumy {
public:
    virtual ~ManoRumy() = default;
    virtual void agregarCartasBaza(const QList<Carta>& cartas) = 0;
    virtual void jugadorRobaPozo(Jugador* jugador, const QList<Carta>& cartas) = 0;
    virtual void jugadorTiroCarta(Jugador* jugador, const Carta& carta) = 0;
    virtual void avisoCartasPozo(const QList<Carta>& cartas) = 0;
    virtual void usuarioRobaMuerto(const QList<Carta>& cartas) = 0;
    virtual void avisoCantMuertos(int cantidad) = 0;
    virtual void avisoPuntajeActualMano(int propio, int otro) = 0;
    virtual void avisoBajadaMinima(int puntos, int minimo) = 0;
    virtual void avisoRollback(Jugador* jugador, const QString& juego) = 0;
    virtual void colocarCartasEnJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                                      const QList<bool>& nuevas) = 0;
    // No player: the user's meld was refused and the card selection is dropped.
    virtual void exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas) = 0;
    virtual void habilitarTomarPozo() = 0;
    virtual void habilitarTirarCartas() = 0;
    virtual void habilitarPasarTurno() = 0;
    // true: cards selectable, chosen meld and selection cleared; false: selection cleared only.
    virtual void avisoTurnoJugador(bool inicio) = 0;
    // The moment (Scheduler time, ms) when the next pile animation may start.
    virtual qint64 pozoDelay() const = 0;
    virtual void setPozoDelay(qint64 momento) = 0;
    virtual void setBotonOrdenarNumeroVisible(bool visible) = 0;
};

// The family's table area, its stock and its points marker.
class VistaRumy {
public:
    virtual ~VistaRumy() = default;
    virtual ManoRumy* manoRumy() const = 0;
    virtual void setRumyDelegate(RumyMesaScene* escena) = 0;
    virtual void ocultarResultadosMano() = 0;
    virtual void avisoCantidadCartasJugador(Jugador* jugador, int cantidad) = 0;
    virtual void avisoResultadosMano(int countdown, int columna, const QList<int>& items) = 0;
    virtual void avisoResultadosManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                                 int total) = 0;
    virtual void cartasRestantesMazo(int cantidad) = 0;
    virtual void jugadorRobaMuerto(Jugador* jugador) = 0;
    // The stock.
    virtual void habilitarRobarCarta() = 0;
    virtual void quitarFlecha() = 0;
    virtual void jugadorRobaCartas(Jugador* jugador, int cantidad) = 0;
    // The points marker: the other side first, then the user's side.
    virtual void mostrarPuntosTotal(int otro, int propio) = 0;
};
