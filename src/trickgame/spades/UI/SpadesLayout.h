#pragma once

#include "trickgame/UI/LayoutParticularTrickGame.h"

class SpadesMesaScene;
class TablaResultadosSpades;
class TrickContratoEvent;
class VentanaSeleccionManos;

// The Spades table area: the bid window (pass labelled "nil") and the spade emblem behind all.
class SpadesLayout : public LayoutParticularTrickGame {
    Q_OBJECT
public:
    // The bid window stands this far from its drawing's place.
    static constexpr QPointF DESPLAZAMIENTO_VENTANA{135, 200};

    explicit SpadesLayout(platform::View* parent = nullptr);

    void completarConstruccion() override;
    void setUp(Mesa* mesa) override;
    // Neither argument is used: every bid button stays enabled.
    void pedirContrato(int limite, int prohibido = -1) override;
    void ocultarSeleccionMano() override;

    TablaResultadosSpades* tablaResultadosSpades() const;
    SpadesMesaScene* spadesDelegate() const;
    VentanaSeleccionManos* seleccionMano() const { return seleccionMano_; }

protected:
    void etiquetar() override;
    // Hook: creates, places, adds and hides the bid window.
    virtual void crearSeleccionContrato();
    void elegirContrato(const TrickContratoEvent& e);

private:
    VentanaSeleccionManos* seleccionMano_ = nullptr;
};
