#pragma once

#include "trickgame/UI/VentanaSeleccionManos.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"

#include <QPointer>

class PochaMesaScene;
class TablaResultadosPocha;
class TrickContratoEvent;

// The table area of Pocha (and, with its own bid window and rows, Podrida): the bid window, the
// results grid shown by the show-scores button, and the hand rows by the table's length.
class PochaLayout : public LayoutParticularTute {
    Q_OBJECT
public:
    // Right of the left seat's balloon as well as its plate: a balloon over that plate, tail
    // and all, ends at x 160.
    static constexpr QPointF SITIO_VENTANA{160, 200};
    static constexpr double Y_PUESTO_2 = 120;
    static constexpr int MANOS_CORTA = 20;
    static constexpr int MANOS_LARGA = 22;

    explicit PochaLayout(platform::View* parent = nullptr);
    ~PochaLayout() override;

    void completarConstruccion() override;
    void limpiarPuntos() override;
    void setUp(Mesa* mesa) override;
    void pedirContrato(int maximo, int prohibido = -1) override;
    void limpiarMesa() override;
    void ocultarSeleccionMano() override;

    PochaMesaScene* PochaDelegate() const;
    TablaResultadosPocha* tablaResultados() const;
    VentanaSeleccionManos* seleccionMano() const { return seleccionMano_; }
    // The short game: option 1 "32".
    static bool partidaCorta(const Mesa* mesa);

protected:
    void componenteCreado() override;
    // Hook: creates, places, adds and hides the bid window.
    virtual void crearSeleccionContrato();
    void elegirContrato(const TrickContratoEvent& e);
    void usarSeleccionContrato(VentanaSeleccionManos* ventana, const QPointF& sitio);

private:
    // Made by the area; while it asks, it stands over the frame's seats, marks and balloons.
    QPointer<VentanaSeleccionManos> seleccionMano_;
    QPointF sitioSeleccion_;
};

// The table area of Podrida: the Podrida bid window and twelve hand rows in the short game.
class PodridaLayout : public PochaLayout {
    Q_OBJECT
public:
    // Right of the left seat's plate and balloon, as Pocha's.
    static constexpr QPointF SITIO_VENTANA_PODRIDA{160, 200};
    static constexpr int MANOS_CORTA_PODRIDA = 12;

    using PochaLayout::PochaLayout;

    void setUp(Mesa* mesa) override;

protected:
    void crearSeleccionContrato() override;
};
