#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "UI/mesa/CartaJuego.h"
#include "model/Jugador.h"
#include "truco/UI/MazoMuestra.h"

#include <QPointer>
#include <optional>

class ControlesTruco;
class LayoutParticularTruco;

// The user's own hand at a Truco table, and more: it draws every card played to the table by any
// seat, sweeps a finished trick to the winner's seat, shows the dealer's deck with the face-up
// card, holds the call panel and routes the server's offers to the cards or to that panel. The
// base's rummy furniture stays hidden.
class TrucoBaza : public BazaPropiaParticularJuego {
    Q_OBJECT
public:
    // The last call that asks for an answer. Players are held weakly: the registry deletes them.
    struct Accion {
        QPointer<Jugador> jugador;
        QString accion;
    };

    static constexpr QPointF SITIO_CONTROLES{505, -50};
    static constexpr int ANIM_FAN_MS = 500;
    static constexpr int ANIM_MESA_MS = 500;
    static constexpr int HABILITAR_MS = 100;
    static constexpr int DESHABILITAR_MS = 500;
    static constexpr int QUITAR_TINTE_MS = 200;
    static constexpr int ESPERA_BARRIDO_MS = 1500;
    static constexpr int ANIM_BARRIDO_MS = 500;
    static constexpr double ESCALA_BARRIDO = 0.2;
    static constexpr int FUNDIDO_RONDA_MS = 1000;
    static constexpr int ESPERA_FAN_MS = 800;
    static constexpr int INTERVALO_REPARTO_MS = 300;
    // The face-up card beside the hand (its base place, 10 up), and its size.
    static constexpr QPointF SITIO_MUESTRA{195, 2};
    static constexpr double ANCHO_MUESTRA = 50, ALTO_MUESTRA = 82;

    explicit TrucoBaza(platform::View* parent = nullptr);
    ~TrucoBaza() override;

    // ---- places, by seat number (1 to 6) ----
    // Where a played card slides to (the card's own x is 30 less) and its turn, at a table of
    // that many seats.
    static QPointF lugarMesa(int puesto, int asientos);
    static double giroMesa(int puesto);
    // Where a swept trick flies, by the winner's seat.
    static QPointF destinoBarrido(int puesto);
    // Where the deck stands beside the dealer, and its turn; none for another seat.
    static std::optional<QPointF> lugarMazo(int puesto, int asientos);
    static double giroMazo(int puesto, int asientos);

    // ---- the base's hooks ----
    int POS_X_INICIAL() const override { return 260; }
    int CANT_CARTAS_LINEA() const override { return 3; }
    // Any criterion: the fan, no sorting.
    void ordenarCartas(const QString& criterio = {}, bool animar = true) override;
    void reset() override;
    void repartirCartasJugador(const QList<Carta>& cartas) override;
    void desplegarCartasConAnimacion(bool revelar = false, bool debounce = false) override;
    void habilitarCartas(const QList<Carta>& lista = {}) override;
    void clickCarta(CartaJuego* carta) override;
    void deshabilitarTirarCarta() override;

    // ---- the table ----
    void nuevaRonda(int n);
    void barrerCartasMesa();
    // A card played from a seat; none draws a fresh sprite (its back).
    void tiroCarta(int puesto, const std::optional<Carta>& carta, bool tapada);
    void setRepartidor(int puesto);
    // Hides the deck whatever hand it belongs to (the table's clearing).
    void ocultarMazo();
    void setMuestra(const Carta& carta);
    // "TC": the cards still in hand become playable; any other code goes to the call panel.
    void habilitarPeticion(const QString& codigo);

    // ---- records ----
    const Accion& ultimaAccion() const { return ultimaAccion_; }
    void setUltimaAccion(Jugador* jugador, const QString& accion);
    Jugador* ultimoGanadorMano() const { return ultimoGanadorMano_; }
    void setUltimoGanadorMano(Jugador* jugador) { ultimoGanadorMano_ = jugador; }
    const Cartas& listaCartas() const { return listaCartas_; }
    const Cartas& cartasMesa() const { return cartasMesa_; }
    int rondaActual() const { return rondaActual_; }

    ControlesTruco* controles() const { return controles_; }
    MazoMuestra* mazoMuestra() const { return mazoMuestra_; }
    // The table area that holds the hand.
    LayoutParticularTruco* owner() const;
    // Where card i of the fan stands, turned by `giro`.
    QPointF lugarFan(int i, double giro) const;

private:
    void ocultarMuebles();
    // The table's seat count; 0 before the table is known.
    int asientos() const;
    void quitarCartasMesa(int fundidoMs);

    ControlesTruco* controles_ = nullptr;
    QPointer<MazoMuestra> mazoMuestra_;
    Accion ultimaAccion_;
    QPointer<Jugador> ultimoGanadorMano_;
    Cartas listaCartas_;
    Cartas cartasMesa_;
    int rondaActual_ = 0;
    // A dealer notice came since the last reset.
    bool mazoNuevo_ = false;
    // Owner of the deal steps, the fan, the sweep and the fades: they end with the reset.
    QObject pasos_;
};
