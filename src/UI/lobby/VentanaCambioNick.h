#pragma once

#include "UI/lobby/VentanaPequenia.h"

class BotonComun;
class OurTextInput;

// The change-nickname window: the price, the new nickname checked as typed and sent for that
// price. While a change is on its way Accept and Enter are off, so one change is never charged
// twice; the server's refusal turns them on again, its confirmation closes the window.
class VentanaCambioNick : public VentanaPequenia {
    Q_OBJECT
public:
    static constexpr double ANCHO = 380;
    static constexpr double ALTO = 250;
    static constexpr int MINIMO = 8;
    static constexpr int MAXIMO = 25;

    explicit VentanaCambioNick(platform::View* parent = nullptr);

    // The language id of the rule the nickname breaks, empty when it may be sent.
    static QString reglaIncumplida(const QString& nick, const QString& actual);
    static bool caracterPermitido(QChar c);

    // The typing focus goes to the input.
    void enfocar();
    // The name is taken: the message shows and another try may be sent.
    void informarNickYaExiste();
    // Another refusal: nothing to show, but another try may be sent.
    void informarError();
    bool pendiente() const { return pendiente_; }
    OurTextInput* inputNick() const { return inputNick_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }

private:
    void aceptar();
    void etiquetar();

    OurTextInput* inputNick_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    bool saldoSuficiente_ = true;
    bool pendiente_ = false;
};
