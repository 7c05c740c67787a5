#pragma once

#include "conga/UI/CongaBaza.h"
#include "conga/indianrummy/UI/ControlesIndianRummy.h"

// The own hand of Indian Rummy: the Conga hand with the leave controls, the indicator card, its
// meld rows, and the cut as a declaration that needs every other card in the private melds.
class IndianRummyBaza : public CongaBaza {
    Q_OBJECT
public:
    // Side by side under the sort buttons, right of the hand: the artwork's place lay under the
    // right-hand seat's plate.
    static constexpr QPointF SITIO_CONTROLES{381, 132};
    // The indicator card left of the hand, its caption over it, both on the stage.
    static constexpr QPointF SITIO_MUESTRA{-47, 12};
    static constexpr double ALTO_ETIQUETA_MUESTRA = 16;
    // Fixed, as the server's players know it.
    static constexpr const char* BAJE_LOS_JUEGOS = "Baje los juegos antes de cortar";

    explicit IndianRummyBaza(platform::View* parent = nullptr);

    ControlesIndianRummy* controles() const { return controles_; }
    bool controlesMostrados() const { return controles_->parentView() == this; }

    // Indian Rummy has no pot: its text, bag and coins stay hidden whenever the stock widget
    // shows its parts again.
    void ocultarPozo();
    void showControles();
    void hideControles();
    void refreshControles();
    void willLeave();
    void doLeave();

    void cortaJugador(Jugador* jugador) override;
    void cortaUsuario() override;
    void repartirCartasJugador(const QList<Carta>& cartas) override;
    void tiraCartaUsuario(const Carta& carta) override;
    void habilitarBajarJuegos() override;
    void etiquetar() override;
    void componenteCreado() override;
    // The base's, and the leave controls while they show.
    QList<QRectF> estorbosFranjas() const override;

protected:
    void desplegarJuegosMatriz(int puesto, bool animar = true) override;
    double getAnimTime() const override { return 0.4; }
    void enviarCortar() override;

private:
    ControlesIndianRummy* controles_ = nullptr;
    QMetaObject::Connection muestraVisible_;
};
