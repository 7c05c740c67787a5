#pragma once

#include "core/scenes/MesaScene.h"
#include "truco/TrucoDelegate.h"

class ControlesTruco;
class LayoutJuegoGral;
class LayoutParticularTruco;
class TrucoBaza;
class TrucoDealer;
namespace platform {
class Event;
}

// The table scene of every Truco mode: the mediator between the Truco dealer and the Truco views
// (the table area with its boards, the own hand and the call panel inside it). The dealer calls
// its netTruco_ operations; the views call its mesaTruco_ operations, which send through the
// dealer. It keeps no game state.
class TrucoScene : public MesaScene, public TrucoDelegate {
    Q_OBJECT
public:
    static constexpr auto DEALER_INVALIDO = "Invalid dealer for scene!";

    explicit TrucoScene(Mesa* mesa);

    // The registered dealer as a Truco dealer; throws std::logic_error(DEALER_INVALIDO) when it
    // is of another family.
    static TrucoDealer& trucoDealer();

    // The common set-up, the dealer's Truco handlers, the area's link, then this mode's row of
    // call controls (placeControles, which the variants override).
    void setUp(Juego* owner) override;
    void tearDown() override;

    // ---- the views (none while the scene is not shown) ----
    LayoutJuegoGral* layoutGral() const;
    LayoutParticularTruco* trucoLayout() const;
    TrucoBaza* trucoBaza() const;
    ControlesTruco* controles() const;

    // ---- from the dealer ----
    void netTruco_setRepartidor(Jugador* jugador) override;
    void netTruco_nuevaMano() override;
    void netTruco_repartirCartas(const QList<Carta>& cartas) override;
    void netTruco_repartirCartasJugadorEquipo(Jugador* jugador, const QList<Carta>& cartas) override;
    void netTruco_habilitarPeticion(const QString& codigo) override;
    void netTruco_tirarCarta(Jugador* jugador, const std::optional<Carta>& carta,
                             bool tapada = false) override;
    void netTruco_avisoAccion(Jugador* jugador, const QString& codigo) override;
    void netTruco_ganadorMano(Jugador* jugador, int n) override;
    void netTruco_setMuestra(const Carta& carta) override;
    void netTruco_ganadores(const QList<Jugador*>& jugadores, bool gano) override;
    void netTruco_ganadoresAbandono(const QList<Jugador*>& jugadores, bool gano) override;
    void netTruco_puntajeRonda(int a, int b, int c, int d) override;
    void netTruco_nuevaRonda(int n) override;
    void netTruco_cartasFlorEnvido(Jugador* jugador, const std::optional<Carta>& primera,
                                   const std::optional<Carta>& segunda,
                                   const std::optional<Carta>& tercera) override;
    void netTruco_mostrarPuntosJugador(Jugador* jugador, const QString& valor) override;
    void netTruco_avisoFlorNoCantada(Jugador* jugador) override;
    void netTruco_avisoPicoAPico(Jugador* primero, Jugador* segundo) override;
    void netTruco_avisoPerrosEchados(Jugador* jugador) override;
    void netTruco_avisoPerrosCancelados(Jugador* jugador) override;
    void netTruco_avisoOpcionPerros(const QString& opcion) override;
    void netTruco_mostrarPuntos(const QString& texto) override;

    // ---- from the views ----
    void mesaTruco_enviarPeticion(const QString& texto);
    void mesaTruco_calcularPuntos();
    void mesaTruco_echarPerros();
    void mesaTruco_cancelarPerros();
    void mesaTruco_respuestaPerrosEchados(const QString& respuesta);
    void mesaTruco_enviarRespuestaManoDeOnce(const QString& respuesta);
    // The end panel's rematch button: yes to the rematch.
    void truco_confirmarPartido(const platform::Event& e);

protected:
    // The row of points, dogs, covered-card and fold controls of this mode; the variants show
    // their own controls on top of the base's.
    virtual void placeControles();

private:
    // The end panels: "revancha" or "comun", for a seated user only.
    void panelFin(const QList<Jugador*>& jugadores, bool gano, bool abandono);
};
