#pragma once

#include "model/Carta.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <array>
#include <functional>
#include <optional>

// The three big cards a seat carries in games where a player holds three cards: dealt face
// down, taken away one by one as the player plays, filled with known cards that stay face down
// and turn face up under the pointer, and shown face up for a few seconds when declared. The seat
// holds it as a child and forwards its calls; the family decides when. Everything is clipped by
// "mascaraCartas". The count is never below 0.
class CartasGrandesPuesto : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO_CARTA = 29;
    static constexpr double ALTO_CARTA = 44;
    static constexpr double ESCALA_ENCIMA = 0.63;
    static constexpr double ESCALA_FUERA = 0.42;
    static constexpr double ESCALA_DECLARADA = 1.5;
    static constexpr int DURACION_MS = 500;
    // When each of the three starts to fade in after a deal or a fill.
    static constexpr int RETRASOS_MS[3] = {500, 1000, 1500};
    // How long each face-up copy stays, and when the big cards come back after it.
    static constexpr int DURACION_COPIAS_MS[3] = {4000, 3000, 3000};
    static constexpr int RESTAURAR_MS = 3000;
    static constexpr double BAJADA_TERCERA = 10;

    explicit CartasGrandesPuesto(const QString& name = QStringLiteral("cartasGrandes"),
                                 platform::View* parent = nullptr);

    // The seat's small face-down cards go for good on the first deal or fill: the seat says how.
    void setQuitarCartasChicas(std::function<void()> quitar) { quitarCartasChicas_ = std::move(quitar); }

    void repartirCartasGrandes();
    // Exactly three entries (each a card or none); any other list leaves the three hidden.
    void asignarValoresCartas(const QList<std::optional<Carta>>& cartas);
    void mostrarCartasGrandes(const std::optional<Carta>& c1 = std::nullopt,
                              const std::optional<Carta>& c2 = std::nullopt,
                              const std::optional<Carta>& c3 = std::nullopt, bool restaurar = false);
    void sacarCartaGrande(const std::optional<Carta>& carta = std::nullopt);
    void setCantCartasGrandes(int n);
    void cantCartasGrandes(int n) { setCantCartasGrandes(n); }
    int cantCartasGrandes() const { return cantidad_; }
    void resetCartasGrandes();

    // The big card 1 to 3 (null out of range) and the card it holds, if any.
    platform::View* cartaGrande(int n) const;
    std::optional<Carta> cartaDe(int n) const;
    platform::View* mascaraCartas() const { return mascara_; }
    // The face-up copies on show now.
    QList<platform::View*> copias() const;

protected:
    // The seam to the card sprite: a new sprite of the family's deck, showing a card's face (its
    // back when the deck lacks that face) and its back over it or not. The three sprites made at
    // construction come from this class's own hook (a constructor cannot reach a subclass's).
    virtual platform::View* nuevaCarta();
    virtual void mostrarCara(platform::View* sprite, const Carta& carta);
    virtual void mostrarReverso(platform::View* sprite, bool mostrar);

private:
    void quitarCartasChicas();
    void mostrarPorCantidad();
    void recortar(platform::View* v);
    void colocar(platform::View* sprite, double ancho, double alto, const QPointF& pos, double rotacion);
    void aparecer();
    void alEncima();
    void alFuera();
    void sacarManejadores(platform::View* v);
    static QString nombreCarta(int i);

    std::array<platform::View*, 3> cartas_{};
    std::array<std::optional<Carta>, 3> valores_{};
    platform::View* mascara_ = nullptr;
    int cantidad_ = 0;
    bool chicasQuitadas_ = false;
    std::function<void()> quitarCartasChicas_;
    platform::TimerId restaurar_ = 0;
};
