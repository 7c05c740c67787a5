#pragma once

#include "platform/View.h"

#include <QList>

class BotonSeleccionManos;
namespace platform {
class TextField;
}

// The bid window: a title, numbered buttons and a pass button (bid 0). The game enables the
// allowed bids; a click on an enabled button emits a TrickContratoEvent (ELEGIR_CONTRATO) from the
// window. Each bidding game has its own drawing: a subclass that passes the bids its buttons
// stand for (any of 1 to 14) and adds no behaviour; buttons missing from a drawing are skipped.
class VentanaSeleccionManos : public platform::View {
    Q_OBJECT
public:
    static constexpr int MAX_BOTON = 14;
    // The common drawing: buttons 1 to 14 and the pass button.
    static QList<int> todosLosBotones();

    explicit VentanaSeleccionManos(const QString& name = QStringLiteral("seleccionMano"),
                                   const QList<int>& botones = todosLosBotones(),
                                   platform::View* parent = nullptr);
    ~VentanaSeleccionManos() override;

    void setupBoton(int n);
    void etiquetar();
    void mostrar();
    void ocultar();
    // Pass enabled; each button enabled above n (setMinimum) or up to n (setMaximum).
    void setMinimum(int n);
    void setMaximum(int n);
    // Disables the button of n (0: the pass button); a negative n disables nothing.
    void disable(int n);

    platform::TextField* titulo() const { return titulo_; }
    BotonSeleccionManos* botonPasar() const;
    // boton1 to boton14; none when the drawing lacks it.
    BotonSeleccionManos* boton(int n) const;

protected:
    // The button of bid n; the pass button for any number outside 1 to 14.
    BotonSeleccionManos* getButton(int n) const;
    void pickOne(BotonSeleccionManos* boton);

private:
    void construir(const QList<int>& botones);

    platform::TextField* titulo_ = nullptr;
};
