#pragma once

#include <QString>
#include <limits>

// A player's profile and statistics, as the server last sent them. Numbers with no value are NaN.
struct JugadorData {
    QString apellido;
    QString nacimiento; // as the server sends it (year-month-day)
    QString sexo;
    double saldo = 0;
    double jugadas = 0;
    double ganadas = 0;
    double abandonadas = 0;
    QString foto;   // stored only; the photo shown is Jugador::foto()
    QString perfil; // stored only; the link shown is Jugador::perfil()
    QString nivel;  // "0" (lowest) to "4" (highest)
    double elo = 0;
    double puntajeSemanal = 0;
    double vecesGanado = 0;
    bool mostrarPerfil = false;
    bool chatEnabled = false;
    // Meaningful on the user's own player only; written at start-up and by the lives and VIP
    // messages.
    int vip = 0;
    int vidas = 0;
    double tiempoProxVida = std::numeric_limits<double>::quiet_NaN(); // ms, -1 when none is due

    // A record holding the fifteen profile fields of another (apellido to chatEnabled); the three
    // user-only fields keep their defaults.
    static JugadorData desdePerfil(const JugadorData& otro);
};
