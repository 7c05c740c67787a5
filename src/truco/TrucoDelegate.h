#pragma once

#include "model/Carta.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Jugador;

// What the Truco dealer tells the Truco table scene, one call per game message (two for a deal).
// The scene implements it; the dealer finds it as its table delegate.
class TrucoDelegate {
public:
    virtual ~TrucoDelegate() = default;

    virtual void netTruco_setRepartidor(Jugador* jugador) = 0;
    virtual void netTruco_nuevaMano() = 0;
    // The pairs of the deal in message order; an empty slot is a card of suit "N" or value "-1".
    virtual void netTruco_repartirCartas(const QList<Carta>& cartas) = 0;
    virtual void netTruco_repartirCartasJugadorEquipo(Jugador* jugador, const QList<Carta>& cartas) = 0;
    virtual void netTruco_habilitarPeticion(const QString& codigo) = 0;
    virtual void netTruco_tirarCarta(Jugador* jugador, const std::optional<Carta>& carta,
                                     bool tapada = false) = 0;
    virtual void netTruco_avisoAccion(Jugador* jugador, const QString& codigo) = 0;
    virtual void netTruco_ganadorMano(Jugador* jugador, int n) = 0;
    virtual void netTruco_setMuestra(const Carta& carta) = 0;
    virtual void netTruco_ganadores(const QList<Jugador*>& jugadores, bool gano) = 0;
    virtual void netTruco_ganadoresAbandono(const QList<Jugador*>& jugadores, bool gano) = 0;
    virtual void netTruco_puntajeRonda(int a, int b, int c, int d) = 0;
    virtual void netTruco_nuevaRonda(int n) = 0;
    virtual void netTruco_cartasFlorEnvido(Jugador* jugador, const std::optional<Carta>& primera,
                                           const std::optional<Carta>& segunda,
                                           const std::optional<Carta>& tercera) = 0;
    virtual void netTruco_mostrarPuntosJugador(Jugador* jugador, const QString& valor) = 0;
    virtual void netTruco_avisoFlorNoCantada(Jugador* jugador) = 0;
    virtual void netTruco_avisoPicoAPico(Jugador* primero, Jugador* segundo) = 0;
    virtual void netTruco_avisoPerrosEchados(Jugador* jugador) = 0;
    virtual void netTruco_avisoPerrosCancelados(Jugador* jugador) = 0;
    virtual void netTruco_avisoOpcionPerros(const QString& opcion) = 0;
    virtual void netTruco_mostrarPuntos(const QString& texto) = 0;
};

// The two mano de once calls of the truco_pa scene.
class TrucoPADelegate {
public:
    virtual ~TrucoPADelegate() = default;
    virtual void netTruco_avisoManoDeOnce(const QStringList& campos) = 0;
    virtual void netTruco_avisoRespuestaManoDeOnce(const QString& respuesta) = 0;
};
