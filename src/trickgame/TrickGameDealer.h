#pragma once

#include "core/net/LectorCartas.h"
#include "core/net/NetDealer.h"
#include "model/Carta.h"

#include <QList>
#include <array>

class TrickGameMesaScene;

// The network dealer of the trick-taking games. While a trick table scene is up (between
// setUpTrickGame and tearDownTrickGame) it reads the messages every trick game shares and makes
// one call on that scene per message; it sends the card plays and the trump choices. It keeps no
// game state: the server decides every play, trick and score. Each game's dealer extends it,
// replaces handlers (all virtual) and adds its own in set-up after the base's.
//
// Every message is checked for its shape first: one that cannot be read is skipped with a debug
// line, no empty player id reaches the registry, a card the game's deck lacks is skipped, and card
// lists are cut to LimitesTrick::MAX_CARTAS.
class TrickGameDealer : public NetDealer {
public:
    explicit TrickGameDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);

    // The table delegate as a trick scene; none when no trick table scene is up.
    TrickGameMesaScene* trickGameDelegate() const;

    // A game's dealer calls the base first in set-up, and in tear-down.
    virtual void setUpTrickGame();
    virtual void tearDownTrickGame();

    // ---- requests ----
    virtual void tirarCarta(const Carta& carta);
    virtual void enviarNuevaMuestra(const QString& palo);

    // ---- readers shared with the games' dealers ----
    // The deck of the game being played: the registered trick factory's; both suit sets when the
    // factory is none of the trick games'.
    static LectorCartas::Baraja baraja();
    // Pairs of (suit, value) from `desde` on, the cards of the game's deck; anything else, a trailing
    // lone suit too, is skipped with a debug line.
    static QList<Carta> leerCartas(const QStringList& args, int desde);
    // The registry's player for a non-empty id; none (with a debug line) for an empty one.
    static Jugador* jugadorDe(const QString& id, const ComunicacionEvent& e);
    // Whether a text starts with a digit (after an optional sign), as the trump message tests it.
    static bool esNumero(const QString& texto);

protected:
    virtual void cbDiferenciaRanking(const ComunicacionEvent& e);
    virtual void cbDiferenciaSaldo(const ComunicacionEvent& e);
    virtual void cbGanadorAbandono(const ComunicacionEvent& e);
    virtual void cbGanador(const ComunicacionEvent& e);
    virtual void cbMuestra(const ComunicacionEvent& e);
    virtual void cbPuntosContrato(const ComunicacionEvent& e);
    virtual void cbResultadosMano(const ComunicacionEvent& e);
    virtual void cbGanadorMano(const ComunicacionEvent& e);
    virtual void cbRepartidor(const ComunicacionEvent& e);
    virtual void cbHabilitarPeticiones(const ComunicacionEvent& e);
    virtual void cbRepartoCartas(const ComunicacionEvent& e);
    virtual void cbAvisoAccion(const ComunicacionEvent& e);

private:
    void jugadorYCuenta(const ComunicacionEvent& e, void (TrickGameMesaScene::*llamar)(Jugador*, int));

    struct Escucha {
        QLatin1StringView codigo;
        void (TrickGameDealer::*cb)(const ComunicacionEvent&);
    };
    static constexpr int CANT_ESCUCHAS = 12;
    static const std::array<Escucha, CANT_ESCUCHAS>& escuchas();
};
