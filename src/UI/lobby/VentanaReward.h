#pragma once

#include "platform/View.h"

class BotonComun;
namespace platform {
class TextField;
}

// The reward notice, opened at lobby start when a reward is pending: the server's message and a
// money bag for an amount of 1 or more. Closing stores "rewardStatus" as "false" so that the next
// lobby start does not show it again.
//
// Parts: "texto", "botonCerrar", "bolsa".
class VentanaReward : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 380;
    static constexpr double ALTO = 240;

    explicit VentanaReward(platform::View* parent = nullptr);

    // The message as simple markup (the server's text, our reward announcement).
    void cargarDatos(double amount, const QString& message);
    void cerrar();

    platform::TextField* texto() const { return texto_; }
    BotonComun* botonCerrar() const { return cerrar_; }
    platform::View* bolsa() const { return bolsa_; }

private:
    void alPonerse();

    platform::TextField* texto_ = nullptr;
    BotonComun* cerrar_ = nullptr;
    platform::View* bolsa_ = nullptr;
    bool puesto_ = false;
};
