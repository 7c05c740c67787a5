#pragma once

#include "core/scenes/MesaScene.h"
#include "rumy/RumyDelegate.h"

#include <optional>

class ManoRumy;
class MarcoRumy;
class RumyDealer;
class VistaRumy;

// The table scene of the rummy games: the mediator between the rummy dealer and the table views.
// The dealer calls its rumy_ operations, which drive the frame, the table area, the stock and the
// own hand; the hand and the stock call its rumyMesa_ operations, which send the user's requests;
// the dealer's error routing calls its error_ operations, which show one label or none. It keeps
// no game state: the request flags live on the rules, cards and melds in the hand.
class RumyMesaScene : public MesaScene, public RumyDelegate {
    Q_OBJECT
public:
    static constexpr auto DEALER_INVALIDO = "Invalid dealer for scene!";
    // The pile waits this long for each drawn card, and the winners show this long after the news.
    static constexpr int DEMORA_POR_CARTA_MS = 500;
    static constexpr int DEMORA_GANADORES_MS = 500;

    explicit RumyMesaScene(Mesa* mesa);

    // The registered dealer as a rummy dealer; throws std::logic_error(DEALER_INVALIDO) when it
    // is of another family.
    static RumyDealer& rumyDealer();

    // Fails with DEALER_INVALIDO before anything is set up when the dealer is not a rummy one.
    void setUp(Juego* owner) override;
    void tearDown() override;

    // ---- from the dealer ----
    void rumy_repartirCartas(const QList<Carta>& cartas) override;
    void rumy_hayGanadores(const QList<Jugador*>& jugadores, bool usuarioGano, bool abandono) override;
    void rumy_hayRepartidor() override;
    void rumy_numeroCartasJugador(Jugador* jugador, int cantidad) override;
    void rumy_resultadoMano(int countdown, int columna, const QList<int>& items) override;
    void rumy_resultadoManoTotalPartido(int countdown, int columna, const QList<int>& items,
                                        int total) override;
    void rumy_cartasRestantesMazo(int cantidad) override;
    void rumy_llevaMuerto(Jugador* jugador) override;
    void rumy_habilitarPeticiones(const QStringList& peticiones) override;
    void rumy_robarCartas(const QList<Carta>& cartas) override;
    void rumy_otroRobaCartas(Jugador* jugador, int cantidad) override;
    void rumy_robarPozo(Jugador* jugador, const QList<Carta>& cartas) override;
    void rumy_tirarCarta(Jugador* jugador, const Carta& carta) override;
    void rumy_cartasPozo(const QList<Carta>& cartas) override;
    void rumy_muertoRobado(const QList<Carta>& cartas) override;
    void rumy_cantidadMuertos(int cantidad) override;
    void rumy_puntajeActualMano(int propio, int otro) override;
    void rumy_puntajeTotalMano(int propio, int otro) override;
    void rumy_bajadaMinima(int puntos, int minimo) override;
    void rumy_rollback(Jugador* jugador, const QString& juego) override;
    void rumy_colocarCartas(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas,
                            const QList<bool>& nuevas) override;
    void rumy_exponerJuego(Jugador* jugador, int juego, int tipo, const QList<Carta>& cartas) override;

    // ---- refused requests ----
    void error_accionError(const QString& error, const QString& parametro) override;
    void error_tirarCartaError(const QString& error, const QString& parametro) override;
    void error_exponerJuego(const QString& error, const QString& parametro) override;
    void error_ColocarCarta(const QString& error, const QString& parametro) override;

    // ---- from the hand and the stock ----
    void rumyMesa_robarCarta();
    // The hand's chosen own meld (-1 for none) and its selected cards; the Buraco scene sends the
    // plain take-pile request whatever they are.
    virtual void rumyMesa_robarPozo(int juego, const QList<Carta>& cartas);
    // No card: several cards are selected; the user is told and nothing is sent.
    void rumyMesa_tirarCarta(const std::optional<Carta>& carta);
    void rumyMesa_pasarTurno();
    void rumyMesa_exponerJuego(const QList<Carta>& cartas);
    void rumyMesa_colocarCartas(int juego, const QList<Carta>& cartas);

protected:
    // The frame's rummy part, the table area and the own hand; none while not shown.
    MarcoRumy* marcoRumy() const;
    VistaRumy* vistaRumy() const;
    ManoRumy* manoRumy() const;
    // The pile waits `ms` more from the later of now and the moment it already waits for.
    void demorarPozo(int ms);

private:
    void mostrarErrorDe(QLatin1StringView canal, const QString& error);

    // Owner of the delayed winners call, which never outlives the set-up.
    QObject diferidos_;
};
