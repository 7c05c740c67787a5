#pragma once

#include "core/net/NetDealer.h"
#include "model/Carta.h"

#include <QList>
#include <QObject>
#include <optional>
#include <utility>

class TrucoDelegate;

// The network dealer of every Truco mode. While a Truco table scene is up (between setUpTruco and
// tearDownTruco) it reads the Truco game messages and calls that scene once per message (twice for
// a deal); it sends the user's calls, cards and answers. It keeps no game state. Every message is
// checked for its shape first: one that cannot be read is skipped with a debug line.
class TrucoDealer : public NetDealer {
    Q_OBJECT
public:
    // The winners show this long after message 1018.
    static constexpr int DEMORA_GANADORES_MS = 2000;

    explicit TrucoDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);
    ~TrucoDealer() override;

    // The table delegate as a Truco scene; none when no Truco table scene is up.
    TrucoDelegate* trucoDelegate() const;

    // A subclass adds its own handlers after the base in set-up and removes them after the base
    // in tear-down. Tear-down also drops a pending points reply and the delayed winners.
    virtual void setUpTruco();
    virtual void tearDownTruco();

    // ---- requests ----
    // A call code, or "TC"/"CC" joined by "|" with suit and value: each part is one argument.
    void enviarPeticion(const QString& texto);
    void calcularPuntos();
    void echarPerros();
    void cancelarPerros();
    // The two answers joined by "|" ("Q|NQ"): each is one argument.
    void enviarRespuestaPerrosEchados(const QString& respuesta);
    void enviarRespuestaManoDeOnce(const QString& respuesta);

protected:
    virtual void cbRepartidor(const ComunicacionEvent& e);
    virtual void cbRepartoCartas(const ComunicacionEvent& e);
    virtual void cbHabilitarPeticiones(const ComunicacionEvent& e);
    virtual void cbAvisoAccion(const ComunicacionEvent& e);
    virtual void cbGanadorMano(const ComunicacionEvent& e);
    virtual void cbMuestra(const ComunicacionEvent& e);
    virtual void cbGanador(const ComunicacionEvent& e);
    virtual void cbGanadorAbandono(const ComunicacionEvent& e);
    virtual void cbPuntajeRonda(const ComunicacionEvent& e);
    virtual void cbNuevaRonda(const ComunicacionEvent& e);
    virtual void cbCartasFlorEnvido(const ComunicacionEvent& e);
    virtual void cbMostrarPuntosJugador(const ComunicacionEvent& e);
    virtual void cbAvisoFlorNoCantada(const ComunicacionEvent& e);
    virtual void cbAvisoPicoAPico(const ComunicacionEvent& e);
    virtual void cbAvisoCartaTiradaPicoPico(const ComunicacionEvent& e);
    virtual void cbAvisoPerrosEchados(const ComunicacionEvent& e);
    virtual void cbAvisoOpcionesPerrosEchados(const ComunicacionEvent& e);
    virtual void cbAvisoRespuestaPerrosEchados(const ComunicacionEvent& e);
    // The one-shot reply to calcularPuntos.
    virtual void cbCalcularPuntos(const ComunicacionEvent& e);

    // The registry's player for a non-empty id; none (with a debug line) for an empty one.
    static Jugador* jugadorDe(const QString& id, const ComunicacionEvent& e);
    // Fewer than n arguments: a debug line and true.
    static bool corto(const ComunicacionEvent& e, int n);

private:
    // The linked scene and the player of the first argument, when the message has n arguments
    // and names a player; none otherwise.
    std::pair<TrucoDelegate*, Jugador*> conJugador(const ComunicacionEvent& e, int n) const;
    QList<Jugador*> jugadoresDe(const ComunicacionEvent& e) const;

    // Owner of the delayed winners call, which ends with the tear-down.
    QObject diferidos_;
};
