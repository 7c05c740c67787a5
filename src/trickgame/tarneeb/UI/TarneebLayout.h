#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

class TarneebMesaScene;
class TrickContratoEvent;
class TrickMuestraEvent;
class VentanaSeleccionManos;
class VentanaSeleccionTriunfoTarneeb;

// The Tarneeb table area: the bid window (7 to 13 and the pass) and the four-suit trump window.
// The Syrian, 400 and Egyptian areas replace the bid window (crearSeleccionContrato).
class TarneebLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_TRIUNFO{245, 170};
    static constexpr QPointF SITIO_MANOS{181, 170};

    explicit TarneebLayout(platform::View* parent = nullptr);

    void completarConstruccion() override;
    // The bids above n enabled and the one given disabled (-1: none).
    void pedirContrato(int n, int prohibido = -1) override;
    void limpiarMesa() override;
    void pedirMuestra() override;
    void etiquetar() override;
    void ocultarSeleccionMuestra() override;
    void ocultarSeleccionMano() override;

    TarneebMesaScene* tarneebDelegate() const;
    VentanaSeleccionTriunfoTarneeb* seleccionTriunfo() const { return seleccionTriunfo_; }
    VentanaSeleccionManos* seleccionMano() const { return seleccionMano_; }

protected:
    void crearSeleccionTriunfo() override;
    // Hook: creates, places, adds and hides the bid window.
    virtual void crearSeleccionContrato();
    // Hook: labels the bid window's buttons.
    virtual void etiquetarSeleccionMano();
    void elegirContrato(const TrickContratoEvent& e);
    void elegirMuestra(const TrickMuestraEvent& e);
    // A game's own bid window, placed, added, hidden and heard.
    void ponerSeleccionMano(VentanaSeleccionManos* ventana, const QPointF& sitio);

    VentanaSeleccionManos* seleccionMano_ = nullptr;

private:
    VentanaSeleccionTriunfoTarneeb* seleccionTriunfo_ = nullptr;
    bool contratoCreado_ = false;
};
