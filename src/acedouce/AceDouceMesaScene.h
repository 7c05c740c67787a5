#pragma once

#include "core/scenes/MesaScene.h"
#include "model/Carta.h"

#include <optional>

class AceDouceBaza;
class AceDouceDealer;
class AceDouceLayout;

// The table scene of Ace-Deuce: the mediator between its dealer and the table views. The dealer
// calls its netA2_ operations, which drive the table area and the hand slot; the bet controls
// call a2mesa_apostar. It keeps no game state, and an Ace-Deuce table shows no paused-game
// notices: nothing stops for a player who drops out.
class AceDouceMesaScene : public MesaScene {
    Q_OBJECT
public:
    static constexpr auto DEALER_INVALIDO = "Invalid dealer for scene!";
    static constexpr auto TEXTO_GANA = "WINS! ";
    static constexpr auto TEXTO_PIERDE = "LOSES! ";
    static constexpr auto TEXTO_PIERDE_DOBLE = "LOSES DOUBLE! ";
    static constexpr auto TEXTO_EMPATA = "DRAWS!";

    explicit AceDouceMesaScene(Mesa* mesa);

    // The registered dealer as the Ace-Deuce one; throws std::logic_error(DEALER_INVALIDO) when it
    // is of another family.
    static AceDouceDealer& A2dealer();

    void setUp(Juego* owner) override;
    void tearDown() override;

    void timerDelegate_showDesconexion(Jugador* jugador, int segundos) override;
    void timerDelegate_showReconexion(Jugador* jugador, int segundos) override;

    // ---- from the views ----
    void a2mesa_apostar(double monto);

    // ---- from the dealer ----
    void netA2_habilitarJugar();
    void netA2_habilitarApostar();
    void netA2_habilitarComprar();
    void netA2_habilitarNada();
    void netA2_nextMano(int segundos);
    // No amount: the server's figure was no number and the word shows alone.
    void netA2_avisoSaldo(int resultado, std::optional<double> monto);
    void netA2_cleanAll();
    void netA2_setHI(const Carta& carta);
    void netA2_setLO(const Carta& carta);
    void netA2_setMID(const Carta& carta);
    void netA2_avizoPozo(double pozo);

    // The result line: the word of the result and the amount in its shortest form.
    static QString textoResultado(int resultado, std::optional<double> monto);

    // The family's table area and its hand slot; none while the table view is not up.
    AceDouceLayout* A2Layout() const;
    AceDouceBaza* A2Baza() const;
};
