#pragma once

#include "UI/mesa/TurnoJugador.h"
#include "model/Carta.h"
#include "model/Jugador.h"
#include "platform/View.h"

#include <QColor>
#include <QPointer>
#include <optional>

class CartaJuego;
class CartasGrandesPuesto;
class PortaThumb;
namespace platform {
class Event;
class TextField;
} // namespace platform

// One seat of the table frame: another player's short name, photo with the data-card button, the
// chat-off and incognito marks, the turn clock, the count of his cards with up to three small
// backs in a fan (or, in three-card games, the big cards), a crown and a team label. Seat 1 is the
// user's own place and stays hidden. When the clock runs out the seat ends the turn.
class PuestoJugador : public platform::View, public PuestoConTurno {
    Q_OBJECT
public:
    // The fan of small backs: scale, turn and place of carta1 to carta3.
    static constexpr double ESCALA_CARTAS = 0.28;
    static constexpr double GIRO_CARTAS[3] = {5, -3, -14};
    static constexpr QPointF SITIO_CARTAS[3] = {{56, -27}, {54.5, -26.7}, {54.2, -25.8}};
    // The fill of the team label in its state ("azul", "rojo", "verde", "violeta").
    static QColor colorMembrete(const QString& estado);

    explicit PuestoJugador(const QString& name = QStringLiteral("puesto"), platform::View* parent = nullptr);
    ~PuestoJugador() override;

    int indice() const { return indice_; }
    // The seat number, once. Seat 3 of the vintage Conga and Chinchón modes shows its button,
    // count and cards on the other side.
    void setIndice(int indice);

    // Seats a player: a new one gets his name at once, an empty photo and a request for his data;
    // the small backs are renewed from the family's deck in every case.
    void registrarDatos(Jugador* jugador);
    Jugador* jugador() const { return jugador_; }
    void setIncognito(bool incognito);
    bool incognito() const { return incognito_; }

    void turnoJugador(int segundos);
    void terminoTurnoJugador() override;

    // The big cards of three-card games; the first deal takes the small backs away for good.
    void repartirCartasGrandes();
    void asignarValoresCartas(const QList<std::optional<Carta>>& cartas);
    void mostrarCartasGrandes(const std::optional<Carta>& c1 = std::nullopt,
                              const std::optional<Carta>& c2 = std::nullopt,
                              const std::optional<Carta>& c3 = std::nullopt, bool restaurar = false);
    void sacarCartaGrande(const std::optional<Carta>& carta = std::nullopt);
    void cantCartasGrandes(int n);
    int cantCartasGrandes() const;
    void resetCartasGrandes();
    CartasGrandesPuesto* cartasGrandes() const { return cartasGrandes_; }

    int cantCartas() const { return cantCartas_; }
    void setCantCartas(int n);
    void resetCartas();
    void ponerMembrete(const QString& estado);

    QString nombreCorto() const { return nombreCorto_; }
    platform::TextField* campoNombre() const { return campoNombre_; }
    platform::TextField* txtCantCartas() const { return txtCantCartas_; }
    PortaThumb* portaFoto() const { return portaFoto_; }
    platform::View* botonDatos() const { return botonDatos_; }
    TurnoJugador* turno() const { return turno_; }
    platform::View* indicadorChatOff() const { return indicadorChatOff_; }
    platform::View* iconoAnonimo() const { return iconoAnonimo_; }
    platform::View* corona() const { return corona_; }
    platform::View* membrete() const { return membrete_; }
    CartaJuego* carta(int i) const; // 1 to 3; none out of range

private:
    void construir();
    void mostrarJugador(const platform::Event& e);
    void escribirNombre();
    void renovarCartas();
    void pulsarDatos();

    int indice_ = 0;
    QPointer<Jugador> jugador_;
    QString nombreCorto_;
    bool incognito_ = false;
    int cantCartas_ = 0;
    platform::TextField* campoNombre_ = nullptr;
    platform::TextField* txtCantCartas_ = nullptr;
    PortaThumb* portaFoto_ = nullptr;
    platform::View* botonDatos_ = nullptr;
    TurnoJugador* turno_ = nullptr;
    platform::View* indicadorChatOff_ = nullptr;
    platform::View* iconoAnonimo_ = nullptr;
    platform::View* corona_ = nullptr;
    platform::View* membrete_ = nullptr;
    CartasGrandesPuesto* cartasGrandes_ = nullptr;
    QPointer<CartaJuego> cartas_[3];
};
