#pragma once

#include "UI/mesa/CuentaSegundos.h"
#include "UI/mesa/EnlacePaneles.h"
#include "platform/View.h"

class BotonComun;
class BotonSimple;
namespace platform {
class TextField;
}

// The window that asks before a match whether to start it: a question, the seconds left to
// answer, accept and cancel. With no time (0 ms) it asks whether to start with the players
// present, and its second button, "esperar", only closes it. The answer leaves through the
// scene's confirmarPartido.
class VentanaConfirmarPartido : public platform::View {
    Q_OBJECT
public:
    static constexpr auto SONIDO_CAMPANA = "campanaConfirmacion";
    static QRectF panel() { return QRectF(0, 0, 420, 226); }

    explicit VentanaConfirmarPartido(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }

    // What the frame does for a kind-0 confirmation: shown on top of its parent, counting down
    // from ms (0: no time), the accept button bound.
    void iniciar(int ms);
    void iniciarCountdown(int ms);
    void agregarListeners();
    // Closes without answering.
    void cerrar();
    void etiquetar();

    int segundos() const { return segundos_; }
    bool contando() const { return cuenta_.corriendo(); }
    platform::View* fondo() const { return fondo_; }
    platform::TextField* mensaje() const { return mensaje_; }
    platform::TextField* descripcion() const { return descripcion_; }
    platform::TextField* etiquetaTiempo() const { return etiquetaTiempo_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }
    BotonSimple* botonSalir() const { return botonSalir_; }

private:
    void paso();
    void aceptar();
    void rehusar();
    void quitarListeners();
    void crecer();
    void escribirTiempo();

    EnlacePaneles enlace_;
    CuentaSegundos cuenta_{this};
    int segundos_ = 0;
    platform::View* fondo_ = nullptr;
    platform::TextField* mensaje_ = nullptr;
    platform::TextField* descripcion_ = nullptr;
    platform::TextField* etiquetaTiempo_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    BotonSimple* botonSalir_ = nullptr;
    QPointF lugar_;
    bool creciendo_ = false;
};
