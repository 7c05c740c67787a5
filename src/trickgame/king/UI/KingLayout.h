#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

class KingMesaScene;
class TrickContratoEvent;
class TrickMuestraEvent;
class Ventana;
class Ventana8Nulos;
class VentanaSeleccionTriunfoSimple;
class VentanaSubastaKing;

// The King table area: the auction window, the trump window (suits, no trump, negatives) and the
// three questions of the auction (few tricks, an offer, the ultimatum). Each question sends one
// answer and closes; the trump window stays open and every click on it sends. At every set-up it
// gives the score sheet the match's number of hands.
class KingLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    explicit KingLayout(platform::View* parent = nullptr);
    ~KingLayout() override;

    void completarConstruccion() override;
    // Auction window: bids worth more than m's enabled (as much too with a non-zero flag).
    void pedirContrato(int m, int flag = -1) override;
    KingMesaScene* kingDelegate() const;
    void limpiarMesa() override;
    void mostrarKingSeleccionMuestra(bool nulos = false);
    void ocultarSeleccionMuestra() override;
    void mostrarPocaBaza();
    // Closes the open questions and hides the auction window; the trump window stays.
    void ocultarSeleccionMano() override;
    void ofrecerSubasta(int n, bool ultimatum);
    void preguntarUltimatum();
    void setUp(Mesa* mesa) override;

    VentanaSubastaKing* seleccionContrato() const { return seleccionContrato_; }
    VentanaSeleccionTriunfoSimple* seleccionTriunfo() const { return seleccionTriunfo_; }
    // The open few-tricks or ultimatum question, and the open offer question; none when closed.
    Ventana* ventana() const;
    Ventana8Nulos* ventana8Nulos() const;

protected:
    void crearSeleccionTriunfo() override;
    void crearSeleccionContrato();

private:
    void elegirMuestra(const TrickMuestraEvent& e);
    void elegirContrato(const TrickContratoEvent& e);
    void cerrarVentana();
    void cerrarVentana8Nulos();
    // A question of the common message window, without its exit and wide buttons.
    Ventana* nuevaPregunta(const char* mensaje, const char* descripcion, const char* aceptar,
                           const char* cancelar);

    VentanaSubastaKing* seleccionContrato_ = nullptr;
    VentanaSeleccionTriunfoSimple* seleccionTriunfo_ = nullptr;
    QPointer<Ventana> ventana_;
    QPointer<Ventana8Nulos> ventana8Nulos_;
};
