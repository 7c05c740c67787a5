#pragma once

#include "event/EmisorEventos.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class Jugador;

// One table, one object per table name, owned by the table registry (MesasOnline); the
// create-table form also makes an unregistered one for its request. Listeners are held weakly;
// the dealer raises the events after storing a change.
//
// Seats are numbered 0 to maxJugadores - 1 as the server numbers them. The players sit in a ring
// of maxJugadores slots turned by posOffset: seat s lives in slot (s - posOffset) mod
// maxJugadores, so slot 0 holds seat posOffset. Seat numbers given to the reading operations are
// taken modulo the seat count; a player that has been destroyed leaves an empty seat.
class Mesa : public QObject, public EmisorEventos {
    Q_OBJECT

public:
    static constexpr const char* EVENT_JOIN_JUGADOR = "Mesa.EVENT_JOIN_JUGADOR";
    static constexpr const char* EVENT_LEAVE_JUGADOR = "Mesa.EVENT_LEAVE_JUGADOR";
    static constexpr const char* EVENT_STATE_CHANGE = "Mesa.EVENT_STATE_CHANGE";

    // Results of addJugador besides the seat itself.
    static constexpr int MESA_LLENA = -1;
    static constexpr int ASIENTO_OCUPADO = -2;
    static constexpr int ASIENTO_INVALIDO = -3; // no player, or a seat outside 0..maxJugadores-1

    // The table state that admits players.
    static constexpr double ESTADO_ABIERTA = 1;

    explicit Mesa(QString nombre = {}, QObject* parent = nullptr);

    const QString& nombre() const { return nombre_; }
    const QString& ID() const { return nombre_; }
    // For the create-table form's own table; a registered table keeps its registry key.
    void setNombre(const QString& v) { nombre_ = v; }

    double multiplicador() const { return multiplicador_; }
    void setMultiplicador(double v) { multiplicador_ = v; }
    const QString& modalidad() const { return modalidad_; }
    void setModalidad(const QString& v) { modalidad_ = v; }

    int maxJugadores() const { return int(asientos_.size()); }
    // A count outside 0..6 is not taken (the table keeps its seats). A change keeps every
    // player whose seat still exists, at the same seat.
    void setMaxJugadores(int n);
    // The players seated now.
    int cantJugadores() const;

    bool privada() const { return privada_; }
    bool esPrivada() const { return privada_; }
    void setPrivada(bool v) { privada_ = v; }
    bool anonima() const { return anonima_; }
    bool esAnonima() const { return anonima_; }
    void setAnonima(bool v) { anonima_ = v; }
    bool espectadores() const { return espectadores_; }
    bool aceptaEspectadores() const { return espectadores_; }
    void setEspectadores(bool v) { espectadores_ = v; }

    int nivel() const { return nivel_; }
    void setNivel(int v) { nivel_ = v; }
    // "E" to "A" for the levels 0 to 4, the empty text for any other.
    QString letraNivel() const;

    // Only on the create-table form's own table; never shown or logged.
    const QString& password() const { return password_; }
    void setPassword(const QString& v) { password_ = v; }

    // The family's option texts; params[0] is the incognito flag.
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& v) { params_ = v; }
    // The options as the server joins them with ";": sets params and, from the first option,
    // anonima ("1" is incognito).
    void setParamsTexto(const QString& unidos);

    // 1 = open for joining; anything else is not open.
    double estado() const { return estado_; }
    void setEstado(double v) { estado_ = v; }
    double apuesta() const { return apuesta_; }
    void setApuesta(double v) { apuesta_ = v; }

    // Always within 0..maxJugadores-1 (any value given is taken modulo the seat count). Changing
    // it moves nobody: every player keeps his slot, so his seat number shifts.
    int posOffset() const;
    void setPosOffset(int v) { posOffset_ = v; }

    // Seats j at seat s: s, or MESA_LLENA, ASIENTO_OCUPADO or ASIENTO_INVALIDO with the table
    // unchanged. A player already seated elsewhere at this table moves to s.
    int addJugador(int s, Jugador* j);
    // The player at seat s, or none.
    Jugador* jugadorAt(int s) const;
    // The seat of j, -1 when not seated.
    int posJugador(const Jugador* j) const;
    bool removeJugador(const Jugador* j);
    Jugador* removeJugadorAt(int s);

private:
    int slotDe(int s) const;
    int asientoDe(int slot) const;

    QString nombre_;
    double multiplicador_ = 1;
    QString modalidad_;
    bool privada_ = false;
    bool anonima_ = false;
    bool espectadores_ = false;
    int nivel_ = 0;
    QString password_;
    QStringList params_;
    double estado_ = 0;
    double apuesta_ = 0;
    int posOffset_ = 0;
    std::vector<QPointer<Jugador>> asientos_;
};
