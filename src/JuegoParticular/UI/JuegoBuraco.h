#pragma once

#include "model/Carta.h"
#include "platform/EventDispatcher.h"
#include "platform/View.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CartaJuego;

// A meld's label: a tinted background "fondo" with the text "etiqueta".
class MembreteBuraco : public platform::View {
    Q_OBJECT
public:
    static constexpr double ALTO = 14;
    explicit MembreteBuraco(const QString& texto, platform::View* parent = nullptr);
    void setTexto(const QString& texto);
    QString texto() const;
    platform::View* fondo() const { return fondo_; }
    platform::View* etiqueta() const { return etiqueta_; }
    // Background width (the owner widens it).
    double anchoFondo() const { return ancho_; }
    void setAnchoFondo(double ancho);

private:
    platform::View* fondo_ = nullptr;
    platform::View* etiqueta_ = nullptr;
    double ancho_ = 40;
};

// A meld on the table: its server number and type, its card sprites in order and its label. It
// relays the presses of its cards as presses of its own (listeners see the meld as the target).
class JuegoBuraco : public QObject, public platform::EventDispatcher {
    Q_OBJECT
public:
    static constexpr auto CLICK = "JuegoBuraco.click";

    JuegoBuraco(int numero, int tipo, QObject* parent = nullptr);
    ~JuegoBuraco() override;

    bool isValid = false;
    int numero() const { return numero_; }
    void setNumero(int n) { numero_ = n; }
    int tipo() const { return tipo_; }
    void setTipo(int t) { tipo_ = t; }
    const QList<QPointer<CartaJuego>>& cartas() const { return cartas_; }
    QList<QPointer<CartaJuego>>& cartasMutables() { return cartas_; }
    MembreteBuraco* membrete() const { return membrete_; }
    bool seleccionado() const { return seleccionado_; }
    void setSeleccionado(bool s);
    QList<int> posicionesCartas;

    // Puts the sprites in the order of the given cards (never past either list's end).
    void reordenarCartas(const QList<Carta>& orden);
    void setMembrete(const QString& texto, platform::View* contenedor);
    void setMembreteColor(const QColor& color);
    void agregarCarta(CartaJuego* carta);
    // Stops relaying its cards' presses.
    void limpiar();
    // Whether one of its cards shows that card.
    bool contiene(const CartaJuego* carta) const;

private:
    int numero_;
    int tipo_;
    bool seleccionado_ = false;
    QList<QPointer<CartaJuego>> cartas_;
    QPointer<MembreteBuraco> membrete_;
};
