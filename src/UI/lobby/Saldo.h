#pragma once

#include "platform/View.h"

#include <QPointer>

class BotonSimple;
class Jugador;
namespace platform {
class TextField;
}

// The balance display of the lobby shell: the user's credits in full or short form, and the add
// button that leads to credits. A rise from a label that reads as a number plays the coin sound.
//
// Parts: "botonAgregar", "etiquetaSaldo".
class Saldo : public platform::View {
    Q_OBJECT
public:
    static constexpr auto SONIDO_COBRO = "cobro";
    static constexpr auto EVENT_OBTENER_CREDITOS = "Saldo.EVENT_OBTENER_CREDITOS";
    static constexpr double ANCHO = 190;
    static constexpr double ALTO = 40;

    explicit Saldo(platform::View* parent = nullptr);

    // Follows the user's player from now on; a balance that is a number shows in full at once.
    void registerSaldo();
    void alActualizar();

    platform::TextField* etiquetaSaldo() const { return etiqueta_; }
    BotonSimple* botonAgregar() const { return agregar_; }

private:
    platform::TextField* etiqueta_ = nullptr;
    BotonSimple* agregar_ = nullptr;
    QPointer<Jugador> jugador_;
};
