#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class CartaJuego;
class Jugador;
class LayoutParticularJuego;

// The stock of the table area: an arrow while the user may draw, a press that asks to draw, and
// the backs that fly to a seat when another player draws.
class MazoCamaleon : public platform::View {
    Q_OBJECT
public:
    static constexpr int PRIMER_VUELO_MS = 250;
    static constexpr int ENTRE_VUELOS_MS = 300;
    static constexpr int LIMPIEZA_MS = 700;

    explicit MazoCamaleon(platform::View* parent = nullptr);
    ~MazoCamaleon() override;

    void habilitarRobarCarta();
    void quitarFlecha();
    void jugadorRobaCartas(Jugador* jugador, int cantidad);
    // Stops a running draw animation and removes its backs.
    void cancelarAnimacion();

    CartaJuego* cartaAbajo() const { return cartaAbajo_; }
    platform::View* flecha() const { return flecha_; }
    int cartasEnVuelo() const { return int(volando_.size()); }
    const QList<QPointer<CartaJuego>>& volando() const { return volando_; }

private:
    void paso();
    void limpiar();
    LayoutParticularJuego* area() const;

    CartaJuego* cartaAbajo_ = nullptr;
    platform::View* flecha_ = nullptr;
    QList<QPointer<CartaJuego>> volando_;
    int cantidad_ = 0;
    int volados_ = 0;
    int puesto_ = 0;
    bool escuchando_ = false;
    platform::TimerId pendiente_ = 0;
};
