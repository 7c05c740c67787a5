#pragma once

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "rumy/VistaRumy.h"

#include <QPointer>
#include <memory>

class BazaPropiaParticularJuego;
class RumyMesaScene;

// The own hand as the rummy scene reaches it: each call forwards to the hand's own operation.
// It follows the table area's current hand, and does nothing while there is none.
class ManoRumyBaza : public ManoRumy {
public:
    explicit ManoRumyBaza(LayoutParticularJuego* area) : area_(area) {}

    void agregarCartasBaza(const QList<Carta>& cartas) override;
    void jugadorRobaPozo(Jugador* jugador, const QList<Carta>& cartas) override;
    void jugadorTiroCarta(Jugador* jugador, const Carta& carta) override;
    void avisoCartasPozo(const QList<Carta>& cartas) override;
    void usuarioRobaMuerto(const QList<Carta>& cartas) override;
    void avisoCantMuertos(int cantidad) override;
    void avisoPuntajeActualMano(int propio, int otro) override;
    void avisoBajadaMinima(int puntos, int minimo) override;
    void avisoRollback(Jugador* jugador, const QString& juego) override;
    void colocarCartasEnJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                              const QList<bool>& nuevas) override;
    void exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas) override;
    void habilitarTomarPozo() override;
    void habilitarTirarCartas() override;
    void habilitarPasarTurno() override;
    void avisoTurnoJugador(bool inicio) override;
    qint64 pozoDelay() const override;
    void setPozoDelay(qint64 momento) override;
    void setBotonOrdenarNumeroVisible(bool visible) override;

private:
    BazaPropiaParticularJuego* baza() const;

    QPointer<LayoutParticularJuego> area_;
};

// The hand's and the stock's requests handed to the rummy table scene while it is set up.
class DelegadoEscenaRumy : public RumyMesaDelegate {
public:
    void setEscena(RumyMesaScene* escena) { escena_ = escena; }
    RumyMesaScene* escena() const { return escena_; }

    void rumyMesa_exponerJuego(const QList<Carta>& cartas) override;
    void rumyMesa_colocarCartas(int numeroJuego, const QList<Carta>& cartas) override;
    void rumyMesa_robarPozo(int numeroJuego, const QList<Carta>& cartas) override;
    void rumyMesa_tirarCarta(const Carta* carta) override;
    void rumyMesa_pasarTurno() override;
    void rumyMesa_robarCarta() override;

private:
    QPointer<RumyMesaScene> escena_;
};

// The rummy games' table area: the common table area seen through the rummy views, with the
// stock and the points marker in it. The rummy factory makes it.
class LayoutRumy : public LayoutParticularJuego, public VistaRumy {
    Q_OBJECT
public:
    // The frame's header stands under the shell's top bar, where the other side's band began: the
    // bands, the pile row between them and the stock stand this much lower, the other side's band
    // just under the header and the own band just over the hand.
    static constexpr double BAJADA_FRANJAS = 38;

    explicit LayoutRumy(platform::View* parent = nullptr);
    ~LayoutRumy() override;

    // Where the options badge stands, and Hand and Foot's requirements in its place.
    static QPointF sitioDatos();

    using LayoutParticularJuego::avisoResultadosMano;
    using LayoutParticularJuego::avisoResultadosManoTotalPartido;

    // The frame reaches the rummy views through its interface of the area.
    VistaRumy* vistaRumy() override { return this; }
    // Also lowers the table chat: the own hand fills the bottom of the table.
    void setUp(Mesa* mesa) override;
    ManoRumy* manoRumy() const override;
    // The scene hears the hand's and the stock's requests; none unlinks them.
    void setRumyDelegate(RumyMesaScene* escena) override;
    void ocultarResultadosMano() override;
    void avisoCantidadCartasJugador(Jugador* jugador, int cantidad) override;
    void avisoResultadosMano(int countdown, int columna, const QList<int>& items) override;
    void avisoResultadosManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                         int total) override;
    void cartasRestantesMazo(int cantidad) override;
    void jugadorRobaMuerto(Jugador* jugador) override;
    void habilitarRobarCarta() override;
    void quitarFlecha() override;
    void jugadorRobaCartas(Jugador* jugador, int cantidad) override;
    void mostrarPuntosTotal(int otro, int propio) override;

private:
    void bajarFranjas();

    std::unique_ptr<ManoRumyBaza> mano_;
    DelegadoEscenaRumy delegado_;
};
