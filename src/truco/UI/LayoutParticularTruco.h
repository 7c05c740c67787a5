#pragma once

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/CartaJuego.h"
#include "model/Jugador.h"
#include "truco/TrucoScene.h"
#include "truco/UI/VentanaPerrosEchados.h"

#include <QPointer>
#include <optional>

class PuestoJugador;
class TablaPuntosGrande;
class TrucoBaza;

// The Truco table area: the own hand with its call panel, the tally board and, while one is open,
// the dogs window. It turns the scene's calls into what the table shows: balloons and chat lines
// for calls and declared points, the central message for duels, the other seats' face-down and
// revealed cards, and a chat line for each new trick. The views reach the scene through its
// trucoDelegate link.
class LayoutParticularTruco : public LayoutParticularJuego {
    Q_OBJECT
public:
    static constexpr int ESPERA_GLOBO_MS = 200;
    static constexpr int ESPERA_CHAT_ARRIBA_MS = 100;
    static constexpr int ESPERA_RESTAURAR_MS = 3000;
    // The chat line's nickname.
    static constexpr auto COLOR_NICK_CHAT = "#669900";
    static constexpr int TAMANIO_NICK_CHAT = 10;

    explicit LayoutParticularTruco(platform::View* parent = nullptr);
    ~LayoutParticularTruco() override;

    // ---- links ----
    TrucoScene* trucoDelegate() const { return trucoDelegate_; }
    void setTrucoDelegate(TrucoScene* escena) { trucoDelegate_ = escena; }
    TrucoBaza* trucoBaza() const;
    TablaPuntosGrande* tablaPuntosTruco() const { return tablaPuntosTruco_; }
    VentanaPerrosEchados* ventanaPerros() const { return ventanaPerros_; }
    Jugador* repartidor() const { return repartidor_; }
    void setRepartidor(Jugador* jugador) { repartidor_ = jugador; }

    // ---- the frame's hooks ----
    void setUp(Mesa* mesa) override;
    void tearDown() override;
    // Not the base's clearing: seats' big cards, the boards and the hand.
    void limpiarMesa() override;
    void terminoTurnoJugador() override;

    // ---- from the scene ----
    virtual void nuevaManoTruco();
    // With cards the seat shows them face down for the user to look at; without, the seat's big
    // cards hide and come back face down 3 s later.
    void asignarCartasPuesto(Jugador* jugador, const std::optional<QList<Carta>>& cartas);
    void avisoAccion(Jugador* jugador, const QString& codigo);
    void avisoOpcionesPerrosEchados(const QString& opcion);
    void tirarCarta(Jugador* jugador, const std::optional<Carta>& carta, bool tapada);
    void hayGanadorMano(Jugador* jugador, int n);
    void avisoPicoAPico(Jugador* primero, Jugador* segundo);
    void avisoFlorNoCantada(Jugador* jugador);
    void mostrarPuntosJugador(Jugador* jugador, const QString& valor);
    void mostrarCartasFlorEnvido(Jugador* jugador, const std::optional<Carta>& primera,
                                 const std::optional<Carta>& segunda, const std::optional<Carta>& tercera);
    void nuevaRondaTruco(int n);

    // ---- for the hand ----
    // The card spot of a player's seat or of a seat number (1 to 6); none for another.
    CartaJuego* getMuerto(Jugador* jugador) const;
    CartaJuego* getMuertoAt(int puesto) const;

    // ---- texts ----
    // The text of a call notice in the current language and mode.
    static QString textoAccion(const QString& codigo);
    // The text of declared points: "SB" or "Tengo" and the number.
    static QString textoPuntos(const QString& valor);
    // The chat line of a notice; the nickname is escaped.
    static QString lineaChat(const QString& nickname, const QString& texto);

protected:
    void cantJugadores() override;
    void mostrarInfoParticularMesa() override;
    // The seat view of a player seated here; none (with a debug line) for another.
    PuestoJugador* puestoDeJugador(Jugador* jugador) const;
    void lineaJuego(Jugador* jugador, const QString& texto);
    void cerrarVentanaPerros();

private:
    // What a seat has where the frame drew it: the seat, its flower, click area, balloon and the
    // area's card spot.
    struct Originales {
        QPointF puesto, flor, boton, globo, muerto;
    };
    void ubicarMarco();
    void ubicarSeisPuestos();
    // Seat `puesto` to `sitio`, its parts at the offsets of seat `como` in the frame's drawing.
    void ubicarPuesto(int puesto, int como, const QPointF& sitio);

    QPointer<TrucoScene> trucoDelegate_;
    TablaPuntosGrande* tablaPuntosTruco_ = nullptr;
    QPointer<VentanaPerrosEchados> ventanaPerros_;
    QPointer<Jugador> repartidor_;
    Originales originales_[7];
    bool lugaresOriginales_ = false;
    // Owner of the delayed balloons, which end with the clearing, and of the chat raise, which
    // ends with the tear-down (the frame clears the area right after setting it up).
    QObject diferidos_;
    QObject alzarChat_;
};
