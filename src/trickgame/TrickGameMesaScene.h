#pragma once

#include "core/scenes/MesaScene.h"
#include "model/Carta.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class LayoutJuegoGral;
class LayoutParticularTrickGame;
class TrickBaza;
class TrickGameDealer;

// The table scene of the trick-taking games: the mediator between the trick dealer, which calls
// its netTrick_ operations, and the trick table area and own hand, which call its mesaTrick_
// operations. It keeps one piece of state, the may-play flag. Every trick game's scene extends
// it; the operations games replace are virtual.
class TrickGameMesaScene : public MesaScene {
    Q_OBJECT
public:
    explicit TrickGameMesaScene(Mesa* mesa);

    void setUp(Juego* owner) override;
    void tearDown() override;

    // ---- from the dealer ----
    virtual void netTrick_setRepartidor(Jugador* repartidor, int n);
    virtual void netTrick_repartirCartas(const QList<Carta>& cartas);
    void netTrick_habilitarCartas(const QList<Carta>& cartas);
    virtual void netTrick_tirarCarta(Jugador* jugador, const Carta& carta);
    virtual void netTrick_ganadorMano(Jugador* jugador, int n);
    void clearMuestra();
    void netTrick_setContrato(Jugador* jugador, const QString& contrato, const QString& otro);
    virtual void netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                         const QList<QStringList>& valores, bool reconexion);
    // No card: only any open trump window hides.
    void netTrick_setMuestra(const std::optional<Carta>& carta);
    // No card: another player drew, face down.
    void netTrick_jugadorRobaCarta(Jugador* jugador, const std::optional<Carta>& carta);
    virtual void netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano);
    virtual void netTrick_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano);
    void netTrick_diferenciaSaldo(double diferencia, double saldo);

    // ---- from the hand and the table area ----
    // Without permission or without a card: "NoPuedeTirar" in the user's error balloon. A sent
    // play clears the permission (until the next 1008) and withdraws the hand's press handlers.
    void mesaTrick_tirarCarta(const std::optional<Carta>& carta);
    void mesaTrick_enviarNuevaMuestra(const QString& palo);

    // ---- accessors ----
    // The trick table area of the lobby shell's frame; none while not set up.
    LayoutParticularTrickGame* trickGameLayout() const;
    // The registered dealer as a trick dealer; none when it is not one.
    static TrickGameDealer* trickGameDealer();
    bool puedeTirarCartas() const { return _tirarCartas; }

    // A call `ms` later that ends with this scene's tear-down, and only then: the delayed
    // displays of the dealer (winners, hand scores) go through it.
    void diferir(int ms, std::function<void()> fn);

protected:
    // The area's hand and the frame; none while not shown.
    TrickBaza* trickBaza() const;
    LayoutJuegoGral* layoutGral() const;

private:
    bool _tirarCartas = false;
    // Owner of the delayed displays, cancelled at tear-down.
    QObject diferidos_;
};
