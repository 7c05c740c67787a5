#pragma once

#include "core/net/NetDealer.h"
#include "model/Carta.h"

#include <QList>
#include <array>
#include <optional>

class RumyDelegate;

// The network dealer of every rummy game. While a rummy table scene is up (between setUpRumy and
// tearDownRumy) it reads the rummy game messages and calls that scene once per message; it sends
// the user's turn requests and routes refused ones to the scene by channel. It keeps no game state.
// Every message is checked for its shape first: one that cannot be read is skipped with a debug
// line, and no empty player id ever reaches the registry.
class RumyDealer : public NetDealer {
public:
    explicit RumyDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);

    // The table delegate as a rummy scene; none when no rummy table scene is up.
    RumyDelegate* rumyDelegate() const;

    // A subclass adds its own handlers after the base in set-up, removes them before it in
    // tear-down.
    virtual void setUpRumy();
    virtual void tearDownRumy();

    // ---- requests ----
    void robarCarta();
    // Without a card list the plain take-pile request; with one, even empty, the chosen meld
    // (-1 for none) and the cards.
    void robarDelPozo(int juego = -1, const std::optional<QList<Carta>>& cartas = std::nullopt);
    void tirarCarta(const Carta& carta);
    void pasarTurno();
    void exponerJuego(const QList<Carta>& cartas);
    void colocarCarta(int juego, const QList<Carta>& cartas);

protected:
    void onError(const QString& errorText, const QString& parametro, const QStringList& resto) override;

    virtual void cbRepartoCartas(const ComunicacionEvent& e);
    virtual void cbGanador(const ComunicacionEvent& e);
    virtual void cbRepartidor(const ComunicacionEvent& e);
    virtual void cbGanadorAbandono(const ComunicacionEvent& e);
    virtual void cbCantidadCartas(const ComunicacionEvent& e);
    virtual void cbResultadoMano(const ComunicacionEvent& e);
    virtual void cbCartasRestantesMazo(const ComunicacionEvent& e);
    virtual void cbLlevaMuerto(const ComunicacionEvent& e);
    virtual void cbHabilitarPeticiones(const ComunicacionEvent& e);
    virtual void cbAccionJugador(const ComunicacionEvent& e);
    virtual void cbPozoMuerto(const ComunicacionEvent& e);
    virtual void cbCantidadMuertos(const ComunicacionEvent& e);
    virtual void cbPuntajeActualMano(const ComunicacionEvent& e);
    virtual void cbBajadaMinima(const ComunicacionEvent& e);
    virtual void cbRollback(const ComunicacionEvent& e);
    virtual void cbColocarCartas(const ComunicacionEvent& e);
    virtual void cbExponerJuego(const ComunicacionEvent& e);
    virtual void cbPuntajeTotalMano(const ComunicacionEvent& e);
    // The user's new rating (1032) and balance (1033) after a match: difference, new value.
    virtual void cbDiferenciaRanking(const ComunicacionEvent& e);
    virtual void cbDiferenciaSaldo(const ComunicacionEvent& e);

    // The registry's player for a non-empty id; none (with a debug line) for an empty one.
    static Jugador* jugadorDe(const QString& id, const ComunicacionEvent& e);

private:
    struct Escucha {
        QLatin1StringView codigo;
        void (RumyDealer::*cb)(const ComunicacionEvent&);
    };
    static constexpr int CANT_ESCUCHAS = 20;
    static const std::array<Escucha, CANT_ESCUCHAS>& escuchas();

    void cbNuevoValorUsuario(const ComunicacionEvent& e, void (*escribir)(double));
    void ganadores(const ComunicacionEvent& e, bool abandono);
};
