#pragma once

#include "model/Carta.h"

#include <QList>
#include <QString>
#include <QStringList>

class Jugador;

// What the rummy dealer tells the rummy table scene, one call per game message, and where it
// routes the refused requests. The scene implements it; the dealer finds it as its table delegate.
class RumyDelegate {
public:
    virtual ~RumyDelegate() = default;

    virtual void rumy_repartirCartas(const QList<Carta>& cartas) = 0;
    virtual void rumy_hayGanadores(const QList<Jugador*>& jugadores, bool usuarioGano, bool abandono) = 0;
    virtual void rumy_hayRepartidor() = 0;
    virtual void rumy_numeroCartasJugador(Jugador* jugador, int cantidad) = 0;
    // Ten items, -1 for a row that does not apply; the column is 2 for the user's side, else 1.
    virtual void rumy_resultadoMano(int countdown, int columna, const QList<int>& items) = 0;
    virtual void rumy_resultadoManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                                int total) = 0;
    virtual void rumy_cartasRestantesMazo(int cantidad) = 0;
    virtual void rumy_llevaMuerto(Jugador* jugador) = 0;
    virtual void rumy_habilitarPeticiones(const QStringList& peticiones) = 0;
    virtual void rumy_robarCartas(const QList<Carta>& cartas) = 0;
    virtual void rumy_otroRobaCartas(Jugador* jugador, int cantidad) = 0;
    virtual void rumy_robarPozo(Jugador* jugador, const QList<Carta>& cartas) = 0;
    virtual void rumy_tirarCarta(Jugador* jugador, const Carta& carta) = 0;
    virtual void rumy_cartasPozo(const QList<Carta>& cartas) = 0;
    virtual void rumy_muertoRobado(const QList<Carta>& cartas) = 0;
    virtual void rumy_cantidadMuertos(int cantidad) = 0;
    virtual void rumy_puntajeActualMano(int propio, int otro) = 0;
    virtual void rumy_puntajeTotalMano(int propio, int otro) = 0;
    virtual void rumy_bajadaMinima(int puntos, int minimo) = 0;
    virtual void rumy_rollback(Jugador* jugador, const QString& juego) = 0;
    virtual void rumy_colocarCartas(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                                    const QList<bool>& nuevas) = 0;
    // No player: the user's meld was not laid down.
    virtual void rumy_exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas) = 0;

    // Refused requests, by channel: the error text and the message's second argument.
    virtual void error_accionError(const QString& error, const QString& parametro) = 0;
    virtual void error_tirarCartaError(const QString& error, const QString& parametro) = 0;
    virtual void error_exponerJuego(const QString& error, const QString& parametro) = 0;
    virtual void error_ColocarCarta(const QString& error, const QString& parametro) = 0;
};
