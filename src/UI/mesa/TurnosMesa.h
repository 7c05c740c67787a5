#pragma once

#include <QString>

class Jugador;

// What the turn sequence asks of the table frame that runs it.
class MarcoTurnos {
public:
    virtual ~MarcoTurnos() = default;
    // The display seat (1 to 6) of a seated player; 0 when he has none.
    virtual int puestoDe(Jugador* jugador) const = 0;
    // The seat view's turn indicator and clock (2 to 6; seat 1 is the user's own place).
    virtual void turnoPuesto(int puesto, int segundos) = 0;
    virtual void terminoTurnoPuesto(int puesto) = 0;
    // The user's own countdown on the table area.
    virtual void turnoPropio(int segundos) = 0;
    virtual void terminoTurnoPropio() = 0;
    // The central game message (plain lines; empty ones hide).
    virtual void mensajeJuego(const QString& texto, const QString& detalles) = 0;
    // The first turn of a table: the frame counts as playing and its gift button takes clicks.
    virtual void empiezaJuego() = 0;
};

// The table frame's turn start and end on code 26: whose clock runs, the user's own notice with
// its sound, and the ending of the other turns where the table rules end them all.
class TurnosMesa {
public:
    static constexpr auto SONIDO_TURNO = "turno";
    static constexpr double VOLUMEN_TURNO = 0.25;

    explicit TurnosMesa(MarcoTurnos& marco) : marco_(marco) {}

    void nuevoTurno(Jugador* jugador, int segundos);
    void terminaTurno(Jugador* jugador);

private:
    MarcoTurnos& marco_;
};
