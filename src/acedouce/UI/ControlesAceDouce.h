#pragma once

#include "platform/View.h"

#include <optional>

class BotonPresionable;
class OurSlider;
namespace platform {
class TextField;
}

// The bet controls of an Ace-Deuce table: the amount slider with its field, and the double, bet
// and pass buttons. The member names cross their labels, as the table's layout has them:
// botonApostar doubles ("doblar") and botonDoblar bets ("apostar"); the action always follows the
// label. The amount runs from the table stake to the most the balance and the pot allow; when
// that most is below the stake only the pass is offered.
class ControlesAceDouce : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 300;
    static constexpr double ALTO = 92;
    // A release on the track puts the head at this share of the release point.
    static constexpr double TRAMO_CLIC_PISTA = 0.82;

    explicit ControlesAceDouce(platform::View* parent = nullptr);
    ~ControlesAceDouce() override;

    void etiquetar();
    // Shows the controls set up for the pot and the stake.
    void show(double pozo, double apuesta);
    void setupBet(double apuesta, double pozo);
    // The same against a given balance (the user's in setupBet).
    void setupBet(double apuesta, double pozo, double saldo);
    void doubleBet();

    // The amount in the field; none when it reads as no number.
    std::optional<double> montoCampo() const;
    // Whether a bet may go out (the maximum reaches the stake).
    bool puedeApostar() const { return puedeApostar_; }

    BotonPresionable* botonApostar() const { return botonApostar_; }
    BotonPresionable* botonDoblar() const { return botonDoblar_; }
    BotonPresionable* botonPasar() const { return botonPasar_; }
    OurSlider* sliderApuesta() const { return sliderApuesta_; }
    platform::TextField* campoApuesta() const { return campoApuesta_; }

    // The drag of the slider's head, also driven by tests.
    void empezarArrastre();
    void seguirArrastre();
    void terminarArrastre();
    void soltarEnPista(double xPista);

private:
    void fijarValor(double v);

    BotonPresionable* botonApostar_ = nullptr;
    BotonPresionable* botonDoblar_ = nullptr;
    BotonPresionable* botonPasar_ = nullptr;
    OurSlider* sliderApuesta_ = nullptr;
    platform::TextField* campoApuesta_ = nullptr;
    bool arrastrando_ = false;
    bool puedeApostar_ = false;
};
