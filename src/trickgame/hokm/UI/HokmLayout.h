#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

class CartaEvent;
class HokmMesaScene;
class TablaPuntosHokm;
class VentanaSeleccionTriunfoTarneeb;

// The table area of Hokm: the four-suit trump window, the two-side sheet always on, the sides'
// plates and the expanded chat.
class HokmLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_VENTANA{200, 200};
    static constexpr double Y_TEXTO = 390;
    static constexpr double Y_DETALLES = 337;
    // Where the top seat stands at a Hokm table, lower than the frame draws it.
    static constexpr double Y_PUESTO_2 = 120;
    // The stock stands right of the sheet, where no seat's plate is over or under it (at x 36
    // it stood over the left seat's).
    static constexpr double X_MAZO = 235;
    // The gift button stands right of the last of thirteen cards, which ends at 704.
    static constexpr double X_BOTON_REGALOS = 706;

    explicit HokmLayout(platform::View* parent = nullptr);

    void limpiarMesa() override;
    void pedirMuestra() override;
    void ocultarSeleccionMuestra() override;
    void setUp(Mesa* mesa) override;

    HokmMesaScene* hokmDelegate() const;
    TablaPuntosHokm* hokmPuntaje() const;
    VentanaSeleccionTriunfoTarneeb* seleccionTriunfo() const { return seleccionTriunfo_; }

protected:
    void crearSeleccionTriunfo() override;
    void etiquetar() override;
    void componenteCreado() override;
    void elegirMuestra(const CartaEvent& e);

private:
    VentanaSeleccionTriunfoTarneeb* seleccionTriunfo_ = nullptr;
};
